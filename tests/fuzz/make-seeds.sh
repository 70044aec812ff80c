#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the fuzzer's seeds into seeds/: tiny JPEGs of every coding the holder
# may meet (baseline and progressive, Huffman and arithmetic, restart markers,
# grey, 4:2:0, 4:4:4, RGB and odd sizes) and a few broken ones, tiny so that
# the fuzzer spends its time on the decoder's paths rather than on pixels. And
# into limits/ the hostile inputs that test the holder's limits, which the
# fuzzer mutates too.
# Usage: make-seeds.sh (needs cjpeg from libjpeg-turbo-progs)
set -euo pipefail
cd "$(dirname "$0")"
out=seeds
limits=limits
mkdir -p "$out" "$limits"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A colour gradient of W x H pixels as a binary PPM, and its grey as a PGM.
ppm() {
    local w=$1 h=$2 x y
    printf 'P6\n%d %d\n255\n' "$w" "$h"
    for ((y = 0; y < h; y++)); do
        for ((x = 0; x < w; x++)); do
            printf "\\$(printf %03o $((x * 255 / w)))\\$(printf %03o $((y * 255 / h)))\\$(printf %03o $(((x + y) * 127 / (w + h))))"
        done
    done
}
ppm 16 16 >"$work/16.ppm"
ppm 1 1 >"$work/1.ppm"
ppm 17 9 >"$work/odd.ppm"

seed() {
    local name=$1 input=$2
    shift 2
    cjpeg "$@" -outfile "$out/$name.jpg" "$work/$input"
}
seed baseline-420 16.ppm -quality 50
seed baseline-444 16.ppm -quality 50 -sample 1x1
seed grey 16.ppm -quality 50 -grayscale
seed rgb 16.ppm -quality 50 -rgb
seed progressive 16.ppm -quality 50 -progressive
seed arithmetic 16.ppm -quality 50 -arithmetic
seed arithmetic-progressive 16.ppm -quality 50 -arithmetic -progressive
seed restart 16.ppm -quality 50 -restart 1B
seed optimized 16.ppm -quality 50 -optimize
seed one-pixel 1.ppm -quality 50
seed odd-size odd.ppm -quality 50 -sample 2x1

# Broken: empty, the start marker alone, and a good file cut short.
: >"$out/empty.jpg"
printf '\377\330' >"$out/soi-only.jpg"
head -c 200 "$out/baseline-420.jpg" >"$out/cut-short.jpg"

# Hostile, into limits/: headers that ask for as much as the holder allows and
# more, and progressive files with more scans than it allows, the last one over
# the largest picture allowed, the slowest input known.
export LC_ALL=C
offset() { grep -obUaP "$1" "$2" | cut -d: -f1; }
# sized NAME SOURCE FRAME-MARKER HEIGHT-AND-WIDTH: a copy with another size.
sized() {
    local frame
    frame=$(offset "$3" "$2" | head -n 1)
    cp "$2" "$limits/$1.jpg"
    # Height and width follow the marker, its length and the sample precision.
    printf "$4" | dd of="$limits/$1.jpg" bs=1 seek=$((frame + 5)) conv=notrunc status=none
}
sized largest-allowed "$out/baseline-420.jpg" '\xFF\xC0' '\020\000\020\000'
sized one-too-wide "$out/baseline-420.jpg" '\xFF\xC0' '\000\020\020\001'
sized largest-header "$out/baseline-420.jpg" '\xFF\xC0' '\377\377\377\377'

last=$(offset '\xFF\xDA' "$out/progressive.jpg" | tail -n 1)
size=$(stat -c %s "$out/progressive.jpg")
{
    head -c "$last" "$out/progressive.jpg"
    for _ in $(seq 600); do
        tail -c +$((last + 1)) "$out/progressive.jpg" | head -c $((size - last - 2))
    done
    printf '\377\331'
} >"$limits/many-scans.jpg"
sized many-scans-largest "$limits/many-scans.jpg" '\xFF\xC2' '\020\000\020\000'
