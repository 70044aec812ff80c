#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game of the Windows build under Wine, played as a person would, with
# the mouse and the keyboard through the X server, and judged by what the
# screen shows: the client area's size, the picture under uncovered tiles pixel
# for pixel as djpeg decodes it, the points line changing where a tile or a
# guess costs and staying where it is free, Czech letters typed into the entry
# reaching the rules (only the exact answer wins), Enter in the entry doing
# nothing, the win panel over the board, and a clean exit when the window is
# closed. Texts are judged here by what they make happen; access.sh reads
# them as a screen reader does. Run under tests/isolated.sh.
# Usage: game.sh EXE MSAA_EXE PICTURE_JPG WINEPREFIX
# The prefix is the build's, shared by the Windows tests one at a time (a
# prefix is some 700 MB); this test's Wine processes end with its display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
PICTURE=$3
WINEPREFIX=$4
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"
source "$here/screenlib.sh"

# Label2, the points line, and Label28, the win message, as the layout has them.
points=416,8,170,20
message=0,240,593,33

start_game "$exe"
client_origin
[ "$client_w" = 593 ] && [ "$client_h" = 477 ] || fail "client area ${client_w}x$client_h, not 593x477"
echo "ok: client area 593x477 at $client_x,$client_y"

# Tiles are green, and the one-pixel lines between their rows show the picture.
expect_pixel "Label26 covered" 281 435 "$green"
expect_pixel "the line below the first row of tiles" 300 127 "$(picture_at 300 127)"
expect_pixel "the entry's sky blue" 310 30 "166 202 240"

# A paid tile, the one that shows one point fewer, and the free one: each
# uncovers its part of the picture; only the free one leaves the points alone.
before=$(screen --digest "$points")
click 60 80 # Label3
expect_pixel "Label3 uncovered" 60 80 "$(picture_at 60 80)"
after=$(screen --digest "$points")
[ "$after" != "$before" ] || fail "the points line stayed as it was after a paid tile"
click 281 435 # Label26
expect_pixel "Label26 uncovered" 281 435 "$(picture_at 281 435)"
expect_pixel "Label26's neighbour still covered" 170 435 "$green"
before=$(screen --digest "$points")
click 57 259 # Label14
expect_pixel "Label14 uncovered" 57 259 "$(picture_at 57 259)"
[ "$(screen --digest "$points")" = "$before" ] || fail "the free tile changed the points line"
echo "ok: a paid tile and Label26 change the points line, Label14 does not"

# A wrong guess, pressed with the mouse, costs a point and wins nothing.
click 250 20
type_text "Žbonk"
before=$(screen --digest "$points")
click 357 20
deadline=$((SECONDS + WAIT_SECONDS))
while [ "$(screen --digest "$points")" = "$before" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the points line stayed as it was after a wrong guess"
    sleep 0.2
done
expect_pixel "no win panel after a wrong guess" 0 300 "$(picture_at 0 300)"
echo "ok: a wrong guess changes the points line"

# The right one: Enter in the entry presses nothing; Tab and Enter on the
# button do. Input is handled in order, so by the time the tile clicked after
# Enter is uncovered, whatever Enter did is on the screen.
click 250 20
keys ctrl+a
type_text "Žbonek"
keys Return
click 57 170 # Label9
expect_pixel "Label9 uncovered" 57 170 "$(picture_at 57 170)"
expect_pixel "no win panel after Enter in the entry" 0 300 "$(picture_at 0 300)"
before=$(screen --digest "$points")
keys Tab Return
expect_pixel "the win panel's outline" 0 300 "$black"
expect_pixel "the win panel's top" 300 40 "$black"
# The panel covers the board, the message stands on it in dark red.
screen --colours "$message" | grep -qx "128 0 0" || fail "no dark red win message in $message"
[ "$(screen --digest "$points")" = "$before" ] || fail "the right guess changed the points line"
echo "ok: the right guess shows the win panel and message"

status=0
close_game || status=$?
grep -q "Unhandled" "$game_log" && fail "the game crashed"
[ "$status" -eq 0 ] || fail "the game ended with $status after WM_CLOSE"
echo "ok: the game ended with 0 after WM_CLOSE"
