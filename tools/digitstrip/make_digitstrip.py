#!/usr/bin/env python3
"""Writes the DigitStrip image: 136 x 16 pixels, a 16-colour BMP.

Ten digit cells, a blank cell and a minus cell (11 x 16 each), then the colon and the
decimal point (2 x 16 each). Lit segments are red; an unlit segment is a dotted grey
ghost so the figure reads as a real display.

Usage: make_digitstrip.py OUTPUT.bmp
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import bmp16  # noqa: E402
from bmp16 import BLACK, DARK_GREY as GREY, RED  # noqa: E402

WIDTH, HEIGHT = 136, 16
CELL_WIDTH = 11


def span(row, first, last):
    return [(row, col) for col in range(first, last + 1)]


def block(rows, cols):
    return [(row, col) for row in rows for col in cols]


# (row, column) pixels of each segment inside a cell.
SEGMENTS = {
    "top": span(2, 3, 7) + span(3, 4, 6),
    "upper right": [(3, 8)] + block(range(4, 7), (7, 8)),
    "lower right": block(range(9, 12), (7, 8)) + [(12, 8)],
    "bottom": span(12, 4, 6) + span(13, 3, 7),
    "lower left": block(range(9, 12), (2, 3)) + [(12, 2)],
    "upper left": [(3, 2)] + block(range(4, 7), (2, 3)),
    "middle": block((7, 8), range(4, 7)),
}

ALL = set(SEGMENTS)
# Cells in strip order: digits 0 to 9, blank, minus.
LIT = [
    ALL - {"middle"},
    {"upper right", "lower right"},
    {"top", "upper right", "middle", "lower left", "bottom"},
    {"top", "upper right", "middle", "lower right", "bottom"},
    {"upper left", "upper right", "middle", "lower right"},
    {"top", "upper left", "middle", "lower right", "bottom"},
    {"upper left", "middle", "lower left", "lower right", "bottom"},
    {"top", "upper right", "lower right"},
    ALL,
    {"top", "upper left", "upper right", "middle", "lower right"},
    set(),
    {"middle"},
]
COLON_X, POINT_X = 132, 134


def ghost_pixel(row, col):
    # The dot pattern flips between the upper and lower halves of the figure.
    return (row + col) % 2 == (1 if row <= 8 else 0)


def draw_strip():
    pixels = [[BLACK] * WIDTH for _ in range(HEIGHT)]
    for cell, lit in enumerate(LIT):
        left = cell * CELL_WIDTH
        for name, points in SEGMENTS.items():
            for row, col in points:
                if name in lit:
                    pixels[row][left + col] = RED
                elif ghost_pixel(row, col):
                    pixels[row][left + col] = GREY
    for left, rows in ((COLON_X, (5, 6, 9, 10)), (POINT_X, (12, 13))):
        for row, col in block(rows, (0, 1)):
            pixels[row][left + col] = RED
    return pixels


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    with open(argv[1], "wb") as out:
        out.write(bmp16.encode(draw_strip()))


if __name__ == "__main__":
    main(sys.argv)
