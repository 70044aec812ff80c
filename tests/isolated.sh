#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command apart from whatever the machine has: on an X server of its own
# (Xvfb, 1024x768x24, on a free display), inside a private session bus
# (dbus-run-session), with a fresh scratch root that holds an empty HOME,
# XDG_RUNTIME_DIR (mode 0700), XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME,
# XDG_STATE_HOME and TMPDIR, exported under those names, and the root itself as
# ISOLATED_ROOT. On exit it ends every process started under it and removes the
# root; its exit status is the command's. A missing tool makes it exit with 77,
# the suite's skip code, naming the Debian package to install.
# Usage: tests/isolated.sh CMD [ARGS...]
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require Xvfb xvfb
require dbus-run-session dbus-daemon

root=$(mktemp -d)
xvfb=

# Every process started under the root carries ISOLATED_ROOT from the
# environment it started with: the command and what it started, the bus and
# the services it activated, also when they were reparented or left their
# session. This shell's own environment never had it.
started() { processes_with "ISOLATED_ROOT=$root"; }

cleanup() {
    local pids
    pids=$(started)
    if [ -n "$pids" ]; then
        # shellcheck disable=SC2086 # one word per process
        kill -TERM $pids 2>/dev/null || true
        for _ in $(seq 50); do
            pids=$(started)
            [ -n "$pids" ] || break
            sleep 0.1
        done
        # shellcheck disable=SC2086
        [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
    fi
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Xvfb picks a free display itself and writes its number once it takes
# connections. Left to itself it resets whenever its last client leaves, and a
# client that connects just then may be refused: with the game started again
# and again, a test saw "could not connect to display" once in thirty runs.
: >"$root/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$root/display" 2>"$root/xvfb.log" &
xvfb=$!
display=
for _ in $(seq 200); do
    # read succeeds only on the whole line, newline included.
    read -r display <"$root/display" && break
    display=
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
[ -n "$display" ] || { echo "FAIL: Xvfb did not start within 10 s:"; cat "$root/xvfb.log"; exit 1; }
DISPLAY=:$display

mkdir -m 700 "$root"/{home,runtime,config,cache,data,state,tmp}
export DISPLAY ISOLATED_ROOT=$root HOME=$root/home XDG_RUNTIME_DIR=$root/runtime \
    XDG_CONFIG_HOME=$root/config XDG_CACHE_HOME=$root/cache XDG_DATA_HOME=$root/data \
    XDG_STATE_HOME=$root/state TMPDIR=$root/tmp
# Nothing of the desktop the command may have been started from.
unset WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER

# In the background, so that a TERM from ctest's timeout reaches the trap at once.
dbus-run-session -- "$@" &
status=0
wait $! || status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$xvfb" 2>/dev/null || echo "isolated.sh: Xvfb on $DISPLAY ended before the command did"
    [ ! -s "$root/xvfb.log" ] || { echo "isolated.sh: Xvfb said:"; cat "$root/xvfb.log"; }
fi
exit "$status"
