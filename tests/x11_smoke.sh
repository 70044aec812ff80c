#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a real X server: whatever the command line says (Qt's own
# options included), it maps at its designed place and size under its title,
# hands the window manager its 32x32 icon, and closing it ends it with exit
# code 0.
# Usage: x11_smoke.sh GAME XCLOSE
set -euo pipefail
# An X server and a session bus of its own: without a bus, the game would
# start one (dbus-launch) that outlives it.
[ -n "${IN_XVFB:-}" ] || IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"

game=$1
xclose=$2
"$game" -reverse -style windows -geometry 200x100+0+0 -title Jiny --help &
pid=$!

info=
for _ in $(seq 100); do
    info=$(xwininfo -name Tajnovka 2>/dev/null) && break
    sleep 0.1
done
[ -n "$info" ] || { echo "FAIL: no window titled Tajnovka"; kill "$pid"; exit 1; }

expect() {
    grep -q "$1: *$2\$" <<<"$info" || { echo "FAIL: $1 is not $2"; echo "$info"; kill "$pid"; exit 1; }
}
expect "Absolute upper-left X" 185
expect "Absolute upper-left Y" 38
expect "Width" 593
expect "Height" 477
expect "Map State" IsViewable

# The icon follows the first frame.
icon=
for _ in $(seq 100); do
    icon=$(xprop -name Tajnovka _NET_WM_ICON 2>/dev/null) && grep -q "Icon (32 x 32)" <<<"$icon" && break
    sleep 0.1
done
grep -q "Icon (32 x 32)" <<<"$icon" || { echo "FAIL: no 32x32 icon for the window manager"; kill "$pid"; exit 1; }

"$xclose" Tajnovka
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status"; exit 1; }
echo "x11 smoke: window mapped at 185,38 593x477 with its 32x32 icon, closed with exit code 0"
