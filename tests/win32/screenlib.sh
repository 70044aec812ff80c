# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after winelib.sh by the tests that judge the game's window by what
# the screen shows, in client coordinates of the window client_origin found.
# Set PICTURE to the game's JPEG before sourcing.
require xwd x11-apps
require djpeg libjpeg-turbo-progs
require python3 python3
: "${PICTURE:?set PICTURE to the path of the JPEG the game shows}"
screenlib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
djpeg -pnm "$PICTURE" >"$TMPDIR/picture.ppm"

# fail WHY: ends the test with what the game said.
fail() {
    echo "FAIL: $*"
    echo "The game said:"
    cat "$game_log"
    exit 1
}

# screen ARGS...: screen.py on a fresh screenshot, every X,Y in the arguments
# taken in client coordinates.
screen() {
    local shot=$TMPDIR/shot.xwd args=() arg
    xwd -root -silent >"$shot"
    for arg in "$@"; do
        if [[ $arg =~ ^(-?[0-9]+),(-?[0-9]+)(.*)$ ]]; then
            arg=$((client_x + BASH_REMATCH[1])),$((client_y + BASH_REMATCH[2]))${BASH_REMATCH[3]}
        fi
        args+=("$arg")
    done
    python3 "$screenlib_dir/screen.py" "$shot" "${args[@]}"
}

# picture_at X Y: the picture's pixel that the client point shows, the image
# lying at (-40, 40) as the layout has it.
picture_at() { python3 "$screenlib_dir/screen.py" "$TMPDIR/picture.ppm" "$(($1 + 40)),$(($2 - 40))"; }

# expect_pixel WHAT X Y "R G B": waits until the window shows that colour there.
expect_pixel() {
    local what=$1 x=$2 y=$3 want=$4 got deadline=$((SECONDS + WAIT_SECONDS))
    while got=$(screen "$x,$y") && [ "$got" != "$want" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what: $got at $x,$y, not $want"
        sleep 0.2
    done
    echo "ok: $what ($want at $x,$y)"
}

green="0 128 0"
black="0 0 0"
white="255 255 255"
