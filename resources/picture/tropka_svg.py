#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Writes the riddle picture (Dorvan "Tropka" Žbonek) as an SVG.

Usage: tropka_svg.py OUT.svg

All lettering is drawn with the little stroke alphabet below, so the
picture depends on no font at all and renders the same everywhere.

The game hides the picture under 5 x 5 tiles and only part of the canvas is
ever visible, so every clue word is placed with a tile in mind and checked
against the tile grid before anything is written: no single tile may spell
out an accepted answer.
"""

import math
import re
import sys

W, H = 1024, 768

# Picture rectangles covered by the tiles (inclusive).  Neighbouring columns
# overlap by a few pixels, so a word meant to be cut by a column border must
# keep its ink out of the overlap on both sides.
TILE_COLS = [(40, 154), (152, 266), (264, 378), (376, 490), (488, 632)]
TILE_ROWS = [(0, 86), (88, 174), (176, 262), (264, 350), (352, 436)]

INK = "#2d2433"        # outlines
SKIN = "#ffcf9f"
SKIN_DARK = "#e9a877"
HAIR = "#f08a24"
CAP = "#e63946"
CAP_DARK = "#b8202d"
SHIRT = "#ffd23f"
SHORTS = "#2f6db5"
BADGE_INK = "#1d4e89"
PEN_INK = "#1d3557"    # handwriting on the envelope
SKY = "#9ad8ff"
FENCE = "#dba56b"
FENCE_DARK = "#a8713d"
GRASS = "#74c44c"
MAILBOX = "#ff8c1a"

# ---------------------------------------------------------------------------
# Stroke alphabet.  Cap height is 10 units, y grows downwards, the baseline is
# y = 10 and lowercase x-height starts at y = 4.  Háček lives above y = 0.
# Each glyph: (advance width in units, path with absolute M/L/C/Q commands).

HACEK = "M1.8 -3.9 L3.5 -1.5 L5.2 -3.9"

GLYPHS = {
    "A": (7, "M0 10 L3.5 0 L7 10 M1.3 6.4 L5.7 6.4"),
    "B": (6.6, "M0 5 L0 0 L3.6 0 C6.6 0 6.6 5 3.6 5 L0 5 L0 10 L4 10 "
               "C7.2 10 7.2 5 4 5"),
    "D": (7, "M0 0 L0 10 L2.8 10 C8.4 10 8.4 0 2.8 0 Z"),
    "E": (6, "M6 0 L0 0 L0 10 L6 10 M0 5 L4.6 5"),
    "H": (7, "M0 0 L0 10 M7 0 L7 10 M0 5 L7 5"),
    "J": (6, "M6 0 L6 6.8 C6 10.7 0.6 10.7 0 7.6"),
    "K": (6.5, "M0 0 L0 10 M6.5 0 L0 6.2 M2.2 4.2 L6.5 10"),
    "M": (8, "M0 10 L0 0 L4 6.2 L8 0 L8 10"),
    "N": (7, "M0 10 L0 0 L7 10 L7 0"),
    "O": (7.6, "M3.8 0 C5.9 0 7.6 2.24 7.6 5 C7.6 7.76 5.9 10 3.8 10 "
               "C1.7 10 0 7.76 0 5 C0 2.24 1.7 0 3.8 0 Z"),
    "P": (6.5, "M0 10 L0 0 L3.8 0 C7.3 0 7.3 5.6 3.8 5.6 L0 5.6"),
    "R": (6.5, "M0 10 L0 0 L3.8 0 C7.3 0 7.3 5.6 3.8 5.6 L0 5.6 "
               "M3.4 5.6 L6.5 10"),
    "S": (6.6, "M6.2 1.6 C5 -0.6 0.4 -0.5 0.4 2.6 C0.4 5.2 6.6 4.6 6.6 7.4 "
               "C6.6 10.6 1.4 10.6 0 8.4"),
    "T": (7, "M0 0 L7 0 M3.5 0 L3.5 10"),
    "U": (7, "M0 0 L0 6.4 C0 10.8 7 10.8 7 6.4 L7 0"),
    "V": (7, "M0 0 L3.5 10 L7 0"),
    "Y": (7, "M0 0 L3.5 5.2 L7 0 M3.5 5.2 L3.5 10"),
    "Z": (7, "M0 0 L7 0 L0 10 L7 10"),
    "!": (1.6, "M0.8 0 L0.8 6.6 M0.8 9.7 L0.8 9.8"),
    ",": (1.6, "M1.2 9.4 L0.3 11.8"),
    " ": (3.2, ""),
    "a": (5.5, "M5.5 4 L5.5 10 M5.5 7 C5.5 4.8 4.5 4 2.9 4 C1.3 4 0 5.3 0 7 "
               "C0 8.7 1.3 10 2.9 10 C4.5 10 5.5 9 5.5 7"),
    "b": (6, "M0 0 L0 10 M0 7 C0 5 1.3 4 3 4 C4.7 4 6 5.3 6 7 "
             "C6 8.7 4.7 10 3 10 C1.3 10 0 9 0 7"),
    "e": (6, "M0.3 7 L6 7 C6 5.1 4.7 4 3 4 C1.3 4 0 5.3 0 7 "
             "C0 8.7 1.3 10 3 10 C4.3 10 5.3 9.5 5.8 8.8"),
    "k": (5.3, "M0 0 L0 10 M5 4 L0 7.6 M1.8 6.3 L5.3 10"),
    "n": (5.5, "M0 4 L0 10 M0 6.6 C0 4.8 1.3 4 2.8 4 C4.3 4 5.5 4.8 5.5 6.6 "
               "L5.5 10"),
    "o": (6, "M3 4 C4.66 4 6 5.34 6 7 C6 8.66 4.66 10 3 10 "
             "C1.34 10 0 8.66 0 7 C0 5.34 1.34 4 3 4 Z"),
    "r": (4, "M0 4 L0 10 M0 6.9 C0 5 1.5 4 3.9 4.2"),
    "v": (5.6, "M0 4 L2.8 10 L5.6 4"),
}
GLYPHS["Ž"] = (7, GLYPHS["Z"][1] + " " + HACEK)

GAP = 2.2  # units between letters


def _tokens(path):
    return re.findall(r"[MLCQZ]|-?\d+(?:\.\d+)?", path)


def _bezier(ctrl, t):
    while len(ctrl) > 1:
        ctrl = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1])
                for a, b in zip(ctrl, ctrl[1:])]
    return ctrl[0]


class Lettering:
    """One run of stroked letters, laid out in picture pixels."""

    def __init__(self, text, x, baseline, cap, colour, weight=1.6):
        self.text, self.x, self.baseline = text, x, baseline
        self.s, self.colour, self.weight = cap / 10.0, colour, weight
        self.d, self.points = self._layout()

    @staticmethod
    def units_wide(text):
        return sum(GLYPHS[c][0] for c in text) + GAP * (len(text) - 1)

    def _layout(self):
        out, pts, pen = [], [], 0.0
        for ch in self.text:
            adv, path = GLYPHS[ch]
            toks = _tokens(path)
            i = 0
            while i < len(toks):
                t = toks[i]
                if t == "Z":
                    out.append("Z")
                    i += 1
                    continue
                n = {"M": 1, "L": 1, "Q": 2, "C": 3}[t]
                ctrl = []
                for k in range(n):
                    ux, uy = float(toks[i + 1 + 2 * k]), float(toks[i + 2 + 2 * k])
                    ctrl.append((self.x + (pen + ux) * self.s,
                                 self.baseline + (uy - 10.0) * self.s))
                out.append(t + " ".join(f"{px:.2f} {py:.2f}" for px, py in ctrl))
                if t in "ML":
                    pts.append(ctrl[0])
                else:
                    # Sample the curve itself: its control points can stick
                    # out well beyond the ink.
                    seg = [pts[-1]] + ctrl
                    for j in range(1, 33):
                        pts.append(_bezier(seg, j / 32.0))
                i += 1 + 2 * n
            pen += adv + GAP
        return "".join(out), pts

    def width(self):
        return self.units_wide(self.text) * self.s

    def ink_box(self):
        """Bounding box of the ink, stroke included."""
        half = self.weight * self.s / 2.0
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half)

    def svg(self):
        return (f'<path d="{self.d}" fill="none" stroke="{self.colour}" '
                f'stroke-width="{self.weight * self.s:.2f}" '
                'stroke-linecap="round" stroke-linejoin="round"/>')


def lettering_ending_at(text, right, baseline, cap, colour, weight=1.6):
    w = Lettering.units_wide(text) * cap / 10.0
    return Lettering(text, right - w, baseline, cap, colour, weight)


def lettering_centred(text, cx, baseline, cap, colour, weight=1.6):
    w = Lettering.units_wide(text) * cap / 10.0
    return Lettering(text, cx - w / 2.0, baseline, cap, colour, weight)


def split_word(left, right, border_x, baseline, cap, colour, weight=1.6):
    """Two halves of one word, cut by a tile column border.

    The halves sit far enough apart that neither tile shows a sliver of the
    other half, yet close enough to read as one word once both are open."""
    return [lettering_ending_at(left, border_x - 4, baseline, cap, colour, weight),
            Lettering(right, border_x + 4, baseline, cap, colour, weight)]


# Every clue fragment with the tile (row, column; 1-based) it must stay in.
PLACED = []


def place(row, col, lettering):
    PLACED.append((row, col, lettering))
    return lettering


def tile_interior(row, col):
    """Pixels shown by this tile and by no other tile or border line."""
    x0, x1 = TILE_COLS[col - 1]
    y0, y1 = TILE_ROWS[row - 1]
    if col > 1:
        x0 = TILE_COLS[col - 2][1] + 1
    if col < 5:
        x1 = TILE_COLS[col][0] - 1
    return x0, y0, x1, y1


def check_placement():
    for row, col, lt in PLACED:
        bx0, by0, bx1, by1 = lt.ink_box()
        x0, y0, x1, y1 = tile_interior(row, col)
        if not (bx0 >= x0 and bx1 <= x1 and by0 >= y0 and by1 <= y1):
            sys.exit(f"'{lt.text}' ink {tuple(round(v) for v in lt.ink_box())} "
                     f"leaves tile r{row}c{col} {(x0, y0, x1, y1)}")


# ---------------------------------------------------------------------------
# Shape helpers.

def outlined(shape, fill, width=4):
    return shape.replace("/>", f' fill="{fill}" stroke="{INK}" '
                         f'stroke-width="{width}" stroke-linejoin="round"/>')


def path(d):
    return f'<path d="{d}"/>'


def ellipse(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/>'


def rect(x, y, w, h, r=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/>'


def limb(points, colour, width):
    """A thick rounded stroke with an ink rim (arms, legs, fingers)."""
    d = "M" + " L".join(f"{x} {y}" for x, y in points)
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path d="{d}" {common} stroke="{INK}" stroke-width="{width + 8}"/>'
            f'<path d="{d}" {common} stroke="{colour}" stroke-width="{width}"/>')


def line(d, colour, width, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


# ---------------------------------------------------------------------------
# Scene parts, back to front.

def backdrop():
    out = [f'<rect width="{W}" height="{H}" fill="{SKY}"/>']
    # Sun and clouds live off to the right, where the game never shows the
    # picture: they only keep the full canvas looking finished.
    out.append(f'<circle cx="860" cy="100" r="52" fill="#ffe066" '
               f'stroke="#f4b400" stroke-width="4"/>')
    for k in range(12):
        a = k * math.pi / 6
        x0, y0 = 860 + 66 * math.cos(a), 100 + 66 * math.sin(a)
        x1, y1 = 860 + 88 * math.cos(a), 100 + 88 * math.sin(a)
        out.append(line(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", "#f4b400", 7))
    for cx, cy in ((740, 190), (960, 240)):
        out.append(f'<g fill="#ffffff">{ellipse(cx, cy, 52, 22)}'
                   f'{ellipse(cx - 28, cy - 8, 26, 20)}{ellipse(cx + 18, cy - 16, 30, 24)}</g>')
    # Fence behind everything; its top stays clear of the tile border line at
    # y = 263 so that line shows only sky.
    out.append(f'<rect x="0" y="300" width="720" height="16" fill="{FENCE_DARK}"/>')
    out.append(f'<rect x="0" y="420" width="720" height="16" fill="{FENCE_DARK}"/>')
    for x in range(-6, 700, 46):
        out.append(outlined(path(f"M{x} 292 L{x + 20} 272 L{x + 40} 292 L{x + 40} 500 "
                                 f"L{x} 500 Z"), FENCE, 3).replace(INK, FENCE_DARK))
        out.append(f'<circle cx="{x + 20}" cy="308" r="2.5" fill="{FENCE_DARK}"/>'
                   f'<circle cx="{x + 20}" cy="428" r="2.5" fill="{FENCE_DARK}"/>')
    # Off-screen the fence gives way to a hedge: big flat shapes keep the
    # JPEG small where nobody looks.
    bumps = "".join(f" Q{x + 30} {300 if k % 2 else 312} {x + 60} 330"
                    for k, x in enumerate(range(700, W, 60)))
    out.append(outlined(path(f"M700 500 L700 330{bumps} L{W + 20} 500 Z"), "#3f9a3a", 4))
    out.append(f'<rect x="0" y="486" width="{W}" height="{H - 486}" fill="{GRASS}"/>')
    out.append(line("M0 486 L1024 486", "#4f9a31", 4))
    for x, y, c in ((90, 610, "#ff6b9a"), (560, 620, "#ffd23f"),
                    (820, 690, "#ffffff"), (260, 720, "#ffd23f")):
        out.append(line(f"M{x} {y} L{x} {y + 30}", "#3f8a25", 4))
        out.append(f'<g fill="{c}" stroke="{INK}" stroke-width="2">'
                   + "".join(ellipse(x + dx, y + dy, 7, 7)
                             for dx, dy in ((0, -9), (9, 0), (0, 9), (-9, 0)))
                   + f'</g><circle cx="{x}" cy="{y}" r="5" fill="#ff9f1c"/>')
    return out


def speech_bubble():
    out = [outlined(path("M70 94 L240 94 Q262 94 262 116 L262 120 L290 150 L262 142 "
                         "L262 148 Q262 170 240 170 L70 170 Q48 170 48 148 L48 116 "
                         "Q48 94 70 94 Z"), "#ffffff")]
    cap = 20
    # "AHOJ, | JSEM" and "TRO | PKA!" - the greeting's comma is the natural
    # place for the column border, and the name is cut mid-word.
    out.append(place(2, 1, lettering_ending_at("AHOJ,", 149, 125, cap, INK)).svg())
    out.append(place(2, 2, Lettering("JSEM", 157, 125, cap, INK)).svg())
    tro, pka = split_word("TRO", "PKA!", 153, 159, cap, CAP_DARK)
    out.append(place(2, 1, tro).svg())
    out.append(place(2, 2, pka).svg())
    return out


def bunting():
    out = [line("M14 4 Q336 34 658 4", "#6b4a2b", 3)]
    out.append(outlined(rect(10, -10, 10, 500), "#8a8a99", 3))
    out.append(outlined(rect(652, -10, 10, 500), "#8a8a99", 3))
    colours = ["#e63946", "#1d70b8", "#7b2cbf", "#f77f00", "#d6336c"]
    for i, (letter, colour) in enumerate(zip("VUNKY", colours)):
        x0, x1 = TILE_COLS[i]
        cx = (x0 + x1) / 2
        t = (cx - 14) / 644
        ry = 4 + 60 * t * (1 - t)
        out.append(outlined(path(f"M{cx - 36:.1f} {ry:.1f} L{cx + 36:.1f} {ry:.1f} "
                                 f"L{cx:.1f} {ry + 58:.1f} Z"), colour, 3))
        out.append(place(1, i + 1, lettering_centred(letter, cx, ry + 32, 22,
                                                     "#ffffff", 1.8)).svg())
    return out


def balloon():
    # The free tile: a balloon tied to Tropka's hand, carrying his initials.
    out = [line("M97 255 C112 262 150 262 172 250 S204 226 212 214", "#555566", 2.5)]
    out.append(outlined(ellipse(97, 212, 34, 36), "#ff4d6d"))
    out.append(outlined(path("M97 247 L90 256 L104 256 Z"), "#ff4d6d", 3))
    out.append(f'<ellipse cx="84" cy="196" rx="7" ry="11" fill="#ffffff" '
               f'opacity="0.55" transform="rotate(25 84 196)"/>')
    out.append(place(3, 1, lettering_centred("DŽ", 97, 230, 24, "#ffffff", 2.0)).svg())
    return out


def envelope():
    out = [outlined(rect(58, 278, 192, 152, 6), "#fffdf4")]
    # Air-mail border: the same dashed rectangle twice, shifted by one dash.
    for colour, offset in (("#e63946", 0), ("#1d70b8", 12)):
        out.append(f'<rect x="66" y="286" width="176" height="136" rx="3" fill="none" '
                   f'stroke="{colour}" stroke-width="6" stroke-dasharray="12 12" '
                   f'stroke-dashoffset="{offset}"/>')
    out.append(outlined(rect(206, 294, 30, 24, 1), "#8fd3ff", 2))
    out.append('<circle cx="221" cy="306" r="6" fill="#ffd23f"/>')
    for y in (298, 304, 310):
        out.append(line(f"M168 {y} Q176 {y - 4} 184 {y} T200 {y}", "#8a8a99", 2))
    cap = 24
    for lt in split_word("Dor", "van", 153, 340, cap, PEN_INK):
        out.append(place(4, 1 if lt.text == "Dor" else 2, lt).svg())
    for lt in split_word("Žbo", "nek", 153, 400, cap, PEN_INK):
        out.append(place(5, 1 if lt.text == "Žbo" else 2, lt).svg())
    # Street and town, deliberately just a scribble.
    out.append(line("M96 414 q6 -8 12 0 t12 0 t12 0 t12 0 M164 414 q6 -8 12 0 "
                    "t12 0 t12 0", PEN_INK, 2.5))
    # Push pin holding it on the fence.
    out.append(outlined(ellipse(153, 284, 8, 8), "#e63946", 3))
    return out


def mailbox():
    out = [outlined(rect(506, 440, 28, 90), "#7d7d8c", 3)]
    out.append(outlined(path("M438 448 L438 318 Q438 292 464 292 L576 292 "
                             "Q602 292 602 318 L602 448 Z"), MAILBOX))
    out.append(outlined(rect(470, 310, 104, 12, 3), "#3a2a20", 3))
    out.append(outlined(path("M496 318 L500 296 L546 302 L543 318 Z"), "#ffffff", 2.5))
    # Post horn on the door, kept above the tile border line at y = 351.
    out.append(f'<circle cx="522" cy="336" r="10" fill="none" stroke="{INK}" stroke-width="5"/>')
    out.append(line("M522 326 L552 326", INK, 5))
    out.append(path("M550 322 L570 312 L570 340 L550 330 Z").replace("/>", f' fill="{INK}"/>'))
    out.append(outlined(rect(444, 370, 130, 48, 4), "#ffffff", 3))
    cap = 20
    for lt in split_word("ŽB", "ONEK", 489, 408, cap, INK):
        out.append(place(5, 4 if lt.text == "ŽB" else 5, lt).svg())
    return out


def tropka():
    out = []
    # Legs and shoes (below what the game shows, but the canvas is whole).
    for x in (346, 408):
        out.append(limb([(x, 440), (x, 505)], SKIN, 24))
        out.append(outlined(rect(x - 14, 492, 28, 20, 4), "#ffffff", 3))
        out.append(outlined(path(f"M{x - 16} 512 L{x + 10} 512 Q{x + 34} 514 {x + 30} 532 "
                                 f"L{x - 16} 532 Z"), "#e63946", 3))
    out.append(outlined(path("M310 390 L444 390 L440 450 L386 450 L377 428 "
                             "L368 450 L314 450 Z"), SHORTS))
    # Arms go under the shirt so the shoulders tuck in.
    out.append(limb([(318, 282), (262, 258), (216, 216)], SKIN, 24))
    out.append(limb([(436, 282), (514, 254), (552, 176)], SKIN, 24))
    # Sweatbands, so the bare forearm tiles still show something of him.
    out.append(limb([(227, 226), (239, 238)], CAP, 30))
    out.append(limb([(546, 190), (539, 204)], CAP, 30))
    out.append(outlined(rect(360, 244, 34, 30), SKIN))
    out.append(outlined(path("M346 258 Q377 272 408 258 L440 270 Q452 278 450 300 "
                             "L446 396 L308 396 L304 300 Q302 278 314 270 Z"), SHIRT))
    out.append(line("M346 258 Q377 272 408 258", "#e0a800", 5))
    for a, b in (((330, 278), (296, 266)), ((424, 278), (458, 266))):
        out.append(limb([a, b], SHIRT, 30))
    # Name badge, the main clue, cut in half by the column border.
    out.append(outlined(rect(312, 286, 130, 50, 8), "#ffffff", 3))
    out.append(f'<rect x="312" y="286" width="130" height="50" rx="8" fill="none" '
               f'stroke="{BADGE_INK}" stroke-width="3"/>')
    for lt in split_word("TRO", "PKA", 377, 322, 20, BADGE_INK, 1.7):
        out.append(place(4, 3 if lt.text == "TRO" else 4, lt).svg())
    # Hands: a fist on the balloon string, the other one waving.
    out.append(outlined(ellipse(214, 212, 17, 16), SKIN))
    out.append(line("M206 204 q6 -4 12 0 M204 212 q6 -4 12 0", SKIN_DARK, 2.5))
    for a, b in (((546, 140), (540, 112)), ((556, 137), (555, 106)),
                 ((566, 138), (570, 109)), ((574, 146), (584, 122)),
                 ((542, 160), (524, 146))):
        out.append(limb([a, b], SKIN, 9))
    out.append(f'<ellipse cx="557" cy="153" rx="18" ry="19" fill="{SKIN}"/>')
    out.append(line("M542 142 Q540 170 556 172 Q574 172 574 148", INK, 4))
    for d in ("M596 116 q12 14 4 34", "M608 104 q18 22 6 52", "M514 104 q-10 12 -4 28"):
        out.append(line(d, "#ffffff", 5))
    # Head.
    for ex in (289, 465):
        out.append(outlined(ellipse(ex, 178, 18, 22), SKIN))
        out.append(line(f"M{ex} 170 q{(ex - 377) / 12:.0f} 8 0 16", SKIN_DARK, 3))
    out.append(outlined(ellipse(377, 168, 90, 88), SKIN))
    # Ginger tufts poking out from under the cap at the temples.
    for side in (-1, 1):
        x = 377 + side * 70
        out.append(outlined(path(f"M{x - side * 14} 136 L{x + side * 12} 136 "
                                 f"L{x + side * 8} 146 L{x + side * 18} 150 "
                                 f"L{x + side * 4} 156 L{x + side * 10} 166 "
                                 f"L{x - side * 6} 158 Z"), HAIR, 3))
    out.append(outlined(path("M283 124 C283 54 471 54 471 124 Q377 108 283 124 Z"), CAP))
    out.append(line("M377 62 L377 118 M330 74 Q318 96 318 118 M424 74 Q436 96 436 118",
                    CAP_DARK, 3))
    out.append(outlined(ellipse(377, 61, 10, 7), "#ffd23f", 3))
    out.append(outlined(path("M277 124 Q377 100 477 124 Q482 140 470 142 Q377 126 284 142 "
                             "Q272 140 277 124 Z"), CAP_DARK))
    # Face.
    for ex in (344, 410):
        out.append(outlined(ellipse(ex, 164, 16, 20), "#ffffff", 3.5))
        out.append(f'<circle cx="{ex + 4}" cy="168" r="9" fill="#3b2a20"/>'
                   f'<circle cx="{ex + 7}" cy="164" r="3" fill="#ffffff"/>')
        out.append(line(f"M{ex - 14} 144 Q{ex} 136 {ex + 14} 144", "#8a4b1c", 4))
    out.append(line("M370 182 Q377 198 386 190", SKIN_DARK, 4))
    for cx in (318, 436):
        out.append(f'<circle cx="{cx}" cy="200" r="14" fill="#ff8fa3" opacity="0.6"/>')
        for dx, dy in ((-6, -4), (4, -7), (2, 4)):
            out.append(f'<circle cx="{cx + dx}" cy="{198 + dy}" r="2" fill="#c46a3a"/>')
    out.append(outlined(path("M330 210 Q377 220 424 210 Q420 252 377 252 "
                             "Q334 252 330 210 Z"), "#7a1f2b", 3.5))
    out.append(path("M336 213 Q377 221 418 213 L416 222 Q377 229 338 222 Z")
               .replace("/>", ' fill="#ffffff"/>'))
    out.append(path("M356 246 Q377 230 398 246 Q377 252 356 246 Z")
               .replace("/>", ' fill="#ff6b81"/>'))
    return out


def build():
    parts = []
    parts += backdrop()
    parts += speech_bubble()
    parts += balloon()
    parts += envelope()
    parts += mailbox()
    parts += tropka()
    parts += bunting()
    check_placement()
    body = "\n".join(parts)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n'
            '<!-- SPDX-FileCopyrightText: 2026 Tajnovka developers -->\n'
            '<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->\n'
            f'{body}\n</svg>\n')


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tropka_svg.py OUT.svg")
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(build())


if __name__ == "__main__":
    main()
