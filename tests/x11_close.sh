#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game closed the way a window manager closes it, at several moments
# of a game: each time it ends with exit code 0, leaves no process of its own
# behind and writes no file (it runs with a fresh home, XDG and temporary
# directories, which must stay empty).
# Usage: x11_close.sh GAME XCLOSE
set -euo pipefail
# An X server and a session bus of its own: without a bus, the game would
# start one (dbus-launch) that outlives it.
[ -n "${IN_XVFB:-}" ] || IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
game=$1
xclose=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Client points of the window, which maps at 185,38 and has no frame here.
click() { xdotool mousemove --sync $((185 + $1)) $((38 + $2)) click 1; }

# What the player does before closing.
play() {
    case $1 in
    at-once) ;;
    during-play)
        click 57 83
        click 113 60
        click 260 22
        xdotool type Tropk
        click 357 20
        ;;
    after-win)
        click 281 435
        click 260 22
        xdotool type Tropka
        xdotool key Tab space
        ;;
    esac
}

for moment in at-once during-play after-win; do
    home=$scratch/$moment
    mkdir -p "$home"/{config,cache,data,state,runtime,tmp}
    chmod 700 "$home/runtime"
    # Its own session, so that whatever it might leave running can be found.
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/runtime TMPDIR=$home/tmp \
        setsid "$game" &
    pid=$!

    if [ "$moment" = at-once ]; then
        # As soon as the window exists, before it is shown if the race allows.
        for _ in $(seq 1000); do "$xclose" Tajnovka 2>/dev/null && break; sleep 0.01; done
    else
        xdotool search --sync --onlyvisible --name '^Tajnovka$' >/dev/null
        play "$moment"
        "$xclose" Tajnovka
    fi

    status=0
    timeout 20 tail --pid="$pid" -f /dev/null || { echo "FAIL ($moment): still running after the close"; kill "$pid"; exit 1; }
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL ($moment): exit code $status"; exit 1; }
    left=$(pgrep -s "$pid" || true)
    [ -z "$left" ] || { echo "FAIL ($moment): left running: $(ps -o pid=,args= -p "$left")"; exit 1; }
    written=$(find "$home" -mindepth 2)
    [ -z "$written" ] || { echo "FAIL ($moment): wrote $written"; exit 1; }
    echo "x11 close $moment: exit code 0, nothing left running, nothing written"
done
