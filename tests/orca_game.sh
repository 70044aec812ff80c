#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A short game played with the mouse and keys while Debian's own screen reader
# listens: Orca must say the question, the points after a tile and after a
# wrong guess, what the tile uncovered, and the win message. Orca's debug file
# logs every utterance as a SPEECH OUTPUT line, also with speech turned off,
# so no synthesizer is needed (nor started: speech-dispatcher's autospawn can
# hang without a sound card). Runs inside tests/isolated.sh (its own display
# and buses).
#
# Orca writes its debug file through Python's buffer, which holds the last
# lines back until 8 KiB more follow. Written to a terminal, the file is
# line-buffered, so Orca runs under script(1), which gives it one and copies
# every line to the log as it comes.
# Usage: orca_game.sh GAME
set -euo pipefail

source "$(dirname "$0")/testlib.sh"
require orca orca
require xdotool xdotool
require gsettings libglib2.0-bin
require script bsdutils
# The session bus starts the accessibility bus from this service file.
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] \
    || { echo "SKIP: the accessibility bus is missing: install the Debian package at-spi2-core"; exit 77; }

game=$1
log=$ISOLATED_ROOT/orca.log
export LANG=C.UTF-8
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        pkill -P "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# wait_for WHAT COMMAND...: retries the command for up to a minute.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "FAIL: $what"
    echo "What Orca said:"
    grep -o "SPEECH OUTPUT: '[^']*'" "$log" || true
    exit 1
}

# heard TEXT: Orca has said TEXT (as part of one utterance).
heard() {
    grep -F "SPEECH OUTPUT: '" "$log" | grep -qF "$1"
}

# What a desktop session does when the user turns the screen reader on; the
# setting goes to this session's own dconf.
gsettings set org.gnome.desktop.interface toolkit-accessibility true
script --quiet --flush --command \
    "orca --replace --disable speech --user-prefs '$ISOLATED_ROOT/orca' --debug-file /dev/stdout" \
    "$log" >/dev/null </dev/null &
pids+=($!)
wait_for "Orca never started" grep -q "ORCA: Starting registry" "$log"

"$game" &
pids+=($!)
wait_for "no window titled Tajnovka" xdotool search --name '^Tajnovka$'
window=$(xdotool search --name '^Tajnovka$' | head -n1)
# No window manager here: give the window the focus as one would.
xdotool windowfocus "$window"
wait_for "the question was not said" heard "Co je na obrázku?"

# Row 1, column 1 with the mouse. From then on only keys: Orca sees each key
# before the game does, so a click could overtake the keys typed before it.
xdotool mousemove --window "$window" 50 80 click 1
wait_for "no points or description after a tile" heard "Červená vlaječka s písmenem V. Máte 24 bodů."

# A wrong guess, sent with the button; then the answer in its place.
xdotool type x
xdotool key Tab space
wait_for "no points after a wrong guess" heard "Špatně. Máte 22 bodů"
xdotool key shift+Tab ctrl+a
xdotool type Tropka
xdotool key Tab space
wait_for "no win message" heard "Výborně. Je to Tropka! Máte 22 bodů!"

grep -o "SPEECH OUTPUT: '[^']*'" "$log"
echo "orca game: Orca said the question, the points, the uncovered part and the win"
