#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the main thread's instructions from process start to the first painted
# frame with callgrind, for the game and the two windows it is measured
# against: a count that, unlike a time, does not depend on what else the
# machine is doing. Each program hands callgrind its counts at its first frame
# (see firstframe.cpp); thread 1 of that dump is the main thread.
#
# Usage: bench/first_frame_instructions.sh BUILD_DIR [RUNS]
# Run it on an X server of its own with a session bus of its own, as
#   xvfb-run -a dbus-run-session -- bench/first_frame_instructions.sh build/release 3
set -euo pipefail
bench=$1/bench
runs=${2:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

for program in first_frame_game first_frame_minimal first_frame_text_picture; do
    counts=()
    for run in $(seq "$runs"); do
        valgrind --tool=callgrind --separate-threads=yes --dump-instr=no \
            --callgrind-out-file="$out/$program.$run.%p" "$bench/$program" >/dev/null 2>&1
        # The dump at the first frame is part 1; -01 is its first thread.
        counts+=("$(sed -n 's/^summary: //p' "$out/$program.$run".*.1-01)")
    done
    median=$(printf '%s\n' "${counts[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    printf '%-26s %6.1f M  (runs: %s)\n' "$program" "$(echo "$median / 1000000" | bc -l)" "${counts[*]}"
done
