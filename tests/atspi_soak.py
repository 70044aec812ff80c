#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's client asking questions while a player plays: a seeded run
# of keys (the board's among them), clicks, resizes and typed text through the
# X server, and between them a client on the accessibility bus that walks the
# window's tree, reads every name, state and index, and presses tiles and
# cells by their action. Qt's own AT-SPI debug output is on, which reads every
# object it touches. The game must live through it all, and the tree must stay
# whole: each object where its parent says it is, and never more than one
# focused cell. Built with the sanitizers, any use of freed memory ends it.
# Runs inside tests/isolated.sh (a display and a session bus of its own).
# Usage: atspi_soak.py GAME
import os
import random
import shutil
import subprocess
import sys
import time

# Nothing of the import is written into the source tree.
sys.dont_write_bytecode = True
# Its checks for the accessibility bus and client skip this test too.
from atspi_game import PRESS, Atspi, actions, children, gi, named, wait_for

if not shutil.which("xdotool"):
    print("SKIP: xdotool is missing (Debian package xdotool)")
    sys.exit(77)

SEED = int(os.environ.get("TAJNOVKA_SOAK_SEED", "2026"))
ACTIONS = int(os.environ.get("TAJNOVKA_SOAK_ACTIONS", "120"))
# Ends in time to report before ctest's own limit.
DEADLINE = time.monotonic() + float(os.environ.get("TAJNOVKA_SOAK_SECONDS", "120"))

KEYS = ["F6", "F6", "Left", "Right", "Up", "Down", "Home", "End", "space", "Return", "KP_Enter",
        "Escape", "Tab", "shift+Tab", "x", "ctrl+a", "BackSpace"]
TYPED = ["Tropka", "tropka ", "Dorvan Žbonek", "vunky", "x"]


def walk(node, depth=0):
    """Every object of the tree below node, read as a screen reader reads it:
    name, role, states, description, actions and index in its parent, which
    must list it there."""
    seen = [node]
    node.get_name()
    node.get_role()
    node.get_description()
    node.get_state_set()
    if depth > 0:
        index = node.get_index_in_parent()
        parent = node.get_parent()
        if index < 0 or parent is None:
            sys.exit(f"FAIL: {node.get_name()!r} has index {index} and parent {parent}")
        listed = parent.get_child_at_index(index)
        if listed is None or (listed.get_name(), listed.get_role()) != (node.get_name(), node.get_role()):
            sys.exit(f"FAIL: {node.get_name()!r} is not where its parent lists it ({index})")
    names_of_actions(node)
    for child in children(node):
        if child is not None:
            seen += walk(child, depth + 1)
    return seen


def names_of_actions(node):
    """The object's actions, or none where it has no action interface."""
    try:
        return actions(node)
    except gi.repository.GLib.Error:
        return []


def focused_cells(objects):
    return [o.get_name() for o in objects
            if o.get_name().startswith("Políčko") and o.get_state_set().contains(Atspi.StateType.FOCUSED)]


def main():
    rng = random.Random(SEED)
    print(f"atspi soak: seed {SEED}, {ACTIONS} actions; replay with TAJNOVKA_SOAK_SEED={SEED}")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_LOGGING_RULES="qt.accessibility.atspi.debug=true")
    log = open(os.path.join(os.environ.get("TMPDIR", "/tmp"), "game.log"), "w+")
    game = subprocess.Popen([sys.argv[1]], env=env, stdout=log, stderr=subprocess.STDOUT)

    def alive(after):
        if game.poll() is not None:
            log.seek(0)
            print("".join(log.readlines()[-40:]))
            sys.exit(f"FAIL: the game ended with {game.returncode} after {after}")

    try:
        desktop = Atspi.get_desktop(0)
        app = wait_for("game on the accessibility bus", lambda: named(desktop, "tajnovka"))
        window = wait_for("window", lambda: named(app, "Tajnovka"))
        window_id = wait_for("X window", lambda: subprocess.run(
            ["xdotool", "search", "--name", "^Tajnovka$"], capture_output=True, text=True).stdout.split())[0]
        subprocess.run(["xdotool", "windowfocus", window_id], check=True)
        presses = walks = 0
        done = 0
        for done in range(1, ACTIONS + 1):
            if time.monotonic() > DEADLINE:
                break
            roll = rng.random()
            if roll < 0.45:
                action = ["key", rng.choice(KEYS)]
                subprocess.run(["xdotool", "key", "--window", window_id, action[1]], check=True)
            elif roll < 0.6:
                x, y = rng.randrange(0, 620), rng.randrange(0, 500)
                action = ["click", x, y]
                subprocess.run(["xdotool", "mousemove", "--window", window_id, str(x), str(y), "click", "1"],
                               check=True)
            elif roll < 0.65:
                w, h = rng.choice([(593, 477), (300, 200), (700, 600), (200, 60)])
                action = ["resize", w, h]
                subprocess.run(["xdotool", "windowsize", window_id, str(w), str(h)], check=True)
            elif roll < 0.7:
                action = ["type", rng.choice(TYPED)]
                subprocess.run(["xdotool", "type", "--window", window_id, action[1]], check=True)
            else:
                action = ["walk"]
            alive(action)
            objects = walk(window)
            walks += 1
            cells = focused_cells(objects)
            if len(cells) > 1:
                sys.exit(f"FAIL: after {action} more than one cell has the focus: {cells}")
            # Now and then the client presses what it holds: a tile or a cell.
            pressable = [o for o in objects if o.get_name().startswith("Políčko") and PRESS in names_of_actions(o)]
            if pressable and rng.random() < 0.3:
                node = rng.choice(pressable)
                Atspi.Action.do_action(node, actions(node).index(PRESS))
                presses += 1
                # The object just pressed is held and asked again, as a reader does.
                node.get_index_in_parent()
                node.get_state_set()
                names_of_actions(node)
            alive(["press"])
        print(f"atspi soak: {done} actions, {walks} walks of the tree, {presses} presses; seed {SEED}")
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(timeout=10)
    if game.returncode not in (0, -15):
        log.seek(0)
        print("".join(log.readlines()[-40:]))
        sys.exit(f"FAIL: the game ended with {game.returncode}")


if __name__ == "__main__":
    main()
