// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board in Chromium, pixel for pixel as the Qt build shows it: the
// README's screenshots, which scripts/screenshots takes from the Qt game under
// Xvfb, against screenshots of the page after the same clicks and keys. The
// top strip holds the browser's own entry and button, and text that two
// rasterisers need not place alike, so it is left out; the board, the
// picture and its parts are compared whole. At twice the pixel ratio, every
// pixel of the board becomes four of the same colour.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {play, settled} from './game.mjs';
import {SITE, WAIT_MS, launchBrowser, openGame, serve, shotPath} from './harness.mjs';
import {decodePng, pixelAt} from './png.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const BOARD_TOP = 40;

// The steps of scripts/screenshots for each of its pictures.
const STATES = [
    {name: 'start', steps: []},
    {
        name: 'play',
        steps: [['click', '57,83'], ['click', '281,171'], ['click', '169,259'], ['click', '525,259'],
            ['click', '260,22'], ['type', 'Pepa'], ['click', '357,20']],
    },
];

let server;
let browser;
before(async () => {
    server = await serve(SITE);
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
    server?.close();
});

// Where the two differ on the board, as a few examples; empty when alike.
function differences(qt, web, ratio) {
    const found = [];
    let count = 0;
    for (let y = BOARD_TOP; y < qt.height; ++y) {
        for (let x = 0; x < qt.width; ++x) {
            const want = pixelAt(qt, x, y).join(',');
            for (let dy = 0; dy < ratio; ++dy) {
                for (let dx = 0; dx < ratio; ++dx) {
                    const got = pixelAt(web, x * ratio + dx, y * ratio + dy).join(',');
                    if (got !== want && count++ < 5)
                        found.push(`(${x},${y}) Qt ${want}, Chromium ${got}`);
                }
            }
        }
    }
    return count ? [`${count} pixels differ`, ...found] : [];
}

// The box of a caption's dark pixels in a region: [left, top, right, bottom].
function inkBox(image, [x0, y0, x1, y1], ratio = 1) {
    let box = null;
    for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
            if (Math.max(...pixelAt(image, x * ratio, y * ratio)) >= 100)
                continue;
            box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)] : [x, y, x, y];
        }
    }
    return box;
}

// The question left of the entry, the points line right of the button.
const CAPTIONS = {question: [0, 0, 199, BOARD_TOP], points: [400, 0, 593, BOARD_TOP]};

for (const ratio of [1, 2]) {
    for (const state of STATES) {
        test(`the board of ${state.name} at pixel ratio ${ratio} is the Qt build's`, {timeout: WAIT_MS}, async () => {
            const qt = decodePng(readFileSync(join(here, `../../docs/screenshots/${state.name}.png`)));
            const page = await openGame(browser, server.url, {deviceScaleFactor: ratio});
            try {
                for (const step of state.steps)
                    await play(page, step);
                // Away from the board, as scripts/screenshots moves it.
                await page.mouse.move(0, 0);
                await settled(page);
                const path = shotPath(`pixels-${state.name}-${ratio}x`);
                const web = decodePng(await page.locator('#surface').screenshot({path}));
                assert.deepEqual([web.width, web.height], [qt.width * ratio, qt.height * ratio]);
                assert.deepEqual(differences(qt, web, ratio), [], `see ${path}`);
                if (ratio === 1) {
                    for (const [caption, region] of Object.entries(CAPTIONS))
                        assert.deepEqual(inkBox(web, region), inkBox(qt, region), `the ${caption}: see ${path}`);
                }
            } finally {
                await page.context().close();
            }
        });
    }
}

// The board's focus mark, as docs/frontend.md defines the painter's mark:
// a frame 2 pixels wide just inside a rectangle, white where (x + y) / 3 is
// odd counting from its top-left corner, black elsewhere; on the first cell,
// and nothing else of the board changed (above it, the entry loses its
// focus ring).
test('F6 draws the focus mark on the first cell and nothing else', {timeout: WAIT_MS}, async () => {
    const page = await openGame(browser, server.url);
    try {
        await page.mouse.move(0, 0);
        await settled(page);
        const before = decodePng(await page.locator('#surface').screenshot());
        await play(page, ['key', 'F6']);
        const after = decodePng(await page.locator('#surface').screenshot({path: shotPath('mark')}));
        const changed = [];
        for (let y = BOARD_TOP; y < after.height; ++y) {
            for (let x = 0; x < after.width; ++x) {
                if (pixelAt(before, x, y).join() !== pixelAt(after, x, y).join())
                    changed.push([x, y]);
            }
        }
        assert.ok(changed.length > 0, 'F6 changed no pixel');
        const left = Math.min(...changed.map(([x]) => x));
        const top = Math.min(...changed.map(([, y]) => y));
        const right = Math.max(...changed.map(([x]) => x)) + 1;
        const bottom = Math.max(...changed.map(([, y]) => y)) + 1;
        // Inside the first tile, Label3 at (0, 40), 115 × 87.
        assert.ok(left >= 0 && top >= 40 && right <= 115 && bottom <= 127, `mark at ${[left, top, right, bottom]}`);
        const wrong = [];
        let framed = 0;
        for (let y = top; y < bottom; ++y) {
            for (let x = left; x < right; ++x) {
                const inFrame = x < left + 2 || y < top + 2 || x >= right - 2 || y >= bottom - 2;
                if (!inFrame)
                    continue;
                ++framed;
                const white = Math.floor((x - left + y - top) / 3) % 2 !== 0;
                const want = white ? '255,255,255' : '0,0,0';
                if (pixelAt(after, x, y).join() !== want && wrong.length < 5)
                    wrong.push(`(${x},${y}) ${pixelAt(after, x, y)} for ${want}`);
            }
        }
        assert.deepEqual(wrong, []);
        // Every changed pixel is on the frame (a pixel of the frame may keep
        // its colour where the tile had that colour already).
        assert.ok(changed.length <= framed, `${changed.length} pixels changed for a frame of ${framed}`);
    } finally {
        await page.context().close();
    }
});
