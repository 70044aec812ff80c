#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game of the Windows build under Wine as a blind player has it: keys
# alone, and everything judged through MSAA from another process (msaa.exe),
# which is what a screen reader hears: a tile pressed by its default action,
# the focused cell's name, role, state and description after each key, the
# points line after each reveal and guess, the announcements heard without
# the focus moving, the whole tree with the parts of the picture that the
# tiles uncovered, and the win message. Run under tests/isolated.sh.
# Usage: access.sh EXE MSAA_EXE EXPECTED_TREE WINEPREFIX
# EXPECTED_TREE is access_tree.txt: msaa tree mid-game, locations in client
# coordinates.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
expected_tree=$3
WINEPREFIX=$4
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"

fail() {
    echo "FAIL: $*"
    echo "The game said:"
    cat "$game_log"
    exit 1
}

# focus_is PATTERN: waits until the object with the focus matches PATTERN.
focus_is() { wait_for "$1" msaa focus "$GAME_TITLE"; }
# step KEYS... -- PATTERN: presses the keys, then focus_is PATTERN.
step() {
    local pressed=()
    while [ "$1" != -- ]; do
        pressed+=("$1")
        shift
    done
    keys "${pressed[@]}"
    focus_is "$2"
}
# points_are TEXT: waits until the points line (Label2, child id 2) reads TEXT.
points_are() { wait_for "id=2 role=41\(static text\) name=\"$1\" " msaa tree "$GAME_TITLE"; }
# heard TEXT: waits until an announcement of exactly TEXT was raised.
heard() { wait_for "^event=0x8019\(liveregionchanged\) .* role=8\(alert\) name=\"$1\" " cat "$events_log"; }

start_game "$exe"
client_origin
watch_events

# A screen reader's press of a tile uncovers it and the points and the part
# are heard; the focus stays in the entry.
entry='role=42\(text\) name="Co je na obrázku\?" value="[^"]*" description="F6: políčka obrázku" state=0x100004\(focused,focusable\)'
msaa do "$GAME_TITLE" "Políčko 1, 1"
points_are "Máte 24 bodů."
heard "Červená vlaječka s písmenem V. Máte 24 bodů."
focus_is "$entry"

# The board by keys: the cell under the cursor has the focus, a covered one
# as a button to press, an uncovered one as the part of the picture.
focused='state=0x100004\(focused,focusable\)'
step F6 -- "role=40\(graphic\) name=\"Políčko 1, 1\" value=- description=\"Červená vlaječka s písmenem V\" $focused action=-"
step Right -- "role=43\(push button\) name=\"Políčko 1, 2\" value=- description=- $focused action=\"Stisknout\""
step space -- "role=40\(graphic\) name=\"Políčko 1, 2\" value=- description=\"Modrá vlaječka s písmenem U\" $focused"
points_are "Máte 23 bodů."
heard "Modrá vlaječka s písmenem U. Máte 23 bodů."
step Down -- "role=43\(push button\) name=\"Políčko 2, 2\" .* $focused"
step End -- "role=43\(push button\) name=\"Políčko 2, 5\" .* $focused"
step Home -- "role=43\(push button\) name=\"Políčko 2, 1\" .* $focused"
step Down -- "role=43\(push button\) name=\"Políčko 3, 1\" .* $focused"
# The free tile: heard with the points as they were.
step Return -- "role=40\(graphic\) name=\"Políčko 3, 1\" value=- description=\"Červený balónek s písmeny „DŽ“\" $focused"
heard "Červený balónek s písmeny „DŽ“. Máte 23 bodů."
points_are "Máte 23 bodů."
# The part took the focus under the picture's own object id, and a reader
# that asks for the event's object gets the part.
wait_for '^event=0x8005\(focus\) .* object=3 child=[0-9]+ role=40\(graphic\) name="Políčko 3, 1"' cat "$events_log"
echo "ok: the board's focus, by keys and through the tiles' uncovering"

# The tree, every name, role, state, description and action, and where each
# object lies in the client area.
tree=$(msaa tree "$GAME_TITLE" | awk -v cx="$client_x" -v cy="$client_y" '
    match($0, / location=-?[0-9]+,-?[0-9]+,/) {
        split(substr($0, RSTART + 10, RLENGTH - 11), p, ",")
        $0 = substr($0, 1, RSTART - 1) " location=" (p[1] - cx) "," (p[2] - cy) "," substr($0, RSTART + RLENGTH)
    }
    { print }')
diff <(echo "$tree") "$expected_tree" || fail "the tree differs from $expected_tree (< the game, > expected)"
echo "ok: the tree"

# Escape leaves for the entry; a wrong guess pressed on the button costs two
# points and is heard there.
step Escape -- "$entry"
type_text "Žbonk"
step Tab -- "role=43\(push button\) name=\"Ou Gey\" value=- description=- $focused action=\"Stisknout\""
keys space
points_are "Špatně. Máte 21 bodů"
heard "Špatně. Máte 21 bodů"
focus_is 'name="Ou Gey"'
echo "ok: a wrong guess"

# The right one, typed in the entry as the reader reads it back, wins.
step shift+Tab -- "$entry"
keys ctrl+a
type_text "Žbonek"
focus_is 'role=42\(text\) name="Co je na obrázku\?" value="Žbonek" '
keys Tab space
won="Výborně. Je to Tropka! Máte 21 bodů!"
heard "$won"
wait_for "role=41\(static text\) name=\"$won\" value=- description=- state=0x0\(\)" msaa tree "$GAME_TITLE"
echo "ok: the win message"

status=0
close_game || status=$?
grep -q "Unhandled" "$game_log" && fail "the game crashed"
[ "$status" -eq 0 ] || fail "the game ended with $status after WM_CLOSE"
echo "ok: the game ended with 0 after WM_CLOSE"
