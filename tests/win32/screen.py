#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pixels of a picture file, for the tests that judge what a window shows.

Usage: screen.py FILE X,Y...              prints "R G B" for each point, one a line
       screen.py FILE --colours X,Y,W,H   prints each colour of the rectangle once
       screen.py FILE --digest X,Y,W,H    prints a digest of the rectangle's pixels
       screen.py FILE --mean X,Y,W,H      prints the rectangle's mean colour, rounded
       screen.py FILE --png OUT           writes the picture as a PNG, to look at

FILE is a screenshot by "xwd -root" (the X server's ZPixmap of 24 or 32 bits)
or a binary PPM (P6), as djpeg writes one."""
import hashlib
import struct
import sys
import zlib


def read_xwd(data):
    header_size, version, pixmap_format, depth, width, height = struct.unpack(">6I", data[:24])
    if version != 7 or pixmap_format != 2:
        sys.exit("screen.py: not a ZPixmap XWD file")
    (byte_order,) = struct.unpack(">I", data[28:32])
    bits_per_pixel, bytes_per_line = struct.unpack(">2I", data[44:52])
    red_mask, green_mask, blue_mask = struct.unpack(">3I", data[56:68])
    (ncolors,) = struct.unpack(">I", data[76:80])
    if bits_per_pixel not in (24, 32):
        sys.exit(f"screen.py: {bits_per_pixel} bits per pixel; only 24 and 32 are read")
    size = bits_per_pixel // 8
    start = header_size + 12 * ncolors

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]

    def pixel(x, y):
        at = start + y * bytes_per_line + size * x
        value = int.from_bytes(data[at : at + size], "little" if byte_order == 0 else "big")
        return tuple((value >> s) & 0xFF for s in shifts)

    return width, height, pixel


def read_ppm(data):
    fields = []
    pos = 2
    while len(fields) < 3:
        while data[pos : pos + 1].isspace():
            pos += 1
        if data[pos : pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(int(data[pos:end]))
        pos = end
    width, height, maxval = fields
    start = pos + 1
    if maxval != 255:
        sys.exit("screen.py: only 8-bit PPM is read")

    def pixel(x, y):
        offset = start + 3 * (y * width + x)
        return tuple(data[offset : offset + 3])

    return width, height, pixel


def write_png(path, width, height, pixel):
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">2I5B", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows)))
        out.write(chunk(b"IEND", b""))


def inside(x, y, width, height):
    if not (0 <= x < width and 0 <= y < height):
        sys.exit(f"screen.py: {x},{y} lies outside the {width}x{height} picture")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    width, height, pixel = read_ppm(data) if data[:2] == b"P6" else read_xwd(data)
    if sys.argv[2] == "--png":
        write_png(sys.argv[3], width, height, pixel)
        return
    if sys.argv[2] in ("--colours", "--digest", "--mean"):
        left, top, w, h = (int(v) for v in sys.argv[3].split(","))
        inside(left, top, width, height)
        inside(left + w - 1, top + h - 1, width, height)
        pixels = [pixel(x, y) for y in range(top, top + h) for x in range(left, left + w)]
        if sys.argv[2] == "--colours":
            for colour in sorted(set(pixels)):
                print(*colour)
        elif sys.argv[2] == "--mean":
            print(*(round(sum(p[c] for p in pixels) / len(pixels)) for c in range(3)))
        else:
            print(hashlib.sha256(bytes(c for p in pixels for c in p)).hexdigest())
        return
    for point in sys.argv[2:]:
        x, y = (int(v) for v in point.split(","))
        inside(x, y, width, height)
        print(*pixel(x, y))


main()
