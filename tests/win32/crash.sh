#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build whose first allocation after a click writes through a null
# pointer, under Wine: a crash must say so, to a player and to every test, by
# an exit code that is not 0 and one line on standard error with the fault's
# code and address. Run under tests/isolated.sh.
# Usage: crash.sh EXE MSAA_EXE WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
WINEPREFIX=$3
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"

fail() {
    echo "FAIL: $*"
    echo "The game said:"
    cat "$game_log"
    exit 1
}

start_game "$exe"
client_origin
click 60 80
deadline=$((SECONDS + WAIT_SECONDS))
while kill -0 "$game_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { kill "$game_pid"; fail "the game still runs $WAIT_SECONDS s after the faulting click"; }
    sleep 0.1
done
status=0
wait "$game_pid" || status=$?
report='^tajnovka: Unhandled exception 0xC0000005 at 0x[0-9A-F]{16}, writing 0x0{16}; program at 0x[0-9A-F]{16}\r?$'
grep -E "$report" "$game_log" || fail "no report of the access violation on standard error"
# wine gives the code's low byte, 5 for 0xC0000005 (see winelib.sh).
[ "$status" -ne 0 ] || fail "the crashed game ended with 0"
echo "ok: the crash ended the game with $status and the report above"
