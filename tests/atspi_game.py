#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game through the accessibility bus alone, as a blind player's screen
# reader plays it: read the question, press tiles by their action, read what
# they uncovered, type the answer, press the button and read the win message.
# Runs inside tests/isolated.sh (a display and a session bus of its own).
# Usage: atspi_game.py GAME
import os
import subprocess
import sys
import time
import warnings

# The introspected library flags its per-interface calls as deprecated in
# favour of ones that Debian 12's version does not have yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError):
    print("SKIP: the AT-SPI client library is missing (Debian package gir1.2-atspi-2.0)")
    sys.exit(77)

# The session bus starts the accessibility bus from this service file.
if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
    print("SKIP: the accessibility bus is missing (Debian package at-spi2-core)")
    sys.exit(77)


def wait_for(what, check, seconds=20):
    """Polls check() until it returns something true; fails after the bound."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = check()
        except gi.repository.GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f"FAIL: no {what} after {seconds} s")


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def named(parent, name):
    return next((child for child in children(parent) if child.get_name() == name), None)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def actions(node):
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


# The press action of the game's own controls, and of Qt's button.
PRESS = "Stisknout"
QT_PRESS = "Press"


def press(node):
    offered = [a for a in actions(node) if a in (PRESS, QT_PRESS)]
    if not offered:
        sys.exit(f"FAIL: {node.get_name()} cannot be pressed")
    Atspi.Action.do_action(node, actions(node).index(offered[0]))


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"FAIL: {what} is {actual!r}, not {wanted!r}")
    print(f"{what}: {actual}")


def with_game(play):
    """Starts the game of the command line, plays play(window, points) on its
    window, where points() reads the points line, and ends the game."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([sys.argv[1]], env=env)
    try:
        desktop = Atspi.get_desktop(0)
        app = wait_for("game on the accessibility bus", lambda: named(desktop, "tajnovka"))
        window = wait_for("window", lambda: named(app, "Tajnovka"))
        play(window, lambda: next(c for c in children(window) if c.get_name().startswith(("Body", "Máte", "Špatně"))))
    finally:
        game.terminate()
        game.wait(timeout=10)


def play(window, points):
    picture = named(window, "Obrázek")

    # The entry box is named by the question, which labels it.
    entry = next(c for c in children(window) if c.get_role() == Atspi.Role.TEXT)
    expect("entry box", entry.get_name(), "Co je na obrázku?")
    question = children(window)[0]
    label_for = [r for r in question.get_relation_set() if r.get_relation_type() == Atspi.RelationType.LABEL_FOR]
    expect("question labels", label_for[0].get_target(0).get_role().value_nick, "text")

    # The board, row by row.
    tiles = [c.get_name() for c in children(window) if c.get_name().startswith("Políčko")]
    expect("tiles", tiles, [f"Políčko {r}, {c}" for r in range(1, 6) for c in range(1, 6)])

    # Two tiles: each says what it uncovered, and the points line follows.
    for tile, part, line in [
        ("Políčko 1, 1", "Červená vlaječka s písmenem V", "Máte 24 bodů."),
        ("Políčko 3, 1", "Červený balónek s písmeny „DŽ“", "Máte 24 bodů."),
    ]:
        press(named(window, tile))
        wait_for(f"{tile} gone", lambda: named(window, tile) is None)
        # The part of the picture in its place keeps its name and says what shows.
        described = wait_for(f"description of {tile}", lambda: named(picture, tile))
        expect(f"{tile} uncovered", described.get_description(), part)
        expect("points line", points().get_name(), line)

    # A wrong guess, then the answer, typed into the box and sent by the button.
    button = named(window, "Ou Gey")
    for guess, line in [("Dorvan Žbonek ", "Špatně. Máte 22 bodů"), ("Dorvan Žbonek", None)]:
        Atspi.EditableText.set_text_contents(entry, guess)
        expect("typed", Atspi.Text.get_text(entry, 0, -1), guess)
        press(button)
        if line:
            expect("points line", wait_for(line, lambda: named(window, line)).get_name(), line)
    won = "Výborně. Je to Tropka! Máte 22 bodů!"
    message = wait_for("win message", lambda: named(window, won))
    wait_for("win message showing", lambda: showing(message))
    expect("win message", message.get_name(), won)

    # The panel shuts the board off: the tiles beneath are out of sight and reach.
    tile = named(window, "Políčko 5, 5")
    wait_for("tiles out of sight", lambda: not showing(tile))
    expect("actions of a tile under the panel", actions(tile), [])
    print("atspi game: won through accessibility alone")


if __name__ == "__main__":
    with_game(play)
