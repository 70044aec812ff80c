# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays every row of the front ends' table (tests/parity/sequences.txt) on the
# Windows game under Wine, each from a fresh game: real clicks, keys and typed
# text through the X server with xdotool, resizes by SetWindowPos from another
# process, and the outcome read back as a screen reader reads it through MSAA
# (msaa.exe): the points line and the win message from the tree, the board
# from its tiles and the picture's parts, the focused object's name, the
# entry's value, and the last announcement heard. Run by parity.sh, which
# brings the display, the prefix and the keyboard map.
# Usage: python3 parity.py EXE MSAA_EXE SEQUENCES
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import msaaserve  # noqa: E402
import msaatree  # noqa: E402

TITLE = 'Tajnovka'
WAIT = 30
exe, msaa_exe, table = sys.argv[1:4]
tmp = os.environ['TMPDIR']


msaa = None


def xdotool(*args):
    subprocess.run(['xdotool', *map(str, args)], check=True, timeout=WAIT)


def parse(path):
    """The rows as (name, [(verb, argument)], [(what, expected)]), as
    tests/parity/parity.h reads them."""
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            fields = line.split('|')
            steps = []
            for step in fields[1].split(';') if len(fields) > 1 else []:
                text = step.lstrip(' ').rstrip(' ')
                if not text:
                    continue
                verb, _, argument = text.partition(' ')
                steps.append((verb, argument))
            expected = []
            for field in fields[2:]:
                what, _, value = field.strip(' ').partition('=')
                expected.append((what, value))
            rows.append((fields[0].strip(' '), steps, expected))
    return rows


KEYS = {'Enter': 'Return', 'Space': 'space'}
MODIFIERS = {'Shift': 'shift', 'Ctrl': 'ctrl', 'Alt': 'alt'}


def xdotool_key(name):
    *held, key = name.split('+')
    return '+'.join([MODIFIERS[m] for m in held] + [KEYS.get(key, key)])


class Game:
    def __init__(self, announcements, number):
        self.log_path = os.path.join(tmp, f'game{number}.log')
        self.log = open(self.log_path, 'wb')
        self.process = subprocess.Popen(['wine', exe], stdout=self.log, stderr=subprocess.STDOUT)
        code, out = msaa('wait-window', TITLE, str(WAIT))
        if code != 0:
            raise Failure('no window: ' + out + self.said_by_game())
        _, x, y, _, _ = out.split()
        self.x, self.y = int(x), int(y)
        xdotool('search', '--sync', '--onlyvisible', '--pid', self.process.pid, '--name', f'^{TITLE}$',
                'windowfocus', '--sync')
        self.announcements = announcements
        self.heard_from = len(announcements.lines())

    def said_by_game(self):
        with open(self.log_path, encoding='utf-8', errors='replace') as f:
            return '\nThe game said:\n' + f.read()

    def point(self, text):
        x, y = text.split(',')
        return self.x + int(x), self.y + int(y)

    def play(self, verb, argument):
        if verb in ('click', 'rclick'):
            x, y = self.point(argument)
            xdotool('mousemove', '--sync', x, y, 'click', 1 if verb == 'click' else 3)
        elif verb == 'drag':
            down, up = (self.point(p) for p in argument.split('>'))
            xdotool('mousemove', '--sync', *down, 'mousedown', 1, 'mousemove', '--sync', *up, 'mouseup', 1)
        elif verb == 'key':
            xdotool('key', xdotool_key(argument))
        elif verb == 'type':
            xdotool('type', argument)
        elif verb == 'resize':
            width, height = argument.split('x')
            code, out = msaa('resize', TITLE, width, height)
            if code != 0:
                raise Failure('resize: ' + out)
        else:
            raise Failure('no such step: ' + verb)

    def observed(self):
        code, out = msaa('snapshot', TITLE)
        if code != 0:
            raise Failure('msaa snapshot failed: ' + out + self.said_by_game())
        reading = msaatree.Reading(out)
        heard = self.announcements.lines()[self.heard_from:]
        return {
            'points': reading.points,
            'win': reading.win,
            'board': reading.board,
            'focus': reading.focus,
            'entry': reading.entry,
            'said': heard[-1] if heard else '-',
        }, reading.problems

    def end(self):
        """Ends the game at once: Wine takes two seconds to close a window
        without a window manager, which the other tests pay for the close
        itself. A crash until then is still told by Wine's report."""
        self.process.kill()
        self.process.wait()
        self.log.close()
        said = self.said_by_game()
        if 'Unhandled' in said:
            raise Failure('the game crashed' + said)


class Announcements:
    """Every live-region event of the run, read by one msaa process."""

    def __init__(self):
        self.path = os.path.join(tmp, 'announcements.log')
        self.file = open(self.path, 'wb')
        self.process = subprocess.Popen(['wine', msaa_exe, 'announcements', '600'], stdout=self.file,
                                        stderr=subprocess.STDOUT)
        deadline = time.monotonic() + WAIT
        while 'ready' not in self.read():
            if time.monotonic() > deadline:
                raise Failure('msaa announcements never got ready: ' + self.read())
            time.sleep(0.1)

    def read(self):
        with open(self.path, encoding='utf-8', errors='replace') as f:
            return f.read()

    def lines(self):
        return [msaatree.unquoted(line[len('said='):]) or '-' for line in self.read().splitlines()
                if line.startswith('said=')]


class Failure(Exception):
    pass


def main():
    global msaa
    rows = parse(table)
    msaa = msaaserve.Msaa(msaa_exe, WAIT, Failure)
    announcements = Announcements()
    failed = 0
    games = []
    for name, steps, expected in rows:
        game = Game(announcements, len(games))
        games.append((name, game))
        try:
            for verb, argument in steps:
                game.play(verb, argument)
            # The input is handled a little after xdotool sends it: what is
            # read must hold twice, the second time well after the last step.
            deadline = time.monotonic() + 10
            agreed = 0
            while True:
                got, problems = game.observed()
                wrong = [(what, got[what], value) for what, value in expected if got[what] != value]
                if problems:
                    wrong.append(('tree', '; '.join(problems), 'the board'))
                agreed = agreed + 1 if not wrong else 0
                if agreed == 2 or time.monotonic() > deadline:
                    break
                time.sleep(0.2)
        except Failure as failure:
            print(f'FAIL: {name}: {failure}')
            failed += 1
            continue
        finally:
            try:
                game.end()
            except Failure as failure:
                print(f'FAIL: {name}: {failure}')
                failed += 1
        if wrong:
            failed += 1
            for what, was, value in wrong:
                print(f'FAIL: {name}: {what} is {was!r}, not {value!r}')
        else:
            print(f'ok: {name}')
    announcements.process.kill()
    msaa.process.stdin.close()
    print(f'{failed} failures in {len(rows)} sequences' if failed
          else f'all {len(rows)} sequences as on every front end')
    sys.exit(1 if failed else 0)


main()
