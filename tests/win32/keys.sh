#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game of the Windows build under Wine with the keyboard alone, judged by
# what the screen shows: F6 from the entry brings the board's dashed mark to
# the first cell, the arrows, Home and End move it, Space and Enter uncover
# the cell's part of the picture, Tab and Escape leave for the entry and
# Shift+Tab for the button, F6 comes back to the cell left last, and the board
# is never a tab stop of its own. Run under tests/isolated.sh.
# Usage: keys.sh EXE MSAA_EXE PICTURE_JPG WINEPREFIX (as game.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
PICTURE=$3
WINEPREFIX=$4
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"
source "$here/screenlib.sh"

# expect_mark CELL LEFT TOP: the mark just inside the cell's tile at LEFT, TOP:
# its dashes start black in its corner and turn white three pixels on.
expect_mark() {
    expect_pixel "the mark on $1, black" $(($2 + 4)) $(($3 + 4)) "$black"
    expect_pixel "the mark on $1, white" $(($2 + 7)) $(($3 + 4)) "$white"
}

start_game "$exe"
client_origin

keys F6
expect_mark "cell 1, 1" 0 40
keys Right Right Down
expect_mark "cell 2, 3" 224 128
expect_pixel "no mark left on cell 1, 1" 7 44 "$green"
keys space
expect_pixel "cell 2, 3 uncovered by Space" 281 170 "$(picture_at 281 170)"
expect_mark "cell 2, 3 uncovered" 224 128

keys Tab
expect_pixel "no mark once Tab left the board" 231 132 "$(picture_at 231 132)"
keys F6
expect_mark "cell 2, 3 again" 224 128
keys End
# The last column runs past the client area; the mark stays inside it.
expect_mark "cell 2, 5" 448 128
keys Return
expect_pixel "cell 2, 5 uncovered by Enter" 520 170 "$(picture_at 520 170)"
keys Home
expect_mark "cell 2, 1" 0 128
keys Up
expect_mark "cell 1, 1 again" 0 40
keys Escape
expect_pixel "no mark once Escape left the board" 7 44 "$green"

# Escape went to the entry, and Tab twice comes back to it past the button
# alone; Shift+Tab from the board goes to the button, and Space there presses
# it: the answer typed wins.
keys Tab Tab
type_text "Tropka"
keys F6
expect_mark "cell 1, 1 from the entry" 0 40
keys shift+Tab
expect_pixel "no mark once Shift+Tab left the board" 7 44 "$green"
keys space
expect_pixel "the win panel's outline" 0 300 "$black"

status=0
close_game || status=$?
grep -q "Unhandled" "$game_log" && fail "the game crashed"
[ "$status" -eq 0 ] || fail "the game ended with $status after WM_CLOSE"
echo "ok: the game ended with 0 after WM_CLOSE"
