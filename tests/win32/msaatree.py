# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads what msaa.exe printed of the game's window (tree, focus, snapshot) as
# a screen reader has it: the board from the tiles and the picture's parts,
# the points line, the win message, the entry's text, the focused name, and
# the children that answer nothing.
# Usage: python3 msaatree.py board-is ROWS [WIN_MESSAGE] < TREE
#   succeeds when every child answers, the board reads as ROWS (# covered,
#   . uncovered, rows by /) with each cell once, and, given WIN_MESSAGE, the
#   panel and that message show; else says what differs and fails.
import re
import sys

LINE = re.compile(
    r'^(?P<indent> *)(?P<path>\S+) id=(?P<id>-?\d+) role=(?P<role>-|\d+\([^)]*\)|\"(?:[^\"\\]|\\.)*\") name=(?P<name>"(?:[^"\\]|\\.)*"|-)'
    r' value=(?P<value>"(?:[^"\\]|\\.)*"|-) description=(?:"(?:[^"\\]|\\.)*"|-) state=(?P<state>\S+)')
CELL = re.compile(r'^Políčko (\d), (\d)$')


def unquoted(text):
    if text == '-':
        return None
    return re.sub(r'\\(.)', r'\1', text[1:-1])


def objects(text):
    """Each object line as a dict: path, depth, id, role, name, value, state."""
    out = []
    for line in text.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        out.append({
            'path': m['path'], 'depth': len(m['indent']) // 2, 'id': int(m['id']), 'role': m['role'],
            'name': unquoted(m['name']), 'value': unquoted(m['value']), 'state': m['state'],
        })
    return out


def showing(o):
    return 'invisible' not in o['state']


class Reading:
    """What a reader makes of one tree; `problems` lists what is not a board."""

    def __init__(self, text):
        self.objects = objects(text)
        tree = [o for o in self.objects if o['path'] != '-']
        self.problems = [f"child {o['path']} answers nothing" for o in tree if o['role'] == '-']
        cells = {}
        for o in tree:
            m = CELL.match(o['name'] or '')
            if not m:
                continue
            key = (int(m[1]), int(m[2]))
            if o['depth'] == 1 and o['role'].startswith('43('):
                mark = '#'
            elif o['depth'] == 2 and o['role'].startswith('40('):
                mark = '.'
            else:
                self.problems.append(f"{o['name']} is a {o['role']} at {o['path']}")
                continue
            if key in cells:
                self.problems.append(f"{o['name']} is there twice")
            cells[key] = mark
        missing = [f'{r}, {c}' for r in range(1, 6) for c in range(1, 6) if (r, c) not in cells]
        if missing:
            self.problems.append('no cell ' + '; '.join(missing))
        self.board = '/'.join(''.join(cells.get((r, c), '?') for c in range(1, 6)) for r in range(1, 6))
        top = [o for o in tree if o['depth'] == 1]
        # Label2, the points line, and Label28, the win message: child ids
        # 2 and 30, as the layout's table has them.
        self.points = next((o['name'] for o in top if o['id'] == 2), None)
        message = next((o for o in top if o['id'] == 30), None)
        self.win = message['name'] if message and showing(message) else '-'
        self.panel = any(o['role'].startswith('16(') and showing(o) for o in top)
        self.entry = next((o['value'] for o in top if o['role'].startswith('42(')), None)
        focused = [o for o in self.objects if o['path'] == '-']
        self.focus = focused[0]['name'] if focused else '-'


def main():
    if len(sys.argv) in (3, 4) and sys.argv[1] == 'board-is':
        reading = Reading(sys.stdin.read())
        problems = list(reading.problems)
        if reading.board != sys.argv[2]:
            problems.append(f'the board reads {reading.board}, not {sys.argv[2]}')
        if len(sys.argv) == 4:
            if not reading.panel:
                problems.append('no panel showing')
            if reading.win != sys.argv[3]:
                problems.append(f'the win message reads {reading.win!r}')
        for problem in problems:
            print(problem)
        sys.exit(1 if problems else 0)
    sys.exit('usage: msaatree.py board-is ROWS [WIN_MESSAGE] < TREE')


if __name__ == '__main__':
    main()
