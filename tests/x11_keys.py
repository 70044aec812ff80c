#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game on a real X server with keys alone, from the first key to the
# win: not one mouse event. The keys go through the X server (xdotool); what
# they did is read back through the accessibility bus. Runs inside
# tests/isolated.sh (a display and a session bus of its own).
# Usage: x11_keys.py GAME
import shutil
import subprocess
import sys

# Nothing of the import is written into the source tree.
sys.dont_write_bytecode = True
# Its checks for the accessibility bus and client skip this test too.
from atspi_game import Atspi, children, expect, named, showing, wait_for, with_game

if not shutil.which("xdotool"):
    print("SKIP: xdotool is missing (Debian package xdotool)")
    sys.exit(77)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def play(window, points):
    covered = lambda: [c.get_name() for c in children(window) if c.get_name().startswith("Políčko")]
    # No window manager here: the window gets the focus as one would give it.
    window_id = wait_for("X window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Tajnovka$"], capture_output=True, text=True).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", window_id], check=True)
    entry = next(c for c in children(window) if c.get_role() == Atspi.Role.TEXT)
    button = named(window, "Ou Gey")
    focused = lambda node: node.get_state_set().contains(Atspi.StateType.FOCUSED)
    wait_for("focus in the entry", lambda: focused(entry))

    # While the accessibility bus listens, Qt holds each key until the bus has
    # seen it, and a key that comes meanwhile still goes where the focus was
    # when it came: after a key that moves the focus, the next waits for it.
    keys("F6")
    wait_for("focus on the board", lambda: not focused(entry))

    # Cells as the player sees them: a paid tile, its neighbour, the free tile
    # and the end of its row; Space on a cell already uncovered costs nothing.
    for steps, gone, line in [
        (["space"], "Políčko 1, 1", "Máte 24 bodů."),
        (["Right", "Return"], "Políčko 1, 2", "Máte 23 bodů."),
        (["Down", "Down", "Home", "space"], "Políčko 3, 1", "Máte 23 bodů."),
        (["End", "KP_Enter", "Up", "Up", "Home", "space"], "Políčko 3, 5", "Máte 22 bodů."),
    ]:
        keys(*steps)
        wait_for(f"{gone} uncovered", lambda: gone not in covered())
        expect("points line", points().get_name(), line)
    expect("covered tiles", len(covered()), 21)

    # Back to the entry, the answer typed and sent with the button.
    keys("Escape")
    wait_for("focus back in the entry", lambda: focused(entry))
    subprocess.run(["xdotool", "type", "--delay", "50", "Tropka"], check=True)
    keys("Tab")
    wait_for("focus on the button", lambda: focused(button))
    keys("space")
    won = "Výborně. Je to Tropka! Máte 21 bodů!"
    message = wait_for("win message", lambda: named(window, won))
    wait_for("win message showing", lambda: showing(message))
    expect("win message", message.get_name(), won)

    # The board is closed: F6 from the entry goes nowhere, so Down and Space
    # stay there too, and a blank joins the answer. Tab and Space send it: a
    # wrong guess now, which shows only in the points line.
    keys("shift+Tab")
    wait_for("focus back in the entry", lambda: focused(entry))
    keys("F6", "Down", "space", "Tab")
    wait_for("focus on the button", lambda: focused(button))
    keys("space")
    line = "Špatně. Máte 20 bodů"
    wait_for(line, lambda: points().get_name() == line)
    expect("covered tiles after the win", len(covered()), 21)
    expect("win message after the keys", message.get_name(), won)
    print("x11 keys: a whole game won with keys alone")


if __name__ == "__main__":
    with_game(play)
