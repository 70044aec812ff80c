#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders tajnovka.txt into the application icons.

Writes, next to this script:
  tajnovka.ico          one 32 x 32, 4-bit (16 colour) BMP image with an
                        AND mask, which every ICO reader understands
  tajnovka-windows.ico  that image first, then the 64, 128 and 256 pixel
                        PNG copies, for Explorer's and the taskbar's larger
                        icons (the Windows program's MAINICON)
  tajnovka-N.png        N = 32, 64, 128, 256: nearest-neighbour RGBA copies
                        for the hicolor theme
  tajnovka.svg          the same pixels as squares, for the theme's scalable
                        folder, which serves every other size

Standard library only, and no timestamps anywhere, so the same source gives
the same bytes.
"""

import os
import struct
import sys
import zlib

SIZE = 32
PNG_SIZES = (32, 64, 128, 256)
HERE = os.path.dirname(os.path.abspath(__file__))


def fail(msg):
    sys.exit(f"tajnovka.txt: {msg}")


def load(path):
    """Returns (palette, rows): palette is a list of (char, rgb or None)."""
    palette, rows, section = [], [], None
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.strip() in ("palette", "pixels"):
                section = line.strip()
                continue
            if section == "palette":
                ch, value = line.split()[:2]
                if value == "transparent":
                    rgb = None
                elif len(value) == 7 and value[0] == "#":
                    rgb = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
                else:
                    fail(f"line {n}: bad colour {value!r}")
                palette.append((ch, rgb))
            elif section == "pixels":
                rows.append(line)
            else:
                fail(f"line {n}: outside a section")
    if len(palette) != 16:
        fail(f"{len(palette)} palette entries, want 16")
    chars = [ch for ch, _ in palette]
    if len(set(chars)) != 16 or any(len(ch) != 1 for ch in chars):
        fail("palette characters must be 16 distinct single characters")
    if palette[0][1] is not None or any(rgb is None for _, rgb in palette[1:]):
        fail("the first palette entry, and only that one, must be transparent")
    if len(rows) != SIZE or any(len(r) != SIZE for r in rows):
        fail(f"want {SIZE} rows of {SIZE} characters")
    unknown = set("".join(rows)) - set(chars)
    if unknown:
        fail(f"pixels use characters not in the palette: {sorted(unknown)}")
    return palette, rows


def ico_bytes(palette, rows):
    index = {ch: i for i, (ch, _) in enumerate(palette)}
    xor, mask = bytearray(), bytearray()
    # BMP rows run bottom-up; 32 pixels make 16 bytes of nibbles and 4 bytes
    # of mask bits, both already multiples of 4 so no padding is needed.
    for row in reversed(rows):
        for x in range(0, SIZE, 2):
            xor.append(index[row[x]] << 4 | index[row[x + 1]])
        bits = 0
        for ch in row:
            bits = bits << 1 | (index[ch] == 0)
        mask += struct.pack(">I", bits)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0)
                       for (r, g, b) in ((rgb or (0, 0, 0)) for _, rgb in palette))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    image = header + colours + bytes(xor) + bytes(mask)
    return icon_file([(SIZE, 16, 4, image)])


def icon_file(images):
    """An ICO of (size, colours, bits, data) images, in that order; a size of
    256 is written as 0, as the format wants."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, colours, bits, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(image), offset)
        offset += len(image)
        data += image
    return directory + entries + data


def png_bytes(palette, rows, scale):
    colour = {ch: (rgb + (255,) if rgb else (0, 0, 0, 0)) for ch, rgb in palette}
    raw = bytearray()
    for row in rows:
        line = b"".join(bytes(colour[ch]) * scale for ch in row)
        raw += (b"\0" + line) * scale
    n = SIZE * scale

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def svg_bytes(palette, rows):
    """One path per colour, each run of a colour in a row one rectangle."""
    paths = []
    for ch, rgb in palette[1:]:
        runs = []
        for y, row in enumerate(rows):
            x = 0
            while x < SIZE:
                if row[x] != ch:
                    x += 1
                    continue
                end = x
                while end < SIZE and row[end] == ch:
                    end += 1
                runs.append(f"M{x} {y}h{end - x}v1h{x - end}z")
                x = end
        if runs:
            paths.append(f'<path fill="#{rgb[0]:02x}{rgb[1]:02x}{rgb[2]:02x}" d="{"".join(runs)}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n'
            + "".join(p + "\n" for p in paths) + "</svg>\n").encode()


def check_ico(data, palette, rows):
    """Reads the icon back the way a loader would and compares pixels."""
    count = struct.unpack("<HHH", data[:6])
    w, h, ncol, _, planes, bpp, size, offset = struct.unpack("<BBBBHHII", data[6:22])
    assert count == (0, 1, 1) and (w, h, ncol, planes, bpp) == (32, 32, 16, 1, 4)
    assert offset == 22 and offset + size == len(data)
    bi = struct.unpack("<IiiHHIIiiII", data[22:62])
    assert bi[:5] == (40, 32, 64, 1, 4) and bi[5] == 0
    xor_at, mask_at = 62 + 64, 62 + 64 + 512
    for y, row in enumerate(rows):
        by = SIZE - 1 - y
        for x, ch in enumerate(row):
            byte = data[xor_at + by * 16 + x // 2]
            idx = byte >> 4 if x % 2 == 0 else byte & 15
            masked = data[mask_at + by * 4 + x // 8] >> (7 - x % 8) & 1
            assert palette[idx][0] == ch and masked == (idx == 0), (x, y)


def main():
    palette, rows = load(os.path.join(HERE, "tajnovka.txt"))
    ico = ico_bytes(palette, rows)
    check_ico(ico, palette, rows)
    outputs = {"tajnovka.ico": ico, "tajnovka.svg": svg_bytes(palette, rows)}
    for n in PNG_SIZES:
        outputs[f"tajnovka-{n}.png"] = png_bytes(palette, rows, n // SIZE)
    # Windows reads PNG images in an ICO since Vista; the small one stays the
    # 16-colour image that every reader knows.
    small = ico[22:]
    outputs["tajnovka-windows.ico"] = icon_file(
        [(SIZE, 16, 4, small)] + [(n, 0, 32, outputs[f"tajnovka-{n}.png"]) for n in PNG_SIZES if n > SIZE])
    for name, data in outputs.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
