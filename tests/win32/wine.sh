#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, in the prefix WINEPREFIX names, which
# wineprefix.sh makes on first use. CMake's toolchain file for Windows makes
# this the emulator that ctest runs every Windows test program through, with
# the build's own prefix. A console program needs no display; one that opens
# windows runs under tests/isolated.sh, which gives it one. The exit status is
# the program's, but a crash may end with any status (its backtrace goes to
# stdout): tests judge what the program printed.
# Usage: WINEPREFIX=DIR tests/win32/wine.sh PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../testlib.sh"
require wine wine
: "${WINEPREFIX:?must name the Wine prefix to run in}"
"$(dirname "$0")/wineprefix.sh" "$WINEPREFIX"
# Quiet; the prefix itself keeps Mono, Gecko and the host's menus out.
export WINEDEBUG=-all
# Wine's own processes (services.exe and the like) start with the first
# program and outlive it by seconds, holding its stdout: started with a
# program of their own here, they leave the test's output to end with the
# test, and the next test finds them running. Ten short tests took 22 s
# without this and 3.5 s with it.
# A Wine that cannot start says why when the program itself starts.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
exec wine "$@"
