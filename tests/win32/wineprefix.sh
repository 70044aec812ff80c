#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix DIR that the Windows tests run in: Wine's own set-up,
# then the settings of wineprefix.reg beside this script. It is made once and
# then left as it is, so calling this again costs nothing; two calls at once
# make it once. It is made without a display, whatever the machine has, and
# ends with every Wine process it started: a test's first program then starts
# Wine afresh in the test's own environment, with the test's display.
# A test may then set the DPI that Windows reports to the programs it starts
# after that (96 is 100 %, 144 is 150 %):
#   WINEPREFIX=DIR wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f
# Usage: tests/win32/wineprefix.sh DIR
set -euo pipefail
source "$(dirname "$0")/../testlib.sh"
require wine wine
here=$(cd "$(dirname "$0")" && pwd)
# wineboot runs before wineprefix.reg is in: the same overrides for it.
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
unset DISPLAY WAYLAND_DISPLAY
ready=$WINEPREFIX/.ready
[ -f "$ready" ] && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$ready" ] && exit 0
start=$(date +%s)
log=$WINEPREFIX.log
if ! { wineboot -i && wine reg import "Z:${here//\//\\}\\wineprefix.reg" && wineserver -w; } >"$log" 2>&1; then
    echo "FAIL: could not make the Wine prefix $WINEPREFIX:"
    cat "$log"
    exit 1
fi
touch "$ready"
echo "Wine prefix $WINEPREFIX made in $(($(date +%s) - start)) s" >&2
