// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game in a page as a player does (real mouse and keys through
// Chromium) and reads it back as a screen reader does, from the page's ARIA:
// the table of tests/parity/sequences.txt in the browser's words.
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// tests/parity/sequences.txt as rows: name, steps [verb, argument], expected.
export function sequences() {
    const table = readFileSync(join(here, '../../tests/parity/sequences.txt'), 'utf8');
    const rows = [];
    for (const line of table.split('\n')) {
        if (!line.trim() || line.startsWith('#'))
            continue;
        const [name, steps = '', ...expected] = line.split('|');
        rows.push({
            name: name.trim(),
            // Only the one blank after the verb is cut from a typed text.
            steps: steps.split(';').map((step) => step.trimStart().replace(/ +$/, '')).filter(Boolean)
                .map((step) => {
                    const blank = step.indexOf(' ');
                    return blank < 0 ? [step, ''] : [step.slice(0, blank), step.slice(blank + 1)];
                }),
            expected: expected.map((field) => {
                const text = field.trim();
                const equals = text.indexOf('=');
                return [text.slice(0, equals), text.slice(equals + 1)];
            }),
        });
    }
    return rows;
}

const KEY_NAMES = {Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Ctrl: 'Control'};

// The table's key, as Playwright names it: Shift+Tab, Control+F6...
export function keyName(text) {
    return text.split('+').map((part) => KEY_NAMES[part] ?? part).join('+');
}

// The next frame has been painted and the tree brought up to date.
export async function settled(page) {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
}

// Client coordinates of the game's window to the page's.
async function origin(page) {
    const box = await page.locator('#window').boundingBox();
    return [box.x, box.y];
}

export async function play(page, [verb, argument]) {
    const [x0, y0] = await origin(page);
    const point = (text) => text.split(',').map(Number);
    if (verb === 'click' || verb === 'rclick') {
        const [x, y] = point(argument);
        await page.mouse.click(x0 + x, y0 + y, {button: verb === 'click' ? 'left' : 'right'});
    } else if (verb === 'drag') {
        const [[x, y], [x2, y2]] = argument.split('>').map(point);
        await page.mouse.move(x0 + x, y0 + y);
        await page.mouse.down();
        await page.mouse.move(x0 + x2, y0 + y2, {steps: 4});
        await page.mouse.up();
    } else if (verb === 'key') {
        await page.keyboard.press(keyName(argument));
    } else if (verb === 'type') {
        await page.keyboard.type(argument);
    } else if (verb === 'resize') {
        const [width, height] = argument.split('x').map(Number);
        await page.setViewportSize({width: width + 64, height: height + 64});
        await page.evaluate(([w, h]) => Object.assign(document.getElementById('window').style,
            {width: `${w}px`, height: `${h}px`}), [width, height]);
    } else {
        throw new Error(`no such step: ${verb}`);
    }
    await settled(page);
}

// What a screen reader finds in the page now: the points line and the win
// message (the texts after the button and last in reading order), the board
// (# a cell still a button, . a cell now an image), the name of what has the
// keyboard, the entry's text, and the last announcement.
export async function observe(page) {
    return page.evaluate(() => {
        const windowElement = document.getElementById('window');
        const texts = [...windowElement.children].filter((e) => e.classList.contains('node') && !e.getAttribute('role'));
        const entry = windowElement.querySelector('input');
        const grid = document.getElementById('board');
        const board = [...grid.querySelectorAll('[role=row]')].map((row) => [...row.children].map((cell) => {
            if (!cell.querySelector('[role=button]').hidden)
                return '#';
            return cell.querySelector('[role=img]').hidden ? '?' : '.';
        }).join('')).join('/');
        const active = document.activeElement;
        let focus = '-';
        if (active && grid.contains(active)) {
            focus = active.getAttribute('aria-label');
        } else if (active && windowElement.contains(active)) {
            focus = active.getAttribute('aria-label') || active.textContent;
        }
        const said = [...document.querySelectorAll('[aria-live]')].map((e) => e.textContent).find(Boolean);
        const win = texts[texts.length - 1];
        return {
            points: texts[1].textContent,
            win: win.hidden || win.getAttribute('aria-hidden') === 'true' ? '-' : win.textContent,
            board,
            focus,
            entry: entry.value,
            said: said ?? '-',
        };
    });
}
