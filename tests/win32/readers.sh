#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader that keeps the window's objects, as readers do, while the
# game goes on: one process holds every object of the tree across reveals and
# a win, and after each step a second one walks the tree, which must be the
# board as it is then, every child answering, the panel and the win message
# there after the win. COM hands every later reader the first child list it
# got for as long as any reader holds the object, so a list taken once would
# go stale here. Run under tests/isolated.sh.
# Usage: readers.sh EXE MSAA_EXE WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
WINEPREFIX=$3
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"
require python3 python3

fail() {
    echo "FAIL: $*"
    echo "The game said:"
    cat "$game_log"
    exit 1
}

# board_is ROWS [WIN_MESSAGE]: waits until a walk of the tree is that board
# (msaatree.py board-is).
board_is() {
    local deadline=$((SECONDS + WAIT_SECONDS)) why
    while :; do
        why=$(msaa tree "$GAME_TITLE" 2>&1 | python3 "$here/msaatree.py" board-is "$@") && break
        [ "$SECONDS" -lt "$deadline" ] || fail "after $step, the tree is not the board: $why"
        sleep 0.2
    done
    echo "ok: after $step, the tree is the board $1${2:+ with the win message}"
}

start_game "$exe"
client_origin
msaa hold "$GAME_TITLE" 600 >"$TMPDIR/hold.log" 2>&1 &
holder=$!
wait_for '^holding [0-9]+$' cat "$TMPDIR/hold.log"

step="the start"
board_is "#####/#####/#####/#####/#####"
step="a click on Políčko 1, 1"
click 57 83
board_is ".####/#####/#####/#####/#####"
step="a click on Políčko 1, 2"
click 169 83
board_is "..###/#####/#####/#####/#####"
step="the right guess"
click 250 20
type_text "Tropka"
keys Tab space
board_is "..###/#####/#####/#####/#####" "Výborně. Je to Tropka! Máte 22 bodů!"
kill -0 "$holder" 2>/dev/null || fail "the holder let go too early: $(cat "$TMPDIR/hold.log")"

status=0
close_game || status=$?
grep -q "Unhandled" "$game_log" && fail "the game crashed"
[ "$status" -eq 0 ] || fail "the game ended with $status after WM_CLOSE"
echo "ok: the game ended with 0 after WM_CLOSE"
