#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game closed the way a window manager closes it, at several moments
# of a game, and its window destroyed from outside (XDestroyWindow, as some
# window-manager and session tools do): each time it ends with exit code 0,
# leaves no process of its own behind and writes no file.
# Usage: tests/isolated.sh tests/x11_close.sh GAME XCLOSE
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require xdotool xdotool
game=$1
xclose=$2
scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Client points of the window, which maps at 185,38 and has no frame here.
click() { xdotool mousemove --sync $((185 + $1)) $((38 + $2)) click 1; }

# What the player does before closing.
play() {
    case $1 in
    at-once) ;;
    during-play*)
        click 57 83
        click 113 60
        click 260 22
        xdotool type Tropk
        click 357 20
        ;;
    after-win*)
        click 281 435
        click 260 22
        xdotool type Tropka
        xdotool key Tab space
        ;;
    esac
}

fail() {
    echo "FAIL ($moment): $1"
    exit 1
}

# Fails when the game ended before the close, with its exit code.
still_running() {
    kill -0 "$pid" 2>/dev/null && return
    local status=0
    wait "$pid" || status=$?
    pid=
    fail "the game ended with exit code $status before it was closed"
}

# How the window goes: closed by the window manager, or destroyed outright.
end() {
    case $1 in
    *-destroyed) xdotool search --name '^Tajnovka$' windowclose ;;
    *) "$xclose" Tajnovka ;;
    esac
}

for moment in at-once during-play after-win during-play-destroyed after-win-destroyed; do
    # The bus and the accessibility services it starts were given the isolated
    # root's directories; the game gets a home, XDG and temporary directories
    # that only it and what it starts know of, so whatever shows up in them
    # was written by the game, and a process that started with this HOME was
    # started by it, wherever it went since.
    home=$scratch/$moment
    mkdir -p "$home"/{config,cache,data,state,runtime,tmp}
    chmod 700 "$home/runtime"
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/runtime TMPDIR=$home/tmp \
        "$game" &
    pid=$!

    if [ "$moment" = at-once ]; then
        # As soon as the window exists, before it is shown if the race allows.
        closed=
        for _ in $(seq 1000); do
            still_running
            "$xclose" Tajnovka 2>/dev/null && closed=1 && break
            sleep 0.01
        done
        [ -n "$closed" ] || fail "no window titled Tajnovka to close within 10 s"
    else
        shown=
        for _ in $(seq 200); do
            still_running
            xdotool search --onlyvisible --name '^Tajnovka$' >/dev/null && shown=1 && break
            sleep 0.1
        done
        [ -n "$shown" ] || fail "no window titled Tajnovka shown within 20 s"
        play "$moment"
        end "$moment"
    fi

    timeout 20 tail --pid="$pid" -f /dev/null || fail "still running 20 s after the window went"
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit code $status after the window went"
    left=$(processes_with "HOME=$home")
    [ -z "$left" ] || fail "left running: $(ps -o pid=,ppid=,sid=,args= -p "$(echo $left | tr ' ' ,)")"
    written=$(find "$home" -mindepth 2)
    [ -z "$written" ] || fail "wrote $written"
    echo "x11 close $moment: exit code 0, nothing left running, nothing written"
done
