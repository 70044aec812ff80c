#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a real X server: whatever the command line says (Qt's own
# options included), it maps at its designed place and size under its title,
# hands the window manager its 32x32 icon, and closing it ends it with exit
# code 0.
# Usage: tests/isolated.sh tests/x11_smoke.sh GAME XCLOSE
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require xwininfo x11-utils
require xprop x11-utils
game=$1
xclose=$2

"$game" -reverse -style windows -geometry 200x100+0+0 -title Jiny --help &
pid=$!
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
fail() {
    echo "FAIL: $1"
    exit 1
}

# The window exists before it is mapped: wait until the server shows it.
info=
for _ in $(seq 200); do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        pid=
        fail "the game ended with exit code $status before its window showed"
    fi
    info=$(xwininfo -name Tajnovka 2>/dev/null) || info=
    grep -q 'Map State: IsViewable$' <<<"$info" && break
    sleep 0.1
done
[ -n "$info" ] || fail "no window titled Tajnovka within 20 s"

expect() {
    grep -q "$1: *$2\$" <<<"$info" || fail "$1 is not $2 (20 s after the start):"$'\n'"$info"
}
expect "Map State" IsViewable
expect "Absolute upper-left X" 185
expect "Absolute upper-left Y" 38
expect "Width" 593
expect "Height" 477

# The icon follows the first frame.
icon=
for _ in $(seq 100); do
    icon=$(xprop -name Tajnovka _NET_WM_ICON 2>/dev/null) && grep -q "Icon (32 x 32)" <<<"$icon" && break
    sleep 0.1
done
grep -q "Icon (32 x 32)" <<<"$icon" || fail "no 32x32 icon for the window manager within 10 s"

"$xclose" Tajnovka
timeout 20 tail --pid="$pid" -f /dev/null || fail "still running 20 s after the close"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit code $status after the close"
echo "x11 smoke: window mapped at 185,38 593x477 with its 32x32 icon, closed with exit code 0"
