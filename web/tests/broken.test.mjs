// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build whose picture is cut off after 400 bytes: the page says
// "JPEG error #" and libjpeg's code in a box titled as the window, and the
// game goes on beside it: a tile clicked is paid for and uncovered onto the
// window's colour.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {observe, play, settled} from './game.mjs';
import {BROKEN_SITE, WAIT_MS, launchBrowser, openGame, serve, shotPath} from './harness.mjs';
import {decodePng, pixelAt} from './png.mjs';

let server;
let browser;
before(async () => {
    server = await serve(BROKEN_SITE);
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
    server?.close();
});

test('a picture that fails to decode is reported in a box, and the game goes on', {timeout: WAIT_MS}, async () => {
    const page = await openGame(browser, server.url);
    const box = page.getByRole('dialog', {name: 'Tajnovka'});
    await box.waitFor({state: 'visible', timeout: WAIT_MS});
    assert.match(await box.innerText(), /^JPEG error #\d+\s+OK$/);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');

    await play(page, ['click', '57,83']);
    await page.mouse.move(0, 0);
    await settled(page);
    const seen = await observe(page);
    assert.equal(seen.points, 'Máte 24 bodů.');
    assert.equal(seen.board, '.####/#####/#####/#####/#####');
    const shot = decodePng(await page.locator('#surface').screenshot({path: shotPath('broken')}));
    assert.deepEqual(pixelAt(shot, 57, 83), [185, 209, 234]);

    await box.getByRole('button', {name: 'OK'}).click();
    await box.waitFor({state: 'hidden', timeout: WAIT_MS});
    assert.deepEqual(page.errors, []);
    await page.context().close();
});
