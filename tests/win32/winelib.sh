# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that play the Windows game under Wine, as a person
# would: clicks and keys through the X server with xdotool, the window read
# back through MSAA by msaa.exe from a second Windows process. They run under
# tests/isolated.sh, which brings DISPLAY (Xvfb, no window manager), a session
# bus and HOME. Before sourcing, set MSAA to the path of msaa.exe and
# WINEPREFIX to a prefix of this test alone, made with wineboot -i and
# ShowCrashDialog=0: every window of a prefix is in one Windows desktop, so
# two games in one prefix would both be found by their title.
#
# Exit codes through wine (Wine 8.0, seen with programs that exit with a
# code and one that writes through a null pointer):
# - "wine prog.exe", in the foreground or in the background and then waited
#   for, ends with the program's exit code modulo 256, except that a code whose
#   low byte is 0 but is not 0 itself (256, 512) ends it with 1. "wine start
#   /wait prog.exe" ends the same way.
# - A crash with ShowCrashDialog=0 shows no window: winedbg writes the
#   exception, registers and backtrace on the program's stderr, starting with
#   "wine: Unhandled page fault on write access to 0000000000000000", and wine
#   ends with 5, the low byte of 0xC0000005 (STATUS_ACCESS_VIOLATION), just as
#   a program that returns 5. So a crash is told by that message in the log,
#   never by the code alone. The whole code reaches cmd only
#   ("wine cmd /c 'prog.exe & echo %errorlevel%'" prints -1073741819).
source "$(dirname "${BASH_SOURCE[0]}")/../testlib.sh"
require wine wine
require xdotool xdotool
require xmodmap x11-xserver-utils
: "${MSAA:?set MSAA to the path of msaa.exe}"
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix of this test alone}"
export WINEPREFIX
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# Wine turns the bytes of a command line into Windows characters by the locale:
# "Políčko 1, 1" reaches msaa.exe whole only under a UTF-8 one.
export LC_ALL=C.UTF-8

GAME_TITLE=Tajnovka
# How long wait_for and the other waits go on before they fail.
WAIT_SECONDS=${WAIT_SECONDS:-30}

msaa() { wine "$MSAA" "$@"; }

# xdotool types a letter that no key has by mapping it onto a spare key for a
# moment and back. Wine reads that change late: letters came out dropped or
# as another one, and capital Á, É, Í, Ú and Ý in lower case, even with 100 ms
# between keys. So each Czech letter gets a key of its own before Wine first
# reads the keyboard: a key of the numeric keypad (by its evdev keycode),
# which no test presses. Wine ignored the letters on keys of media functions
# (keycodes 223 to 237), and switching to the second group of the Latin
# letters' keys lost the switch now and then.
xmodmap_lines=()
for key in 79:aacute 80:ccaron 81:dcaron 82:eacute 83:ecaron 84:iacute 85:ncaron 86:oacute 87:rcaron \
    88:scaron 89:tcaron 90:uacute 91:uring 63:yacute 106:zcaron; do
    letter=${key#*:}
    xmodmap_lines+=(-e "keycode ${key%:*} = $letter ${letter^}")
done
xmodmap "${xmodmap_lines[@]}"

# start_game EXE [ARGS...]: starts the game under wine in the background; its
# pid is game_pid, its stdout and stderr go to game_log.
start_game() {
    game_log=$TMPDIR/game.log
    wine "$@" >"$game_log" 2>&1 &
    game_pid=$!
}

# client_origin: waits for the game's window, sets client_x, client_y,
# client_w and client_h to its client area on the screen and gives it the X
# input focus. Without a window manager nobody else gives it: keys typed
# before any click, with the pointer outside the window, were lost.
client_origin() {
    local line
    line=$(msaa wait-window "$GAME_TITLE" "$WAIT_SECONDS") \
        || { echo "FAIL: no window titled $GAME_TITLE; the game said:"; cat "$game_log"; return 1; }
    read -r _ client_x client_y client_w client_h <<<"$line"
    timeout "$WAIT_SECONDS" xdotool search --sync --onlyvisible --name "^$GAME_TITLE\$" windowfocus --sync
}

# click X Y: a left click at X, Y in the client area.
click() {
    xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1
}

# keys KEY...: key presses, named as xdotool names them (Tab, Return, space).
keys() {
    xdotool key "$@"
}

# type_text TEXT: types TEXT, Czech letters included, into the focused control.
type_text() {
    xdotool type "$1"
}

# wait_for PATTERN CMD...: runs CMD until a line of its output matches the
# extended regular expression PATTERN and prints the lines that do; after
# WAIT_SECONDS it fails with CMD's last output.
wait_for() {
    local pattern=$1 out deadline=$((SECONDS + WAIT_SECONDS))
    shift
    while :; do
        out=$("$@" 2>&1) || true
        grep -E -- "$pattern" <<<"$out" && return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAIL: no line matching '$pattern' from '$*' within $WAIT_SECONDS s; the last output:"
            echo "$out"
            return 1
        fi
        sleep 0.2
    done
}

# watch_events: starts msaa events on the game's window in the background,
# one line for each WinEvent of its process in events_log, and returns once
# the hook is in place, so that nothing done after it is missed. Read it with
# wait_for PATTERN cat "$events_log". It ends with the window.
watch_events() {
    events_log=$TMPDIR/events.log
    msaa events "$GAME_TITLE" 600 >"$events_log" 2>&1 &
    wait_for '^ready$' cat "$events_log" >/dev/null
}

# close_game: closes the window with WM_CLOSE, as its close box does, waits
# for the game to end and returns its exit code as wine gives it (see above).
# A game still running after WAIT_SECONDS is killed and fails the test.
close_game() {
    local status=0
    msaa close "$GAME_TITLE" >/dev/null || { echo "FAIL: the window was gone; the game said:"; cat "$game_log"; return 1; }
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "FAIL: the game still runs $WAIT_SECONDS s after WM_CLOSE; it said:"
        cat "$game_log"
        kill "$game_pid"
        return 1
    fi
    wait "$game_pid" || status=$?
    return "$status"
}
