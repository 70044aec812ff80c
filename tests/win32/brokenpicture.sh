#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build with a picture cut off after 400 bytes, under Wine: it
# says "JPEG error #" and libjpeg's code in a message box titled Tajnovka,
# once, and the window goes on working beside the box: a tile clicked is
# uncovered onto the window's colour. Closing ends the game with 0. What the
# box says is read from Wine's own trace of message boxes. Run under
# tests/isolated.sh.
# Usage: brokenpicture.sh EXE MSAA_EXE WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
WINEPREFIX=$3
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"
PICTURE=$here/../../resources/picture/tropka.jpg
source "$here/screenlib.sh"
export WINEDEBUG=-all,+msgbox

start_game "$exe"
# The box has the window's title: the window is the one of the layout's size.
deadline=$((SECONDS + WAIT_SECONDS))
window=
while [ -z "$window" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no game window within $WAIT_SECONDS s"
    sleep 0.2
    for id in $(xdotool search --onlyvisible --name '^Tajnovka$' 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$id")
        grep -qx 'WIDTH=593' <<<"$geometry" && grep -qx 'HEIGHT=477' <<<"$geometry" && window=$id
    done
done
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
client_x=$X client_y=$Y
wait_for 'MSGBOX_OnInit' cat "$game_log"
[ "$(xdotool search --onlyvisible --name '^Tajnovka$' | wc -l)" -eq 2 ] \
    || fail "not one box titled Tajnovka beside the window"

# Beside the box, a tile is uncovered onto the window's colour, which the
# line between the first two rows shows too.
background=$(screen 300,127)
[ "$background" != "$green" ] || fail "the line between the rows is green"
xdotool mousemove --sync $((client_x + 60)) $((client_y + 80)) click 1
expect_pixel "Label3 uncovered onto the window's colour" 60 80 "$background"
grep -F 'MSGBOX_OnInit L"JPEG error #' "$game_log"
[ "$(grep -c MSGBOX_OnInit "$game_log")" -eq 1 ] || fail "not one message box"

# WM_CLOSE to whichever comes first, the box or the window, until the game
# has ended.
status=0
deadline=$((SECONDS + WAIT_SECONDS))
while kill -0 "$game_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { kill "$game_pid"; fail "the game still runs after WM_CLOSE"; }
    msaa close "$GAME_TITLE" >/dev/null 2>&1 || true
    sleep 0.2
done
wait "$game_pid" || status=$?
grep -q "Unhandled" "$game_log" && fail "the game crashed"
[ "$status" -eq 0 ] || fail "the game ended with $status"
echo "ok: one box said JPEG error, the window went on, and the game ended with 0"
