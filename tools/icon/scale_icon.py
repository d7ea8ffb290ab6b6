#!/usr/bin/env python3
"""Writes the desktop's icons from the program's own icon: resources/icon100.bmp scaled by
whole numbers (each pixel becomes a k x k block, no smoothing) to 32, 64 and 128 pixels, as
PNGs in data/icons/hicolor/NxN/apps/io.github.lumivane.Lumivane.png. Run from the project root."""
import os
import struct
import sys
import zlib

SIZES = (32, 64, 128)


def read_bmp(path):
    """Rows of (r, g, b), top row first, of an uncompressed palettised or 24-bit BMP."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        sys.exit(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours_used = struct.unpack_from("<I", data, 46)[0]
    if compression != 0 or bits not in (1, 4, 8, 24):
        sys.exit(f"{path}: only uncompressed 1, 4, 8 and 24-bit BMPs are read")
    palette = []
    if bits <= 8:
        start = 14 + header_size
        for i in range(colours_used or 1 << bits):
            b, g, r = data[start + 4 * i:start + 4 * i + 3]
            palette.append((r, g, b))
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * stride:offset + (y + 1) * stride]
        pixels = []
        for x in range(width):
            if bits == 24:
                b, g, r = row[3 * x:3 * x + 3]
                pixels.append((r, g, b))
            else:
                bit = x * bits
                index = row[bit // 8] >> (8 - bits - bit % 8) & (1 << bits) - 1
                pixels.append(palette[index])
        rows.append(pixels)
    return rows if height < 0 else rows[::-1]


def scaled(rows, k):
    return [[p for p in row for _ in range(k)] for row in rows for _ in range(k)]


def png(rows):
    """An 8-bit RGB PNG, no ancillary chunks, so the output depends on the pixels alone."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else "resources/icon100.bmp"
    target = sys.argv[2] if len(sys.argv) > 2 else "data/icons/hicolor"
    rows = read_bmp(source)
    if len(rows) != len(rows[0]) or any(size % len(rows) for size in SIZES):
        sys.exit(f"{source}: a square icon whose size divides {SIZES} is needed")
    for size in SIZES:
        path = f"{target}/{size}x{size}/apps/io.github.lumivane.Lumivane.png"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(scaled(rows, size // len(rows))))


if __name__ == "__main__":
    main()
