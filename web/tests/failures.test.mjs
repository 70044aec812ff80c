// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Out of memory and a stopped program say so on the page instead of leaving
// a dead game: a test build (failingnew.cpp) whose allocations fail from the
// first click on, after 0, 1, 2, 4... more, until the click needs no more;
// and one whose first click stops the program as a broken table would.
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {observe, play} from './game.mjs';
import {SITE, WAIT_MS, launchBrowser, openGame, restart, serve} from './harness.mjs';

const OOM_SITE = join(SITE, '../outofmemory-site');

let server;
let browser;
let page;
before(async () => {
    server = await serve(OOM_SITE);
    browser = await launchBrowser();
    page = await openGame(browser, server.url);
});
after(async () => {
    await browser?.close();
    server?.close();
});

const fatalText = () => page.evaluate(() => {
    const element = document.getElementById('fatal');
    return element.hidden ? null : element.textContent;
});

test('memory that runs out at any allocation of a click says so and stops the game', {timeout: 6 * WAIT_MS}, async () => {
    let ranOut = 0;
    for (let allocations = 0; ; allocations = allocations ? 2 * allocations : 1) {
        assert.ok(allocations < 1 << 16, 'the click never got the memory it needs');
        await restart(page, `${server.url}?allocations=${allocations}`);
        await play(page, ['click', '57,83']);
        const text = await fatalText();
        assert.deepEqual(page.errors, [], `after ${allocations} allocations`);
        if (text === null) {
            // Memory enough: the click went through as in any game.
            assert.equal((await observe(page)).points, 'Máte 24 bodů.');
            break;
        }
        ++ranOut;
        assert.equal(text, 'tajnovka: out of memory', `after ${allocations} allocations`);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'failed');
        // Nothing more reaches the game: a second click changes nothing.
        await play(page, ['click', '169,83']);
        assert.equal(await fatalText(), 'tajnovka: out of memory');
        assert.deepEqual(page.errors, []);
    }
    assert.ok(ranOut >= 2, `memory ran out ${ranOut} times`);
});

test('a program stopped by a broken table says why on the page', {timeout: WAIT_MS}, async () => {
    await restart(page, `${server.url}?fatal=1`);
    await play(page, ['click', '57,83']);
    assert.equal(await fatalText(), 'No tile is named Label0');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'failed');
});
