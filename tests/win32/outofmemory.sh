#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build whose memory runs out at the first click (failingnew.cpp),
# under Wine, after 0, 1, 2... allocations until the click needs no more: the
# tile clicked then either is uncovered on the screen and the game goes on to
# end with 0, or one box says "tajnovka: out of memory" and the game ends
# with 1 once it is closed; never a crash, never a second box, although the
# box's own message loop goes on dispatching the window's messages. What the
# box says is read from Wine's own trace of message boxes. Run under
# tests/isolated.sh.
# Usage: outofmemory.sh EXE MSAA_EXE PICTURE_JPG WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
PICTURE=$3
WINEPREFIX=$4
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"
source "$here/screenlib.sh"
export WINEDEBUG=-all,+msgbox

boxes=0
went_on=0
for allowed in $(seq 0 100); do
    export TAJNOVKA_ALLOCATIONS=$allowed
    start_game "$exe"
    client_origin
    # xdotool's mousemove --sync waits for the pointer to move: away from
    # where the last game's click left it first.
    xdotool mousemove --sync 0 0
    click 60 80 # Políčko 1, 1
    # The box, or the tile uncovered. Not read through MSAA, whose answers
    # need memory too.
    deadline=$((SECONDS + WAIT_SECONDS))
    until grep -q MSGBOX_OnInit "$game_log" || [ "$(screen 60,80)" = "$(picture_at 60 80)" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "after $allowed allocations: neither a box nor the tile uncovered"
        sleep 0.2
    done
    # WM_CLOSE to whichever comes first, the box or the window, until the
    # game has ended.
    status=0
    deadline=$((SECONDS + WAIT_SECONDS))
    while kill -0 "$game_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || { kill "$game_pid"; fail "after $allowed allocations: the game still runs after WM_CLOSE"; }
        msaa close "$GAME_TITLE" >/dev/null 2>&1 || true
        sleep 0.2
    done
    wait "$game_pid" || status=$?
    grep -q "Unhandled" "$game_log" && fail "after $allowed allocations: the game crashed"
    shown=$(grep -c MSGBOX_OnInit "$game_log" || true)
    case "$shown,$status" in
    0,0) went_on=$((went_on + 1)) ;;
    1,1)
        grep -qF 'MSGBOX_OnInit L"tajnovka: out of memory"' "$game_log" \
            || fail "after $allowed allocations: the box did not say out of memory"
        boxes=$((boxes + 1))
        ;;
    *) fail "after $allowed allocations: $shown boxes and exit code $status" ;;
    esac
    echo "after $allowed allocations: $shown box, exit code $status"
    [ "$went_on" -eq 0 ] || break
done
[ "$boxes" -gt 0 ] || fail "memory never ran out where it shows"
[ "$went_on" -gt 0 ] || fail "the game never went on: the click needs more allocations than the test allows"
echo "ok: $boxes times a box and exit code 1, $went_on times the game went on, no crash"
