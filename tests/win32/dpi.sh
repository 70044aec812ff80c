#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine on screens of 120 and 144 DPI: the window
# scales itself, as its manifest tells Windows, and the core stays in the
# layout's 96-DPI pixels. For each DPI: the client area is the layout's scaled
# (593 x 477 at 96), a tile's MSAA location is its layout rectangle scaled, a
# click at its scaled centre uncovers that tile and no other, and the part of
# the picture it shows has the mean colour of the same part at 96 DPI. Run
# under tests/isolated.sh.
# Usage: dpi.sh EXE MSAA_EXE PICTURE_JPG WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
PICTURE=$3
"$here/wineprefix.sh" "$4"
# The build's prefix is every Windows test's: this one plays in a copy of its
# own (a few seconds), which goes with the test's scratch root however it ends,
# so no other test ever sees its DPI.
WINEPREFIX=$TMPDIR/wineprefix
cp -a "$4" "$WINEPREFIX"
source "$here/winelib.sh"
source "$here/screenlib.sh"

set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null; }

# Políčko 2, 3 in the layout's pixels, and the inside of it whose colours are
# compared, clear of the edges where neighbours overlap and scaling blends.
tile=(224 128 115 87)
inset=8
near() { [ "$1" -ge $(($2 - $3)) ] && [ "$1" -le $(($2 + $3)) ]; }
# scaled N: layout pixels at $dpi, rounded as the game rounds them.
scaled() { echo $((($1 * dpi + 48) / 96)); }

for case in "120 741 596" "144 890 716"; do
    read -r dpi want_w want_h <<<"$case"
    set_dpi "$dpi"
    start_game "$exe"
    client_origin
    near "$client_w" "$want_w" 1 && near "$client_h" "$want_h" 1 \
        || fail "$dpi DPI: client area ${client_w}x$client_h, not ${want_w}x$want_h"
    echo "ok: $dpi DPI: client area ${client_w}x$client_h"

    left=$(scaled "${tile[0]}") top=$(scaled "${tile[1]}")
    right=$(scaled $((tile[0] + tile[2]))) bottom=$(scaled $((tile[1] + tile[3])))
    location="$((client_x + left)),$((client_y + top)),$((right - left)),$((bottom - top))"
    wait_for "role=43\(push button\) name=\"Políčko 2, 3\" .* location=$location\$" msaa tree "$GAME_TITLE" >/dev/null
    click $(((left + right) / 2)) $(((top + bottom) / 2))
    wait_for 'role=40\(graphic\) name="Políčko 2, 3" ' msaa tree "$GAME_TITLE" >/dev/null
    # One tile: the picture has that part and no other.
    parts=$(msaa tree "$GAME_TITLE" | grep -c '^    5\.' || true)
    [ "$parts" = 1 ] || fail "$dpi DPI: $parts parts of the picture uncovered by one click"
    echo "ok: $dpi DPI: the click at the scaled centre uncovered Políčko 2, 3 at $location"

    # The picture lies at (-40, 40) in the layout.
    want=$(python3 "$here/screen.py" "$TMPDIR/picture.ppm" --mean \
        "$((tile[0] + inset + 40)),$((tile[1] + inset - 40)),$((tile[2] - 2 * inset)),$((tile[3] - 2 * inset))")
    inner_left=$(scaled $((tile[0] + inset))) inner_top=$(scaled $((tile[1] + inset)))
    inner_right=$(scaled $((tile[0] + tile[2] - inset))) inner_bottom=$(scaled $((tile[1] + tile[3] - inset)))
    deadline=$((SECONDS + WAIT_SECONDS))
    while :; do
        got=$(screen --mean "$inner_left,$inner_top,$((inner_right - inner_left)),$((inner_bottom - inner_top))")
        read -r gr gg gb <<<"$got"
        read -r wr wg wb <<<"$want"
        near "$gr" "$wr" 6 && near "$gg" "$wg" 6 && near "$gb" "$wb" 6 && break
        [ "$SECONDS" -lt "$deadline" ] || fail "$dpi DPI: the tile shows a mean colour of $got, the picture there $want"
        sleep 0.2
    done
    echo "ok: $dpi DPI: the part shows the picture's mean colour there ($got against $want)"

    status=0
    close_game || status=$?
    grep -q "Unhandled" "$game_log" && fail "the game crashed"
    [ "$status" -eq 0 ] || fail "$dpi DPI: the game ended with $status after WM_CLOSE"
done
