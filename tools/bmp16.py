"""The 16-colour BMP that the program's images are stored as: the standard 16-colour palette,
4 bits a pixel, rows bottom-up, each padded to 4 bytes. Shared by the image tools."""
import struct

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, LIGHT_GREY, DARK_GREY, RED, GREEN, BLUE, WHITE = 0, 7, 8, 9, 10, 12, 15


def encode(pixels, important_colours=len(PALETTE)):
    """pixels: rows top to bottom of palette indices, all of one even width."""
    width, height = len(pixels[0]), len(pixels)
    stride = (width * 4 + 31) // 32 * 4
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray((row[x] << 4) | row[x + 1] for x in range(0, width, 2))
        body += line + bytes(stride - len(line))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(body),
                              2835, 2835, len(PALETTE), important_colours)
    return file_header + info_header + palette + bytes(body)
