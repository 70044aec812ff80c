#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's benchmarks (docs/performance.md), after scripts/web:
# the picture's decode natively (Debian's libjpeg-turbo, with its SIMD code
# and without) and in WebAssembly under Node (as V8 first runs it, and with
# its optimising compiler from the start), then the site in headless Chromium.
# Prints the figures; asserts nothing. Run it on an otherwise idle machine.
# Usage: bench/web/run.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
picture=resources/picture/tropka.jpg
native=$(mktemp -d)
trap 'rm -rf "$native"' EXIT
g++ -O2 -std=c++17 -I. bench/web/decode.cpp picture/tjpegimage.cpp -ljpeg -o "$native/decode"

echo "== native, libjpeg-turbo with SIMD"
"$native/decode" "$picture" 50
echo "== native, libjpeg-turbo without SIMD (JSIMD_FORCENONE)"
JSIMD_FORCENONE=1 "$native/decode" "$picture" 50
echo "== WebAssembly under Node, as V8 first runs it (baseline code, optimised later)"
node --no-experimental-fetch build/web/web/bench_web_decode.js "$picture" 50
echo "== WebAssembly under Node, optimised from the start (--no-liftoff)"
node --no-experimental-fetch --no-liftoff build/web/web/bench_web_decode.js "$picture" 50
echo "== WebAssembly under Node, baseline code only (--liftoff --no-wasm-tier-up)"
node --no-experimental-fetch --liftoff --no-wasm-tier-up build/web/web/bench_web_decode.js "$picture" 50
echo "== the site in headless Chromium"
node bench/web/page.mjs build/web/site "$runs"
