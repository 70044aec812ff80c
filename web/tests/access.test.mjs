// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the page, read from Chromium's own
// accessibility tree through CDP (Accessibility.getFullAXTree), as a reader
// reads it: the window's controls in order, the board as a grid of buttons
// named by their cells, an uncovered part as an image with what it shows,
// the keyboard's place, announcements in a polite live region, and a press
// through the tree doing what a click does.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {play} from './game.mjs';
import {SITE, WAIT_MS, launchBrowser, openGame, restart, serve} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
// What each part of the picture shows, as the game's resources say it.
const descriptions = readFileSync(join(here, '../../resources/picture/descriptions.txt'), 'utf8');

let server;
let browser;
let page;
let cdp;
before(async () => {
    server = await serve(SITE);
    browser = await launchBrowser();
    page = await openGame(browser, server.url);
    cdp = await page.context().newCDPSession(page);
});
after(async () => {
    await browser?.close();
    server?.close();
});

const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
// The page itself has the browser's focus too; a reader hears what has it in there.
const focusedIn = (root) => find(root, (n) => n.focused && n.role !== 'RootWebArea');

// The tree as a reader walks it: ignored nodes and inline text boxes left
// out, each node as {role, name, description, focused, live, node, children}.
async function tree() {
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const walk = (node) => {
        const children = (node.childIds || []).flatMap((id) => walk(byId.get(id)));
        if (node.ignored || node.role?.value === 'InlineTextBox' || node.role?.value === 'generic' && !property(node, 'live'))
            return children;
        return [{
            role: node.role?.value,
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
            focused: property(node, 'focused') === true,
            live: property(node, 'live'),
            disabled: property(node, 'disabled') === true,
            backend: node.backendDOMNodeId,
            children,
        }];
    };
    return walk(nodes[0])[0];
}

function find(node, predicate, found = []) {
    if (predicate(node))
        found.push(node);
    for (const child of node.children)
        find(child, predicate, found);
    return found;
}

const cellNames = (row) => [1, 2, 3, 4, 5].map((column) => `Políčko ${row}, ${column}`);

test('a fresh game reads in the window\'s order, the board a grid of 25 buttons', {timeout: WAIT_MS}, async () => {
    await restart(page, server.url);
    const root = await tree();
    const main = find(root, (n) => n.role === 'main')[0];
    assert.equal(main.name, 'Tajnovka');
    assert.deepEqual(main.children.map((n) => [n.role, n.name]), [
        ['StaticText', 'Co je na obrázku?'],
        ['textbox', 'Co je na obrázku?'],
        ['button', 'Ou Gey'],
        ['StaticText', 'Body: 25'],
        ['grid', 'Obrázek'],
    ]);
    const entry = main.children[1];
    // The browser may keep F6 for itself: the entry names the key that works.
    assert.equal(entry.description, 'Shift+Tab: políčka obrázku');
    assert.equal(entry.focused, true);
    const grid = main.children[4];
    assert.deepEqual(grid.children.map((row) => row.role), ['row', 'row', 'row', 'row', 'row']);
    grid.children.forEach((row, r) => {
        assert.deepEqual(row.children.map((cell) => cell.role), Array(5).fill('gridcell'));
        assert.deepEqual(row.children.map((cell) => cell.children.map((n) => `${n.role} ${n.name}`)),
            cellNames(r + 1).map((name) => [`button ${name}`]));
    });
    assert.deepEqual(find(root, (n) => n.role === 'image'), []);
    assert.deepEqual(find(root, (n) => n.live === 'polite').map((n) => n.children.length), [0, 0]);
});

test('an uncovered tile reads as the image of its part, and the reader hears it', {timeout: WAIT_MS}, async () => {
    await restart(page, server.url);
    await play(page, ['click', '169,171']);
    const root = await tree();
    const grid = find(root, (n) => n.role === 'grid')[0];
    const cell = grid.children[1].children[1];
    assert.equal(cell.children.length, 1);
    const [part] = cell.children;
    assert.equal(part.role, 'image');
    assert.equal(part.name, 'Políčko 2, 2');
    assert.ok(part.description && descriptions.includes(part.description), part.description);
    assert.equal(find(root, (n) => n.role === 'button' && n.name === 'Políčko 2, 2').length, 0);
    const said = find(root, (n) => n.live === 'polite').flatMap((n) => n.children.map((t) => t.name));
    assert.deepEqual(said, [`${part.description}. Máte 24 bodů.`]);
});

test('Shift+Tab from the entry reaches the board, as the entry says', {timeout: WAIT_MS}, async () => {
    await restart(page, server.url);
    await play(page, ['key', 'Shift+Tab']);
    const focused = focusedIn(await tree());
    assert.deepEqual(focused.map((n) => `${n.role} ${n.name}`), ['button Políčko 1, 1']);
});

test('the keyboard on the board is on the cell the reader hears', {timeout: WAIT_MS}, async () => {
    await restart(page, server.url);
    // Tab past the button reaches the board, the page's one stop for it.
    for (const key of ['Tab', 'Tab', 'Right', 'Down'])
        await play(page, ['key', key]);
    let focused = focusedIn(await tree());
    assert.deepEqual(focused.map((n) => `${n.role} ${n.name}`), ['button Políčko 2, 2']);
    await play(page, ['key', 'Space']);
    focused = focusedIn(await tree());
    assert.deepEqual(focused.map((n) => `${n.role} ${n.name}`), ['image Políčko 2, 2']);
    await play(page, ['key', 'Tab']);
    focused = focusedIn(await tree());
    assert.deepEqual(focused.map((n) => `${n.role} ${n.name}`), ['textbox Co je na obrázku?']);
});

test('a press through the tree uncovers a tile as a click does', {timeout: WAIT_MS}, async () => {
    await restart(page, server.url);
    const button = find(await tree(), (n) => n.role === 'button' && n.name === 'Políčko 5, 3')[0];
    const {object} = await cdp.send('DOM.resolveNode', {backendNodeId: button.backend});
    await cdp.send('Runtime.callFunctionOn', {objectId: object.objectId, functionDeclaration: 'function () { this.click(); }'});
    await play(page, ['key', 'Shift']);
    const root = await tree();
    assert.equal(find(root, (n) => n.role === 'image' && n.name === 'Políčko 5, 3').length, 1);
    assert.equal(find(root, (n) => n.role === 'StaticText' && n.name === 'Máte 23 bodů.').length, 1);
});

test('after a win the panel hides the board from the reader, and the same win said twice is heard twice',
    {timeout: WAIT_MS}, async () => {
        await restart(page, server.url);
        // Every text that enters a live region is one a reader speaks.
        await page.evaluate(() => {
            window.spoken = [];
            const observer = new MutationObserver((changes) => {
                for (const change of changes) {
                    for (const added of change.addedNodes)
                        window.spoken.push(added.textContent);
                }
            });
            for (const region of document.querySelectorAll('[aria-live]'))
                observer.observe(region, {subtree: true, childList: true, characterData: true});
        });
        for (const step of [['type', 'Tropka'], ['key', 'Tab'], ['key', 'Space'], ['key', 'Space']])
            await play(page, step);
        const win = 'Výborně. Je to Tropka! Máte 24 bodů!';
        const spoken = await page.evaluate(() => window.spoken.filter(Boolean));
        assert.deepEqual(spoken, [win, win]);
        const root = await tree();
        assert.equal(find(root, (n) => n.role === 'StaticText' && n.name === win).length >= 1, true);
        assert.deepEqual(find(root, (n) => n.role === 'button' && n.name.startsWith('Políčko')), []);
    });

test('a click on the board brings the keyboard back from elsewhere in the page', {timeout: WAIT_MS}, async () => {
    await restart(page, server.url);
    await play(page, ['key', 'F6']);
    // Outside the game's window, on the page itself: the keyboard leaves.
    const box = await page.locator('#window').boundingBox();
    await page.mouse.click(box.x + box.width + 40, box.y + 40);
    assert.deepEqual(focusedIn(await tree()), []);
    // A click on the line between two rows, which reaches the picture:
    // the keyboard is back on the board's cell, as the form has it.
    await play(page, ['click', '10,127']);
    await play(page, ['key', 'Right']);
    assert.deepEqual(focusedIn(await tree()).map((n) => `${n.role} ${n.name}`), ['button Políčko 1, 2']);
});
