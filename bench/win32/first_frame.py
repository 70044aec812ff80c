#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the Windows build's start-up under Wine, from launch to the first frame.

Usage: tests/isolated.sh python3 bench/win32/first_frame.py BUILD_DIR [RUNS] [SEED]

BUILD_DIR is a Windows build made with -DTAJNOVKA_BENCHMARKS=ON whose Wine
prefix scripts/windows has made (BUILD_DIR/wineprefix). Each program of
bench/win32 is started RUNS times (20 unless given) with "wine", and timed from
just before the start to the line it writes once its first frame is painted, which also says how much
processor time the program had by then (a figure that moves less than the
time when the machine is busy, though Wine counts it in steps of 10 ms and
its server works for the program besides), how many modules (the program and
DLLs) it had loaded and its peak working set.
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
    """Milliseconds from the start of PROGRAM to its first frame, then what it
    reported: its processor time by then in milliseconds, the number of modules
    loaded and its peak working set in KiB."""
    start = time.perf_counter()
    process = subprocess.Popen(["wine", program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL)
    line = process.stdout.readline()
    elapsed = (time.perf_counter() - start) * 1000
    process.stdout.close()
    process.wait(timeout=60)
    if not line.startswith(b"first frame"):
        sys.exit(f"{program} painted no frame (it said {line!r}, exit code {process.returncode})")
    cpu_us, modules, _, peak_kib = (int(word) for word in line.split()[2:6])
    return elapsed, cpu_us / 1000, modules, peak_kib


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
        cpu = {name: [] for name, _ in programs}
        loaded = {}
        for round_ in range(runs + 1):
            order = programs[:]
            rng.shuffle(order)
            for name, path in order:
                elapsed, processor, modules, peak_kib = first_frame(path)
                loaded[name] = (modules, peak_kib)
                if round_ > 0:
                    times[name].append(elapsed)
                    cpu[name].append(processor)
    finally:
        keeper.stdin.close()
        keeper.wait(timeout=60)

    print(f"{'program':<22} {'median':>8} {'min':>8} {'max':>8}  ratio  {'processor':>9}  ratio  modules  peak")
    bare = times["bare window"]
    bare_cpu = cpu["bare window"]
    for name, _ in programs:
        ratio = statistics.median(t / b for t, b in zip(times[name], bare))
        cpu_ratio = statistics.median(t / b for t, b in zip(cpu[name], bare_cpu))
        print(f"{name:<22} {statistics.median(times[name]):6.1f}ms {min(times[name]):6.1f}ms "
              f"{max(times[name]):6.1f}ms  {ratio:5.2f}  {statistics.median(cpu[name]):7.1f}ms  {cpu_ratio:5.2f}  "
              f"{loaded[name][0]:7}  {loaded[name][1] / 1024:.1f} MiB")
    print("Ratios are to the bare window, medians of the ratios round by round.")
    print("What each part adds (medians of the differences round by round), time and processor:")
    for (before, _), (after, _) in zip(programs, programs[1:]):
        added = statistics.median(a - b for a, b in zip(times[after], times[before]))
        added_cpu = statistics.median(a - b for a, b in zip(cpu[after], cpu[before]))
        print(f"  {after:<22} {added:+6.1f} ms {added_cpu:+6.1f} ms against {before}")

if __name__ == "__main__":
    main()
