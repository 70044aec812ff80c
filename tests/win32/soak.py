# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Seeded random play on the Windows game under Wine while screen readers hold and walk its window.
# Three games, each a bounded run of real input through the X server (clicks
# in and around the window, the board's keys, typed and pasted text with Czech
# letters and the answers, resizes, minimise and restore) while one msaa.exe
# holds every object of the window for the whole game, as readers do, and a
# second one (msaa serve) walks the tree after every action and now and then
# presses a cell or the button by its default action. After each action the
# tree must be the board (covered tiles as buttons at the top, uncovered ones
# as parts of the picture), every points text legal and its number never
# higher than before, no tile covered again, and after a win the message and
# the panel still there. The games end by the three ways a player closes a
# window: the window manager's WM_DELETE_WINDOW, Alt+F4 and WM_CLOSE; each
# must end the game with 0 and no crash report.
# Run by soak.sh, which brings the display, the prefix and the keyboard map.
# Usage: python3 soak.py EXE MSAA_EXE
import ctypes
import ctypes.util
import os
import random
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import msaaserve  # noqa: E402
import msaatree  # noqa: E402

TITLE = 'Tajnovka'
WAIT = 30
SEED = int(os.environ.get('TAJNOVKA_SOAK_SEED', '2026'))
ACTIONS = int(os.environ.get('TAJNOVKA_SOAK_ACTIONS', '150'))
# The whole run ends its play by then, in time to close the three games and
# report before ctest's own limit.
SECONDS = float(os.environ.get('TAJNOVKA_SOAK_SECONDS', '100'))
CLOSES = ['WM_DELETE_WINDOW', 'Alt+F4', 'WM_CLOSE']
exe, msaa_exe = sys.argv[1:3]
tmp = os.environ['TMPDIR']

KEYS = ['F6', 'F6', 'Left', 'Right', 'Up', 'Down', 'Home', 'End', 'space', 'Return', 'KP_Enter', 'Escape',
        'Tab', 'shift+Tab', 'BackSpace', 'ctrl+a']
# The answers the game takes, near misses and other Czech text. No other
# script: Wine 8 crashes in its own text shaping on some (docs/windows.md).
TEXTS = ['Tropka', 'tropka', 'Tropka ', 'Dorvan Žbonek', 'vunky', 'Žbonek', 'Vunky', 'Tropko', 'Dorvan Zbonek',
         'Dorvan',
         'Příliš žluťoučký kůň úpěl ďábelské ódy', 'ěščřžýáíéůú ĚŠČŘŽÝÁÍÉŮÚ', 'x', '']
SIZES = [(593, 477), (300, 200), (700, 600), (200, 60), (450, 350), (640, 520)]
POINTS = re.compile(r'^(?:Body: (25)|Máte (-?\d+) bodů\.|Špatně\. Máte (-?\d+) bodů)$')
WIN = re.compile(r'^Výborně\. Je to Tropka! Máte (-?\d+) bodů!$')
EDIT = (250, 20)
BUTTON = (357, 20)


class Failure(Exception):
    pass


def xdotool(*args):
    try:
        return subprocess.run(['xdotool', *map(str, args)], check=True, timeout=WAIT, capture_output=True,
                              text=True).stdout
    except subprocess.SubprocessError as error:
        raise Failure(f'xdotool {" ".join(map(str, args))}: {error}')


def delete_window(window):
    """What a window manager's close button sends: WM_DELETE_WINDOW in a
    WM_PROTOCOLS client message. No window manager runs here, and wmctrl
    only asks one to; xdotool 3.20160805 has no windowclose."""
    x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                    ('display', ctypes.c_void_p), ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                    ('format', ctypes.c_int), ('l', ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [('xclient', ClientMessage), ('pad', ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise Failure('no X display')
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b'WM_PROTOCOLS', 0)
    event.xclient.format = 32
    event.xclient.l[0] = x11.XInternAtom(display, b'WM_DELETE_WINDOW', 0)
    event.xclient.l[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


pointer = None


class Game:
    def __init__(self, msaa, number, rng):
        self.msaa = msaa
        self.rng = rng
        self.number = number
        self.log_path = os.path.join(tmp, f'game{number}.log')
        self.log = open(self.log_path, 'wb')
        self.process = subprocess.Popen(['wine', exe], stdout=self.log, stderr=subprocess.STDOUT)
        self.origin()
        self.focus()
        self.hold_path = os.path.join(tmp, f'hold{number}.log')
        self.holder = subprocess.Popen(['wine', msaa_exe, 'hold', TITLE, '600'],
                                       stdout=open(self.hold_path, 'wb'), stderr=subprocess.STDOUT)
        deadline = time.monotonic() + WAIT
        while not re.search(r'^holding \d+$', self.held(), re.M):
            if time.monotonic() > deadline or self.holder.poll() is not None:
                raise Failure('msaa hold never held the window: ' + self.held())
            time.sleep(0.1)
        self.points = 25
        self.uncovered = set()
        self.win = None
        self.width, self.height = 593, 477
        self.last = None

    def held(self):
        with open(self.hold_path, encoding='utf-8', errors='replace') as f:
            return f.read()

    def said(self):
        with open(self.log_path, encoding='utf-8', errors='replace') as f:
            return f.read()

    def ask(self, *args):
        code, out = self.msaa(*args)
        if code != 0:
            raise Failure(f'msaa {args[0]} failed: {out}')
        return out

    def origin(self):
        _, x, y, w, h = self.ask('wait-window', TITLE, WAIT).split()
        self.x, self.y = int(x), int(y)

    def wait_place(self, what, good):
        deadline = time.monotonic() + WAIT
        while True:
            first = self.ask('tree', TITLE).split('\n')[0]
            m = re.search(r' location=(-?\d+),(-?\d+),', first)
            if m and good(int(m[1])):
                return int(m[1]), int(m[2])
            if time.monotonic() > deadline:
                raise Failure(f'the window was not {what}: {first}')
            time.sleep(0.2)

    def focus(self):
        # No window manager gives the window the X focus, and keys typed
        # without it are lost.
        xdotool('search', '--sync', '--onlyvisible', '--pid', self.process.pid, '--name', f'^{TITLE}$',
                'windowfocus', '--sync')

    def click(self, x, y):
        global pointer
        # mousemove --sync onto where the pointer already is waits some 15 s
        # for a motion that never comes.
        if pointer == (self.x + x, self.y + y):
            xdotool('click', 1)
        else:
            pointer = (self.x + x, self.y + y)
            xdotool('mousemove', '--sync', *pointer, 'click', 1)

    def spot(self):
        """Somewhere in or just around the client area: mostly a tile's middle
        or its edges, the header's controls, the win panel's strip; never the
        frame's buttons, one of which would close the window."""
        rng = self.rng
        roll = rng.random()
        if roll < 0.5:
            row, column = rng.randrange(5), rng.randrange(5)
            left, top = column * 112, 40 + row * 88
            width = 153 if column == 4 else 115
            return rng.choice([(left + width // 2, top + 43), (left + rng.randrange(-2, 3), top + 43),
                               (left + width // 2, top + rng.randrange(-2, 3))])
        if roll < 0.7:
            return rng.choice([EDIT, BUTTON, (40, 18), (440, 18), (10, 250), (560, 250)])
        return rng.randrange(-15, self.width + 25), rng.randrange(0, self.height + 25)

    def act(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.22:
            x, y = self.spot()
            self.click(x, y)
            return f'click {x},{y}'
        if roll < 0.42:
            key = rng.choice(KEYS)
            xdotool('key', key)
            return f'key {key}'
        if roll < 0.52:
            text = rng.choice(TEXTS)
            xdotool('type', '--delay', 30, text)
            return f'type {text!r}'
        if roll < 0.64:
            # A guess: the entry emptied and written, then the button pressed
            # by the mouse, by Tab and Space, or by a reader.
            text = rng.choice(TEXTS[:10])
            self.click(*EDIT)
            xdotool('key', 'End', 'shift+Home', 'BackSpace')
            xdotool('type', '--delay', 30, text)
            how = rng.choice(['click', 'Tab space', 'reader'])
            if how == 'click':
                self.click(*BUTTON)
            elif how == 'reader':
                self.ask('do', TITLE, 'Ou Gey')
            else:
                xdotool('key', 'Tab', 'space')
            return f'guess {text!r} by {how}'
        if roll < 0.70:
            # Pasted: the entry's text cut and pasted back, once or twice,
            # through Wine's clipboard.
            self.click(*EDIT)
            times = rng.choice([1, 2])
            xdotool('key', 'End', 'shift+Home', 'ctrl+x', *['ctrl+v'] * times)
            return f'paste x{times}'
        if roll < 0.76:
            self.width, self.height = rng.choice(SIZES)
            self.ask('resize', TITLE, self.width, self.height)
            return f'resize {self.width}x{self.height}'
        if roll < 0.80:
            # Readers still walk a minimised window: its tree is checked there.
            # The messages are posted: each is waited for by where the client
            # area is, Windows' -32000 while minimised.
            self.ask('show', TITLE, 'minimize')
            self.wait_place('minimised', lambda x: x == -32000)
            self.check('minimise')
            self.ask('show', TITLE, 'restore')
            self.x, self.y = self.wait_place('restored', lambda x: x != -32000)
            self.focus()
            return 'minimise and restore'
        if roll < 0.92:
            row, column = rng.randrange(1, 6), rng.randrange(1, 6)
            name = f'Políčko {row}, {column}'
            code, out = self.msaa('do', TITLE, name)
            # A part of the picture has no default action: the press may fail,
            # but must change nothing.
            return f'press {name!r} ({"done" if code == 0 else "no action"})'
        return 'walk'

    def alive(self, after):
        if self.process.poll() is not None:
            raise Failure(f'the game ended with {self.process.returncode} after {after}')
        if self.holder.poll() is not None:
            raise Failure(f'the holder let go after {after}: ' + self.held())

    def check(self, after):
        """Reads the tree until it is a whole board (the game may be between
        two steps of one input while it is walked), then checks it against
        what was read before."""
        deadline = time.monotonic() + 10
        while True:
            reading = msaatree.Reading(self.ask('tree', TITLE))
            if not reading.problems:
                break
            if time.monotonic() > deadline:
                raise Failure(f'after {after}, the tree is not the board: ' + '; '.join(reading.problems))
            time.sleep(0.2)
        m = POINTS.match(reading.points or '')
        if not m:
            raise Failure(f'after {after}, the points read {reading.points!r}')
        points = int(next(g for g in m.groups() if g is not None))
        if points > self.points:
            raise Failure(f'after {after}, the points rose from {self.points} to {points}: {reading.points!r}')
        self.points = points
        uncovered = {i for i, mark in enumerate(reading.board.replace('/', '')) if mark == '.'}
        if not self.uncovered <= uncovered:
            again = ', '.join(f'{i // 5 + 1}, {i % 5 + 1}' for i in sorted(self.uncovered - uncovered))
            raise Failure(f'after {after}, the tile Políčko {again} is covered again: {reading.board}')
        self.uncovered = uncovered
        # The message keeps its text while the window is too small to show
        # it (it reads as invisible then, as do the points); at the designed
        # size or larger it and the panel show.
        message = next((o for o in reading.objects if o['depth'] == 1 and o['id'] == 30), None)
        text = message['name'] if message else None
        whole = self.width >= 593 and self.height >= 477
        if reading.win != '-' and not WIN.match(reading.win):
            raise Failure(f'after {after}, the win message reads {reading.win!r}')
        if self.win is not None:
            # A later right guess writes the message again, its number lower
            # by the wrong guesses since.
            now = WIN.match(text or '')
            if not now or (whole and (reading.win != text or not reading.panel)):
                raise Failure(f'after {after}, the win is gone: message {reading.win!r} ({text!r}), '
                              f'panel {reading.panel}')
            if int(now[1]) > int(WIN.match(self.win)[1]):
                raise Failure(f'after {after}, the win message rose from {self.win!r} to {text!r}')
            self.win = text
        elif reading.win != '-':
            if not reading.panel:
                raise Failure(f'after {after}, the win message shows without the panel')
            self.win = reading.win

    def play(self, actions, deadline, start):
        done = 0
        for done in range(1, actions + 1):
            if time.monotonic() > deadline:
                done -= 1
                break
            action = self.act()
            self.last = action
            self.alive(action)
            self.check(action)
            self.alive(action)
            print(f'{time.monotonic() - start:6.1f} s  {action}', flush=True)
        return done

    def close(self, how):
        if how == 'WM_CLOSE':
            self.ask('close', TITLE)
        elif how == 'Alt+F4':
            self.focus()
            xdotool('key', 'alt+F4')
        else:
            ids = xdotool('search', '--onlyvisible', '--pid', self.process.pid, '--name', f'^{TITLE}$').split()
            if not ids:
                raise Failure('no X window to close')
            delete_window(int(ids[0]))
        try:
            code = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure(f'the game still runs {WAIT} s after {how}')
        self.log.close()
        said = self.said()
        if 'Unhandled' in said or 'crash' in said.lower():
            raise Failure(f'the game crashed on {how}:\n{said}')
        if code != 0:
            raise Failure(f'the game ended with {code} after {how}:\n{said}')
        try:
            self.holder.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.holder.kill()
            raise Failure('the holder still runs after the window went')


def main():
    rng = random.Random(SEED)
    print(f'win32 soak: seed {SEED}, {ACTIONS} actions in {len(CLOSES)} games; '
          f'replay with TAJNOVKA_SOAK_SEED={SEED}', flush=True)
    msaa = msaaserve.Msaa(msaa_exe, WAIT, Failure)
    start = time.monotonic()
    total = 0
    game = None
    try:
        for number, how in enumerate(CLOSES):
            game = Game(msaa, number, rng)
            game.check('the start')
            # Each game gets its share of what is left of the actions and the
            # time: a slow start of Wine takes from this game alone.
            left = len(CLOSES) - number
            share = (ACTIONS - total) // left
            deadline = time.monotonic() + (start + SECONDS - time.monotonic()) / left
            done = game.play(share, deadline, start)
            total += done
            print(f'game {number + 1}: {done} actions, points {game.points}, '
                  f'{len(game.uncovered)} tiles uncovered, {"won" if game.win else "not won"}; '
                  f'closed by {how}', flush=True)
            game.close(how)
            print(f'ok: {how} ended the game with 0', flush=True)
            game = None
    except Failure as failure:
        print(f'FAIL: {failure} (seed {SEED}, game {number + 1}, last action {game.last if game else "-"})')
        if game:
            print('The game said:\n' + game.said())
            for process in (game.process, game.holder):
                if process.poll() is None:
                    process.kill()
        sys.exit(1)
    finally:
        msaa.process.stdin.close()
    print(f'win32 soak: {total} actions in {time.monotonic() - start:.0f} s; seed {SEED}')


main()
