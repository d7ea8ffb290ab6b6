#!/usr/bin/env python3
"""Writes resources/icon100.bmp, the program's 32 x 32 icon in 16 colours: a blue globe with
bright green land and a bright red prime meridian down its middle, on black and dark grey
dots, with light grey along the bottom edge."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import bmp16  # noqa: E402
from bmp16 import BLACK, BLUE, DARK_GREY, GREEN, LIGHT_GREY, RED  # noqa: E402

# Land masses as ellipses: centre x, centre y, half width, half height.
LAND = [(10, 9, 5, 4), (8, 17, 3, 5), (21, 10, 6, 4), (23, 19, 3, 5), (17, 24, 4, 2)]
CENTRE_X, CENTRE_Y, RADIUS = 15.5, 14.5, 12.5


def colour(x, y):
    if y >= 30:
        return LIGHT_GREY
    if (x + 0.5 - CENTRE_X) ** 2 + (y + 0.5 - CENTRE_Y) ** 2 <= RADIUS ** 2:
        if x == 16:
            return RED
        for cx, cy, rx, ry in LAND:
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                return GREEN
        return BLUE
    return BLACK if (x + y) % 2 == 0 else DARK_GREY


def bmp():
    return bmp16.encode([[colour(x, y) for x in range(32)] for y in range(32)], important_colours=0)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icon100.bmp"  # run from the project root
    with open(out, "wb") as f:
        f.write(bmp())
