#!/usr/bin/env python3
"""Writes resources/icon100.bmp, the program's 32 x 32 icon in 16 colours: a blue globe with
bright green land and a bright red prime meridian down its middle, on black and dark grey
dots, with light grey along the bottom edge."""
import struct
import sys

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, LIGHT_GREY, DARK_GREY, RED, GREEN, BLUE = 0, 7, 8, 9, 10, 12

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
    rows = []
    for y in reversed(range(32)):  # bottom-up
        row = bytearray()
        for x in range(0, 32, 2):
            row.append(colour(x, y) << 4 | colour(x + 1, y))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, 32, 32, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    return header + info + palette + pixels


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icon100.bmp"  # run from the project root
    with open(out, "wb") as f:
        f.write(bmp())
