#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under a limit on its address space (ulimit -v), as sandboxes
# and CI runners set one. First the least limit, in steps of 8 MB, under which
# a minimal Qt window showing a line of text and the same picture shows and
# closes; under that limit and one step more the game shows, plays to a win
# and closes with exit code 0. Under each of the three steps below it, and
# under a limit too small to load the libraries, the game either runs just as
# well or ends by itself with a message and a non-zero exit code: never a
# crash signal, never a hang.
# Usage: tests/isolated.sh tests/x11_memory.sh GAME TEXT_PICTURE_WINDOW XCLOSE
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require xdotool xdotool
require xwininfo x11-utils
game=$1
reference=$2
xclose=$3
scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $1"
    exit 1
}

# start MB PROGRAM: PROGRAM in the background under a limit of MB megabytes,
# its output in $scratch/out.
start() {
    (
        ulimit -v $(($1 * 1024))
        exec "$2"
    ) >"$scratch/out" 2>&1 &
    pid=$!
}

# shows TITLE: waits until the window of that title is viewable (0), the
# program ended (1; its exit status is then in $status) or Qt could not start
# a thread, for which it would wait for ever (2).
shows() {
    for _ in $(seq 200); do
        grep -q 'Thread creation error' "$scratch/out" && return 2
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            pid=
            return 1
        fi
        xwininfo -name "$1" 2>/dev/null | grep -q 'Map State: IsViewable$' && return 0
        sleep 0.1
    done
    fail "under $limit MB: neither a window titled $1 nor an end within 20 s:"$'\n'"$(cat "$scratch/out")"
}

# closes TITLE: closes the window as a window manager does; the exit status
# is then in $status. A program still running 20 s later is ended (1).
closes() {
    "$xclose" "$1"
    if ! timeout 20 tail --pid="$pid" -f /dev/null; then
        kill -KILL "$pid"
        wait "$pid" || true
        pid=
        return 1
    fi
    status=0
    wait "$pid" || status=$?
    pid=
}

# closes_cleanly TITLE: closes the window; it must end with exit code 0.
closes_cleanly() {
    closes "$1" || fail "under $limit MB: $1 still running 20 s after the close"
    [ "$status" -eq 0 ] || fail "under $limit MB: exit code $status after the close:"$'\n'"$(cat "$scratch/out")"
}

# Client points of the game's window, which maps at 185,38 and has no frame here.
click() { xdotool mousemove --sync $((185 + $1)) $((38 + $2)) click 1; }

found=
for limit in $(seq 64 8 512); do
    start "$limit" "$reference"
    shown=0
    shows "Text and picture" || shown=$?
    if [ "$shown" -eq 0 ]; then
        # Just above the least limit Qt may show the window and then hang.
        closes "Text and picture" && [ "$status" -eq 0 ] && found=$limit && break
    elif [ "$shown" -eq 2 ]; then
        kill -KILL "$pid"
        wait "$pid" || true
        pid=
    fi
done
[ -n "$found" ] || fail "the text-and-picture window did not run under any limit up to 512 MB"
echo "x11 memory: a window with text and the picture runs from $found MB"

for limit in "$found" $((found + 8)); do
    start "$limit" "$game"
    shows Tajnovka || fail "under $limit MB the game ended with $status before it showed:"$'\n'"$(cat "$scratch/out")"
    click 57 83
    click 281 435
    click 260 22
    xdotool type Tropka
    xdotool key Tab space
    closes_cleanly Tajnovka
    echo "x11 memory: under $limit MB the game played to a win and closed with exit code 0"
done

for limit in $((found - 8)) $((found - 16)) $((found - 24)) 24; do
    start "$limit" "$game"
    shown=0
    shows Tajnovka || shown=$?
    if [ "$shown" -eq 2 ]; then
        timeout 20 tail --pid="$pid" -f /dev/null \
            || fail "under $limit MB Qt could not start a thread, and the game still runs 20 s later"
        status=0
        wait "$pid" || status=$?
        pid=
    elif [ "$shown" -eq 0 ]; then
        # Shown, it may still find no memory for its pixels and end by itself.
        closes Tajnovka 2>/dev/null || fail "under $limit MB: Tajnovka still running 20 s after the close"
        if [ "$status" -eq 0 ]; then
            echo "x11 memory: under $limit MB the game ran and closed with exit code 0"
            continue
        fi
    fi
    message=$(cat "$scratch/out")
    [ "$status" -ne 0 ] || fail "under $limit MB the game ended with exit code 0 before it showed"
    [ "$status" -lt 128 ] || fail "under $limit MB the game was ended by signal $((status - 128)):"$'\n'"$message"
    [ -n "$message" ] || fail "under $limit MB the game ended with exit code $status and said nothing"
    echo "x11 memory: under $limit MB the game ended with exit code $status: $(tail -n 1 <<<"$message")"
done
