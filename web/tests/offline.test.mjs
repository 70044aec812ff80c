// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after the first visit: the service worker keeps the site, so with
// the server gone the page reloads and the game plays. Without the worker the
// same reload fails, which shows the server really is gone.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {observe, play} from './game.mjs';
import {SITE, WAIT_MS, launchBrowser, openGame, serve, waitForState} from './harness.mjs';

let browser;
before(async () => {
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
});

async function stop(server) {
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
}

test('the game reloads and plays with the server gone', {timeout: 2 * WAIT_MS}, async () => {
    const server = await serve(SITE);
    const page = await openGame(browser, server.url, {serviceWorkers: 'allow'});
    // Every file the worker lists is in its cache once it is active.
    const listed = readFileSync(join(SITE, 'sw.js'), 'utf8').match(/const FILES = \[([^\]]*)\]/)[1].match(/'[^']+'/g).length;
    await page.waitForFunction(async (count) => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration?.active)
            return false;
        const names = await caches.keys();
        return names.length === 1 && (await (await caches.open(names[0])).keys()).length === count;
    }, listed, {timeout: WAIT_MS, polling: 100});
    await stop(server);

    await page.reload({timeout: WAIT_MS});
    await waitForState(page, ['running', 'failed']);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');
    await play(page, ['click', '57,83']);
    assert.equal((await observe(page)).points, 'Máte 24 bodů.');
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('without the worker the same reload fails', {timeout: 2 * WAIT_MS}, async () => {
    const server = await serve(SITE);
    const page = await openGame(browser, server.url, {serviceWorkers: 'block'});
    await stop(server);
    await assert.rejects(page.reload({timeout: WAIT_MS}));
    await page.context().close();
});
