#!/usr/bin/env bash
# Makes the BMP test images of the drawing layer from the plain-text PPM pictures beside
# them, with ImageMagick (an encoder independent of our decoder): one image per depth we
# ship, plus top-down copies. Run from anywhere; the images are committed.
set -euo pipefail
cd "$(dirname "$0")/../tests/platform/draw/data"
IM=/usr/bin/convert
$IM two.ppm -type Palette -compress None BMP3:depth1.bmp
$IM few.ppm -type Palette -compress None BMP3:depth4.bmp
$IM many.ppm -type Palette -compress None BMP3:depth8.bmp
$IM many.ppm -type TrueColor -compress None BMP3:depth24.bmp
# Top-down: the same rows in reverse order with a negative height.
python3 - depth4.bmp depth24.bmp <<'PY'
import struct, sys
for name in sys.argv[1:]:
    data = bytearray(open(name, 'rb').read())
    offset = struct.unpack_from('<I', data, 10)[0]
    width, height = struct.unpack_from('<ii', data, 18)
    bits = struct.unpack_from('<H', data, 28)[0]
    stride = (width * bits + 31) // 32 * 4
    rows = [data[offset + i * stride: offset + (i + 1) * stride] for i in range(height)]
    data[offset:offset + stride * height] = b''.join(reversed(rows))
    struct.pack_into('<i', data, 22, -height)
    open(name.replace('.bmp', '-topdown.bmp'), 'wb').write(data)
PY
