// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site loads in Chromium from a static server and shows the game's window
// at its size, sharp at any pixel ratio, with nothing written to the browser.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {SITE, WAIT_MS, launchBrowser, openGame, serve, shotPath} from './harness.mjs';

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

test('the window shows at 593 x 477 CSS pixels, backed at the pixel ratio', {timeout: 2 * WAIT_MS}, async () => {
    for (const ratio of [1, 2]) {
        const page = await openGame(browser, server.url, {deviceScaleFactor: ratio});
        assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');
        const surface = page.locator('#surface');
        const box = await surface.boundingBox();
        assert.deepEqual([box.width, box.height], [593, 477]);
        const backing = await surface.evaluate((canvas) => [canvas.width, canvas.height]);
        assert.deepEqual(backing, [593 * ratio, 477 * ratio]);
        await page.locator('#window').screenshot({path: shotPath(`smoke-${ratio}x`)});
        assert.deepEqual(page.errors, []);
        await page.context().close();
    }
});

test('the game writes no cookie and no storage', {timeout: 2 * WAIT_MS}, async () => {
    const page = await openGame(browser, server.url);
    const kept = await page.evaluate(async () => ({
        cookie: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(kept, {cookie: '', local: 0, session: 0, databases: 0});
    await page.context().close();
});

test('the browser may install the game as an app', {timeout: 2 * WAIT_MS}, async () => {
    const page = await openGame(browser, server.url, {serviceWorkers: 'allow'});
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: WAIT_MS});
    const cdp = await page.context().newCDPSession(page);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    // A test's browser context is an incognito one, where nothing installs.
    assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
    const {url, errors} = await cdp.send('Page.getAppManifest');
    assert.equal(new URL(url).pathname, '/manifest.webmanifest');
    assert.deepEqual(errors, []);
    await page.context().close();
});
