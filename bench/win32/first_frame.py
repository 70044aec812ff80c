#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the Windows build's start-up under Wine, from launch to the first frame.

Usage: tests/isolated.sh python3 bench/win32/first_frame.py BUILD_DIR [RUNS] [SEED]

BUILD_DIR is a Windows build made with -DTAJNOVKA_BENCHMARKS=ON whose Wine
prefix scripts/windows has made (BUILD_DIR/wineprefix). Each program of
bench/win32 is started RUNS times (20 unless given) with "wine", and timed from
just before the start to the line it writes once its first frame is painted.
Every round starts each program once, in an order shuffled from SEED (printed);
one round first is not counted. A Windows process of Wine's own (cmd) stays
up the whole time, so that Wine's services are running, as Windows' are, and
no start pays for them. Prints each program's median, minimum and maximum, the
game against the bare window (the median of the ratios round by round) and what
each part of the start-up added to the bare window."""
import os
import random
import statistics
import subprocess
import sys
import time

# In the order each adds one thing to the one before it.
PROGRAMS = [
    ("bare window", "first_frame_win32_bare.exe"),
    ("+ Common Controls 6", "first_frame_win32_controls.exe"),
    ("+ COM", "first_frame_win32_com.exe"),
    ("+ oleacc, oleaut32", "first_frame_win32_oleacc.exe"),
    ("game", "first_frame_win32_game.exe"),
]


def first_frame(program):
    """Milliseconds from the start of PROGRAM to its first frame."""
    start = time.perf_counter()
    process = subprocess.Popen(["wine", program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL)
    line = process.stdout.readline()
    elapsed = (time.perf_counter() - start) * 1000
    process.stdout.close()
    process.wait(timeout=60)
    if not line.startswith(b"first frame"):
        sys.exit(f"{program} painted no frame (it said {line!r}, exit code {process.returncode})")
    return elapsed


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    os.environ.update(WINEPREFIX=os.path.join(build, "wineprefix"), WINEDEBUG="-all",
                      WINEDLLOVERRIDES="mscoree,mshtml=")
    programs = [(name, os.path.join(build, "bench", "win32", exe)) for name, exe in PROGRAMS]
    print(f"{runs} rounds after one not counted, order shuffled from seed {seed}")
    rng = random.Random(seed)
    # Wine's services start with the first program and end seconds after the
    # last: cmd, reading commands from a pipe kept open, holds them up.
    keeper = subprocess.Popen(["wine", "cmd"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        times = {name: [] for name, _ in programs}
        for round_ in range(runs + 1):
            order = programs[:]
            rng.shuffle(order)
            for name, path in order:
                elapsed = first_frame(path)
                if round_ > 0:
                    times[name].append(elapsed)
    finally:
        keeper.stdin.close()
        keeper.wait(timeout=60)

    print(f"{'program':<22} {'median':>8} {'min':>8} {'max':>8}   median ratio to the bare window")
    bare = times["bare window"]
    for name, _ in programs:
        ratio = statistics.median(t / b for t, b in zip(times[name], bare))
        print(f"{name:<22} {statistics.median(times[name]):6.1f}ms {min(times[name]):6.1f}ms "
              f"{max(times[name]):6.1f}ms   {ratio:.2f}")
    print("What each part adds (medians of the differences round by round):")
    for (before, _), (after, _) in zip(programs, programs[1:]):
        added = statistics.median(a - b for a, b in zip(times[after], times[before]))
        print(f"  {after:<22} {added:+6.1f} ms against {before}")


if __name__ == "__main__":
    main()
