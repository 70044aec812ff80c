#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders tropka_svg.py -> tropka.jpg (1024 x 768): JFIF 1.01 at 300 dpi, one
# baseline scan, 4:2:0, two quantisation and four Huffman tables. Same source
# in, same bytes out. tst_jpeg reads the committed file with libjpeg and checks
# that format, so build and run it after rendering.
#
# Needs: python3, rsvg-convert, ImageMagick convert, cjpeg.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

python3 "$here/tropka_svg.py" "$tmp/tropka.svg"
rsvg-convert -w 1024 -h 768 "$tmp/tropka.svg" -o "$tmp/tropka.png"
# cjpeg cannot read PNG; flatten onto white and hand it plain 8-bit PPM.
convert "$tmp/tropka.png" -background white -alpha remove -alpha off -depth 8 \
    "ppm:$tmp/tropka.ppm"
cjpeg -quality 85 -sample 2x2 -baseline -optimize -dct int \
    -outfile "$tmp/tropka.jpg" "$tmp/tropka.ppm"

# cjpeg always writes density 1:1 with no unit; the picture says 300 dpi.
python3 - "$tmp/tropka.jpg" <<'PY'
import struct
import sys

name = sys.argv[1]
data = bytearray(open(name, "rb").read())
assert data[0:4] == b"\xff\xd8\xff\xe0" and data[6:11] == b"JFIF\0", "no JFIF APP0 first"
data[13] = 1
data[14:18] = struct.pack(">HH", 300, 300)
open(name, "wb").write(data)
PY

cp "$tmp/tropka.jpg" "$here/tropka.jpg"
