#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders tropka_svg.py -> tropka.jpg (1024 x 768).
#
# The game reads the JPEG with its own expectations about the stream layout
# (JFIF 1.01 at 300 dpi, one baseline scan, 4:2:0, two quantisation and four
# Huffman tables), so the result is checked marker by marker before it
# replaces the committed file.  Same source in, same bytes out.
#
# Needs: python3, rsvg-convert, ImageMagick convert, cjpeg, djpeg.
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

python3 - "$tmp/tropka.jpg" <<'EOF'
import struct
import sys

name = sys.argv[1]
data = bytearray(open(name, "rb").read())

# cjpeg always writes density 1:1 with no unit; the game wants 300 dpi.
assert data[0:4] == b"\xff\xd8\xff\xe0" and data[6:11] == b"JFIF\0", "no JFIF APP0 first"
data[13] = 1
data[14:18] = struct.pack(">HH", 300, 300)
open(name, "wb").write(data)


def fail(msg):
    sys.exit(f"tropka.jpg: {msg}")


pos, markers = 2, []
dqt, dht, sof, sos = [], [], [], []
while True:
    if data[pos] != 0xFF:
        fail(f"expected a marker at byte {pos}")
    m = data[pos + 1]
    if m == 0xD9:
        markers.append(m)
        break
    length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
    body = data[pos + 4:pos + 2 + length]
    markers.append(m)
    if m == 0xDB:
        i = 0
        while i < len(body):
            pq, tq = body[i] >> 4, body[i] & 15
            dqt.append((pq, tq))
            i += 1 + 64 * (2 if pq else 1)
    elif m == 0xC4:
        i = 0
        while i < len(body):
            tc, th = body[i] >> 4, body[i] & 15
            dht.append((tc, th))
            i += 17 + sum(body[i + 1:i + 17])
    elif 0xC0 <= m <= 0xCF and m not in (0xC4, 0xC8, 0xCC):
        sof.append((m, body))
    elif m == 0xDA:
        sos.append(body)
    pos += 2 + length
    if m == 0xDA:
        # Skip entropy-coded data: only stuffed FF00 and RSTn may appear.
        while not (data[pos] == 0xFF and data[pos + 1] not in (0x00,)
                   and not 0xD0 <= data[pos + 1] <= 0xD7):
            pos += 1

if pos + 2 != len(data):
    fail("trailing bytes after EOI")
app0 = data[2:20]
if struct.unpack(">H", app0[2:4])[0] != 16 or app0[4:9] != b"JFIF\0":
    fail("APP0 is not a plain JFIF header")
if (app0[9], app0[10]) != (1, 1):
    fail(f"JFIF version {app0[9]}.{app0[10]:02d}, want 1.01")
if (app0[11], struct.unpack(">HH", app0[12:16])) != (1, (300, 300)):
    fail("density is not 300 x 300 dpi")
if (app0[16], app0[17]) != (0, 0):
    fail("JFIF thumbnail present")
extra = [m for m in markers if (0xE1 <= m <= 0xEF) or m in (0xFE, 0xDD)]
if markers.count(0xE0) != 1 or extra:
    fail(f"unexpected APPn/COM/DRI markers {[hex(m) for m in extra]}")
if len(sof) != 1 or sof[0][0] != 0xC0:
    fail(f"want exactly one SOF0, got {[hex(m) for m, _ in sof]}")
f = sof[0][1]
precision, height, width, ncomp = f[0], *struct.unpack(">HH", f[1:5]), f[5]
if (precision, width, height, ncomp) != (8, 1024, 768, 3):
    fail(f"frame is {width}x{height}, {precision}-bit, {ncomp} components")
comps = [(f[6 + 3 * k], f[7 + 3 * k], f[8 + 3 * k]) for k in range(3)]
if comps != [(1, 0x22, 0), (2, 0x11, 1), (3, 0x11, 1)]:
    fail(f"components/sampling/tables are {comps}, want Y 2x2, Cb/Cr 1x1")
if sorted(dqt) != [(0, 0), (0, 1)]:
    fail(f"quantisation tables {dqt}, want two 8-bit tables")
if sorted(dht) != [(0, 0), (0, 1), (1, 0), (1, 1)]:
    fail(f"Huffman tables {dht}, want DC/AC luminance + DC/AC chrominance")
if len(sos) != 1:
    fail(f"{len(sos)} scans, want a single sequential scan")
s = sos[0]
if s[0] != 3 or [s[1 + 2 * k] for k in range(3)] != [1, 2, 3] or tuple(s[7:10]) != (0, 63, 0):
    fail("scan does not cover all three components in one sequential pass")
print(f"tropka.jpg: {len(data)} bytes, JFIF 1.01 300 dpi, baseline 4:2:0, "
      f"{len(dqt)} DQT, {len(dht)} DHT, 1 scan")
EOF

# And a real decoder must agree.
djpeg -pnm -outfile "$tmp/decoded.ppm" "$tmp/tropka.jpg"
header="$(head -c 15 "$tmp/decoded.ppm" | tr '\n' ' ')"
if [ "$header" != "P6 1024 768 255" ]; then
    echo "djpeg decodes tropka.jpg as: $header" >&2
    exit 1
fi

cp "$tmp/tropka.jpg" "$here/tropka.jpg"
