#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as if on a machine of its own: a fresh X display, a private
# session bus, and an empty home, runtime, config, cache, data, state and
# temporary folder under one scratch root (ISOLATED_ROOT). Everything is
# removed and every process it started is ended on exit. Returns the command's
# status, or 77 (skip) when a tool is missing.
# Usage: isolated.sh CMD ARGS...
set -euo pipefail

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is missing (Debian package $2)"; exit 77; }
}
need Xvfb xvfb
need dbus-run-session dbus-daemon

root=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$root"
}
trap cleanup EXIT

export ISOLATED_ROOT=$root
export HOME=$root/home XDG_RUNTIME_DIR=$root/runtime XDG_CONFIG_HOME=$root/config \
    XDG_CACHE_HOME=$root/cache XDG_DATA_HOME=$root/data XDG_STATE_HOME=$root/state TMPDIR=$root/tmp
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$TMPDIR"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/display" 2>"$root/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$root/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$root/xvfb.log"; exit 1; }
    sleep 0.1
done
[ -s "$root/display" ] || { echo "FAIL: Xvfb never opened a display"; exit 1; }
export DISPLAY=:$(head -n1 "$root/display")

status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
