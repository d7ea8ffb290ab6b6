#!/usr/bin/env python3
"""Writes the SpinArrows image: 42 x 28 pixels, a 16-colour BMP, four 21 x 14 cells of the
Location dialog's arrow buttons: up normal at (0, 0), up pressed at (21, 0), down normal at
(0, 14), down pressed at (21, 14).

A normal cell looks raised (white light on the top and left, dark grey shadow on the bottom
and right), a pressed one sunken (dark grey on the top and left, and its arrow one pixel
further right and down). Every cell has a black outline and a light grey face; the arrow is
a black triangle of rows 1, 3, 5, 7 and 9 pixels wide centred on column 10.

Usage: make_spinarrows.py OUTPUT.bmp
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import bmp16  # noqa: E402
from bmp16 import BLACK, DARK_GREY, LIGHT_GREY, WHITE  # noqa: E402

CELL_WIDTH, CELL_HEIGHT = 21, 14
ARROW_CENTRE = 10


def span(row, first, last):
    return [(row, col) for col in range(first, last + 1)]


def column(col, first, last):
    return [(row, col) for row in range(first, last + 1)]


RAISED_LIGHT = span(1, 1, 18) + span(2, 1, 17) + column(1, 3, 10) + column(2, 3, 10) + [(11, 1)]
RAISED_SHADOW = column(19, 1, 12) + column(18, 2, 12) + span(11, 2, 19) + span(12, 1, 19)
SUNKEN_SHADOW = span(1, 1, 19) + span(2, 1, 19) + column(1, 3, 12) + column(2, 3, 12)


def arrow(apex_row, down):
    """The triangle's pixels; its rows widen by 2 away from the apex."""
    points = []
    for i in range(5):
        row = apex_row - i if down else apex_row + i
        points += span(row, ARROW_CENTRE - i, ARROW_CENTRE + i)
    return points


def cell(down, pressed):
    pixels = [[LIGHT_GREY] * CELL_WIDTH for _ in range(CELL_HEIGHT)]
    for row in range(CELL_HEIGHT):
        for col in range(CELL_WIDTH):
            if row in (0, CELL_HEIGHT - 1) or col in (0, CELL_WIDTH - 1):
                pixels[row][col] = BLACK
    bevel = [(SUNKEN_SHADOW, DARK_GREY)] if pressed else [(RAISED_LIGHT, WHITE), (RAISED_SHADOW, DARK_GREY)]
    for points, colour in bevel:
        for row, col in points:
            pixels[row][col] = colour
    shift = 1 if pressed else 0
    for row, col in arrow(9 if down else 4, down):
        pixels[row + shift][col + shift] = BLACK
    return pixels


def draw_arrows():
    top = [a + b for a, b in zip(cell(False, False), cell(False, True))]
    bottom = [a + b for a, b in zip(cell(True, False), cell(True, True))]
    return top + bottom


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    with open(argv[1], "wb") as out:
        out.write(bmp16.encode(draw_arrows()))


if __name__ == "__main__":
    main(sys.argv)
