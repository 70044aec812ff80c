// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after the first visit: the service worker keeps the site, so with
// the server gone the page opens again and the game plays. Without the
// worker a reload fails, which shows the server really is gone.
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

test('the game opens again and plays with the server gone', {timeout: 2 * WAIT_MS}, async () => {
    const server = await serve(SITE);
    const page = await openGame(browser, server.url, {serviceWorkers: 'allow'});
    // Every file the worker lists is in its cache once it is active.
    const listed = readFileSync(join(SITE, 'sw.js'), 'utf8').match(/const FILES = \[([^\]]*)\]/)[1].match(/'[^']+'/g).length;
    await page.waitForFunction(async (count) => {
        // Active, and in charge of this page (clients.claim).
        const registration = await navigator.serviceWorker.getRegistration();
        if (registration?.active?.state !== 'activated' || !navigator.serviceWorker.controller)
            return false;
        const names = await caches.keys();
        if (names.length !== 1 || (await (await caches.open(names[0])).keys()).length !== count)
            return false;
        // And it answers this page's requests: a fetch it handled has the
        // time the worker started on it.
        const probe = `manifest.webmanifest?probe=${performance.now()}`;
        await fetch(probe);
        const timing = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith(probe));
        return timing?.workerStart > 0;
    }, listed, {timeout: WAIT_MS, polling: 100});
    // And the browser sends a new visit through it, which Chromium does a
    // moment after the worker is active: a visit is controlled from its start.
    const deadline = Date.now() + WAIT_MS;
    for (;;) {
        const visit = await page.context().newPage();
        await visit.goto(server.url, {timeout: WAIT_MS});
        const controlled = await visit.evaluate(() => Boolean(navigator.serviceWorker.controller));
        await visit.close();
        if (controlled)
            break;
        assert.ok(Date.now() < deadline, 'no visit went through the service worker');
    }
    await stop(server);

    // A later visit, as a player comes back: a new tab in the same browser.
    const again = await page.context().newPage();
    const errors = [];
    again.on('pageerror', (error) => errors.push(String(error)));
    await again.goto(server.url, {timeout: WAIT_MS});
    await waitForState(again, ['running', 'failed']);
    assert.equal(await again.evaluate(() => document.documentElement.dataset.state), 'running');
    await play(again, ['click', '57,83']);
    assert.equal((await observe(again)).points, 'Máte 24 bodů.');
    assert.deepEqual(errors, []);
    await page.context().close();
});

test('without the worker the same reload fails', {timeout: 2 * WAIT_MS}, async () => {
    const server = await serve(SITE);
    const page = await openGame(browser, server.url, {serviceWorkers: 'block'});
    await stop(server);
    await assert.rejects(page.reload({timeout: WAIT_MS}));
    await page.context().close();
});
