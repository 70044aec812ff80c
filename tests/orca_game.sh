#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game with keys only, no mouse, while Debian's own screen reader
# listens: Orca must say the question and how to reach the board, each cell as
# the keys reach it, what a tile uncovered with the points, what an uncovered
# cell shows, the points after a wrong guess, and the win message. Orca's debug
# file logs every utterance as a SPEECH OUTPUT line, also with speech turned
# off, so no synthesizer is needed (nor started: speech-dispatcher's autospawn
# can hang without a sound card). Runs inside tests/isolated.sh (its own
# display and buses).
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

# said: how many utterances Orca has made so far.
said() {
    grep -cF "SPEECH OUTPUT: '" "$log" || true
}

# heard_since N TEXT: one of Orca's utterances after its first N holds TEXT.
heard_since() {
    grep -F "SPEECH OUTPUT: '" "$log" | tail -n "+$(($1 + 1))" | grep -qF "$2"
}

# step WHAT TEXT KEY...: presses the keys and waits until Orca says TEXT.
step() {
    local what=$1 text=$2 before
    shift 2
    before=$(said)
    xdotool key --delay 100 "$@"
    wait_for "$what" heard_since "$before" "$text"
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
wait_for "the question was not said" heard_since 0 "Co je na obrázku?"
wait_for "the way to the board was not said" heard_since 0 "F6: políčka obrázku"

step "F6 did not say the first cell" "Políčko 1, 1" F6
step "Space did not say the part and the points" "Červená vlaječka s písmenem V. Máte 24 bodů." space
step "an arrow did not say the next cell" "Políčko 1, 2" Right
# Back on the uncovered cell: its name, and what it shows on its own.
before=$(said)
step "the uncovered cell was not named" "Políčko 1, 1" Left
wait_for "the uncovered cell did not say what it shows" heard_since "$before" \
    "SPEECH OUTPUT: 'Červená vlaječka s písmenem V.'"
step "F6 did not say the question again" "Co je na obrázku?" F6

# A wrong guess, sent with the button; then the answer in its place. While
# a screen reader listens, Qt holds each key until the reader has seen it, and
# a key that comes meanwhile still goes where the focus was when it came: so
# after a key that moves the focus, the next waits till Orca says where it is.
xdotool type x
step "Tab did not reach the button" "Ou Gey" Tab
step "no points after a wrong guess" "Špatně. Máte 22 bodů" space
step "Shift+Tab did not go back to the entry" "Co je na obrázku?" shift+Tab
xdotool key ctrl+a
xdotool type Tropka
step "Tab did not reach the button" "Ou Gey" Tab
step "no win message" "Výborně. Je to Tropka! Máte 22 bodů!" space

grep -o "SPEECH OUTPUT: '[^']*'" "$log"
echo "orca game: keys alone, and Orca said the question, the cells, the uncovered part, the points and the win"
