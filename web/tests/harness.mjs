// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test shares: the site served on a free loopback port,
// Debian's Chromium started headless through playwright-core, and a page
// with the game running in it.
import {mkdirSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

import {serve} from '../server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = resolve(process.env.TAJNOVKA_SITE || join(here, '../../build/web/site'));
export const BROKEN_SITE = resolve(process.env.TAJNOVKA_BROKEN_SITE || join(here, '../../build/web/broken-site'));
// Screenshots a test takes, for a person to look at after a failure.
export const SHOTS = resolve(process.env.TAJNOVKA_SHOTS || join(here, '../../build/web/shots'));
const CHROMIUM = process.env.TAJNOVKA_CHROMIUM || '/usr/bin/chromium';

// Every wait in a test is bounded by this.
export const WAIT_MS = 20000;

export {serve};

// Chromium refuses to run as root inside its own sandbox.
export async function launchBrowser() {
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    return chromium.launch({executablePath: CHROMIUM, headless: true, args, timeout: WAIT_MS});
}

// A fresh page with the game started: a context of its own (nothing kept
// from another test), the page's errors collected in `errors`.
export async function openGame(browser, url, {deviceScaleFactor = 1, serviceWorkers = 'block'} = {}) {
    const context = await browser.newContext({
        viewport: {width: 700, height: 600},
        deviceScaleFactor,
        serviceWorkers,
    });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error')
            page.errors.push(message.text());
    });
    await page.goto(url, {timeout: WAIT_MS});
    await waitForState(page, ['running', 'failed']);
    return page;
}

// The same page with a fresh game: the module and every state of the last
// game are gone with the document.
export async function restart(page, url) {
    page.errors.length = 0;
    await page.goto(url, {timeout: WAIT_MS});
    await waitForState(page, ['running', 'failed']);
}

export async function waitForState(page, states) {
    await page.waitForFunction((wanted) => wanted.includes(document.documentElement.dataset.state),
        states, {timeout: WAIT_MS});
}

export function shotPath(name) {
    mkdirSync(SHOTS, {recursive: true});
    return join(SHOTS, `${name}.png`);
}
