// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's figures, in headless Chromium on this machine, for
// docs/performance.md: what the site costs to transfer (gzip and brotli, as
// a static host would compress it), and how long the first frame takes on a
// first visit (nothing cached) and on a later one (the browser's cache and
// its kept compiled wasm), split into the faces, the module's compile and
// instantiation, and the first paint, which decodes the picture. Prints the
// medians; asserts nothing.
// Usage: node bench/web/page.mjs [SITE] [RUNS]
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join, relative, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const web = join(here, '../../web');
const {chromium} = createRequire(join(web, 'package.json'))('playwright-core');
const {serve} = await import(join(web, 'server.mjs'));

const site = resolve(process.argv[2] || join(here, '../../build/web/site'));
const runs = Number(process.argv[3] || 15);

function files(folder) {
    return readdirSync(folder).flatMap((name) => {
        const path = join(folder, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}

console.log('Transfer, bytes: file | raw | gzip -9 | brotli');
const totals = [0, 0, 0];
for (const path of files(site).sort()) {
    const bytes = readFileSync(path);
    const sizes = [bytes.length, gzipSync(bytes, {level: 9}).length,
        brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}).length];
    sizes.forEach((size, i) => { totals[i] += size; });
    console.log(`${relative(site, path)} | ${sizes.join(' | ')}`);
}
console.log(`all | ${totals.join(' | ')}`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Times from the start of the navigation, in ms, once the first frame is up.
async function load(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('tajnovka-first-paint').length, null, {timeout: 20000});
    return page.evaluate(() => {
        const at = (name) => performance.getEntriesByName(name)[0];
        const paint = at('tajnovka-first-paint');
        const wasm = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm'));
        return {
            fonts: at('tajnovka-fonts').startTime,
            // The module loads beside the faces: what it adds after them.
            compile: at('tajnovka-module').startTime - at('tajnovka-fonts').startTime,
            form: at('tajnovka-form').startTime - at('tajnovka-module').startTime,
            tree: at('tajnovka-tree').startTime - at('tajnovka-form').startTime,
            waited: paint.startTime - at('tajnovka-tree').startTime,
            wasmBytes: wasm.transferSize,
            paint: paint.duration,
            frame: paint.startTime + paint.duration,
        };
    });
}

const server = await serve(site);
const root = process.getuid && process.getuid() === 0;
const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true, args: root ? ['--no-sandbox'] : []});
const cold = [];
const warm = [];
for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({serviceWorkers: 'block'});
    const page = await context.newPage();
    cold.push(await load(page, server.url));
    // Chromium keeps a wasm module's compiled code once it has been run a
    // few times; a later visit finds it.
    await page.waitForTimeout(1000);
    await load(page, server.url);
    warm.push(await load(page, server.url));
    await context.close();
}
await browser.close();
server.close();

for (const [name, samples] of [['first visit', cold], ['later visit', warm]]) {
    console.log(`${name} (median of ${runs}): faces in ${median(samples.map((s) => s.fonts)).toFixed(1)} ms, ` +
        `the wasm ready ${median(samples.map((s) => s.compile)).toFixed(1)} ms after them ` +
        `(${median(samples.map((s) => s.wasmBytes))} bytes over the wire), ` +
        `form made in ${median(samples.map((s) => s.form)).toFixed(1)} ms, ` +
        `page's controls and tree in ${median(samples.map((s) => s.tree)).toFixed(1)} ms, ` +
        `${median(samples.map((s) => s.waited)).toFixed(1)} ms to the first paint, ` +
        `first paint with the decode ${median(samples.map((s) => s.paint)).toFixed(1)} ms, ` +
        `first frame at ${median(samples.map((s) => s.frame)).toFixed(1)} ms`);
}
