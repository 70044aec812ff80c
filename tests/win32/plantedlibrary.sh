#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build started from a folder where a DLL with the name of one of
# Windows' own lies beside it, as in a Downloads folder: played until the game
# has loaded that system DLL (the first uncovered tile is announced through UI
# Automation's), the planted one must never have run; it would say so on the
# game's standard error. The game ends with 0. Run under tests/isolated.sh.
# Usage: plantedlibrary.sh EXE MSAA_EXE PLANTED_DLL WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
planted=$3
WINEPREFIX=$4
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"

fail() {
    echo "FAIL: $*"
    echo "The game said:"
    cat "$game_log"
    exit 1
}

downloads=$TMPDIR/Downloads
mkdir "$downloads"
cp "$exe" "$downloads/tajnovka.exe"
cp "$planted" "$downloads/uiautomationcore.dll"

start_game "$downloads/tajnovka.exe"
client_origin
# The first tile uncovered, the points line says so and the announcement is
# raised: by then the game has asked for uiautomationcore.dll.
click 60 80
wait_for 'id=2 role=41\(static text\) name="Máte 24 bodů." ' msaa tree "$GAME_TITLE" >/dev/null
status=0
close_game || status=$?
grep -q "planted DLL loaded" "$game_log" && fail "the game ran the uiautomationcore.dll that lay beside it"
grep -q "Unhandled" "$game_log" && fail "the game crashed"
[ "$status" -eq 0 ] || fail "the game ended with $status after WM_CLOSE"
echo "ok: the uiautomationcore.dll beside the game never ran, and the game ended with 0"
