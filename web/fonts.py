#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the Liberation faces down to the glyphs the game draws, as web fonts.

The page draws its texts on a canvas in the faces of the Debian build, so it
ships them; but a whole face is some 400 KB, and the game draws a few dozen
letters. The letters come from the string literals of the sources that hold
the game's texts, so a new text brings its letters without a list to keep.
What the player types is drawn by the browser's own entry, which falls back to
the system's faces for any letter left out here.

The Liberation fonts reserve their name (SIL OFL 1.1, clause 3): a cut-down
face is a modified version and may not be called Liberation, so each is
renamed; the copyright and licence records stay in the font.

Usage: fonts.py OUTDIR SOURCE...
"""

import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

LIBERATION = Path("/usr/share/fonts/truetype/liberation2")

# (file, our family, its style, the file name it gets on the site)
FACES = [
    ("LiberationSans-Bold.ttf", "Tajnovka Sans", "Bold", "tajnovka-sans-bold"),
    ("LiberationMono-BoldItalic.ttf", "Tajnovka Mono", "Bold Italic", "tajnovka-mono-bolditalic"),
]

# A points number may be any 32-bit integer, negative too.
ALWAYS = "0123456789- "

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def game_texts(sources):
    letters = set(ALWAYS)
    for source in sources:
        text = Path(source).read_text(encoding="utf-8")
        # Comments hold words the game never shows.
        text = re.sub(r"//[^\n]*", "", text)
        text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
        for literal in LITERAL.findall(text):
            letters.update(literal)
    return "".join(sorted(c for c in letters if c.isprintable()))


def rename(font, family, style):
    full = f"{family} {style}"
    postscript = full.replace(" ", "-")
    names = font["name"]
    # Only the records that name the face change; the trademark note is of
    # the reserved name and goes with it.
    names.removeNames(nameID=7)
    for name_id, value in {1: family, 2: style, 3: f"{postscript};subset", 4: full, 6: postscript}.items():
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    names.removeNames(nameID=16)
    names.removeNames(nameID=17)


def main():
    out = Path(sys.argv[1])
    text = game_texts(sys.argv[2:])
    out.mkdir(parents=True, exist_ok=True)
    try:
        import brotli  # noqa: F401  (woff2 needs it)

        flavor = "woff2"
    except ImportError:
        flavor = "woff"
    for file, family, style, stem in FACES:
        options = subset.Options()
        options.flavor = flavor
        # Hinting stays: Chromium on Linux draws through FreeType, as Qt does,
        # and the captions should fall on the same pixels.
        options.hinting = True
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.layout_features = ["*"]
        options.notdef_outline = True
        # FontForge's timestamps, which no browser reads.
        options.drop_tables += ["FFTM"]
        font = subset.load_font(str(LIBERATION / file), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        rename(font, family, style)
        subset.save_font(font, str(out / f"{stem}.{flavor}"), options)
    print(f"{len(text)} characters: {text}")


if __name__ == "__main__":
    main()
