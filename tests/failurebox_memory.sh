#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The failure box built while memory runs out, the allocations failing from the
# first one on and from later ones, part way through the box: each time either
# the box shows, or the program ends with exit code 1 and writes the failure
# and the lack of memory on stderr; never a crash signal.
# Usage: tests/failurebox_memory.sh FAILUREBOX
set -euo pipefail
program=$1
shown=0
for allowed in 0 1 2 3 5 8 13 21 34 55 89 144 233 377 610 987 1597; do
    status=0
    out=$(QT_QPA_PLATFORM=offscreen "$program" "$allowed" 2>&1) || status=$?
    case $status in
    0) shown=$((shown + 1)) ;;
    1) grep -q '^tajnovka: JPEG error #41$' <<<"$out" && grep -q '^tajnovka: out of memory$' <<<"$out" \
        || { echo "FAIL: after $allowed allocations: exit code 1 without the failure and the lack of memory:"$'\n'"$out"; exit 1; } ;;
    *) echo "FAIL: after $allowed allocations: exit code $status:"$'\n'"$out"; exit 1 ;;
    esac
    echo "failure box after $allowed allocations: exit code $status"
done
[ "$shown" -gt 0 ] || { echo "FAIL: the box never showed, however many allocations succeeded"; exit 1; }
