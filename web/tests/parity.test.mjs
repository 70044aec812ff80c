// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table every front end plays (tests/parity/sequences.txt), played in
// Chromium through real clicks and keys, each sequence from a fresh game,
// and read back from the page's ARIA as a screen reader reads it.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {observe, play, sequences} from './game.mjs';
import {SITE, WAIT_MS, launchBrowser, openGame, restart, serve} from './harness.mjs';

let server;
let browser;
let page;
before(async () => {
    server = await serve(SITE);
    browser = await launchBrowser();
    page = await openGame(browser, server.url);
});
after(async () => {
    await browser?.close();
    server?.close();
});

for (const sequence of sequences()) {
    test(sequence.name, {timeout: WAIT_MS}, async () => {
        await restart(page, server.url);
        for (const step of sequence.steps)
            await play(page, step);
        const seen = await observe(page);
        for (const [what, expected] of sequence.expected)
            assert.equal(seen[what], expected, `${what} after: ${sequence.steps.map((s) => s.join(' ')).join('; ')}`);
        assert.deepEqual(page.errors, []);
    });
}
