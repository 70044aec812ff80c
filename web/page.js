// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end's page half (docs/frontend.md): paints what the form
// asks on a canvas backed at the screen's pixel ratio, hands the form the
// player's clicks and keys, hosts the browser's own entry and button, and
// mirrors the form's screen-reader tree in ARIA. It decides nothing: every
// key, focus move, pixel and name comes from the form.
'use strict';

(() => {
    // form/keys.h, form/accessible.h.
    const Key = {Tab: 0, Enter: 1, Space: 2, Escape: 3, F6: 4, Left: 5, Right: 6, Up: 7, Down: 8, Home: 9, End: 10, Other: 11};
    const Shift = 1;
    const Ctrl = 2;
    const Alt = 4;
    const NoFocus = -1;
    const BoardFocus = -2;
    const Role = {Window: 0, Text: 1, Graphic: 2, Pane: 3, Edit: 4, Button: 5, Alert: 6};
    const Announcement = 4;

    // The keypad's arrows, Home, End and Enter come as these same names.
    const KEYS = {
        Tab: Key.Tab, Enter: Key.Enter, ' ': Key.Space, Escape: Key.Escape, F6: Key.F6,
        ArrowLeft: Key.Left, ArrowRight: Key.Right, ArrowUp: Key.Up, ArrowDown: Key.Down,
        Home: Key.Home, End: Key.End,
    };

    const windowElement = document.getElementById('window');
    const surface = document.getElementById('surface');
    const fatalElement = document.getElementById('fatal');
    const failure = document.getElementById('failure');
    const failureText = document.getElementById('failure-text');
    const announcers = [document.getElementById('announcer'), document.getElementById('announcer2')];

    let module = null;
    let stopped = false;
    let context = null;
    let ratio = 1;
    let dirty = null;
    let paintScheduled = false;
    let movingFocus = false;
    let treeScheduled = false;
    let announcer = 0;
    const natives = new Map(); // control -> the browser's input or button
    const elements = new Map(); // node -> its element
    const pictures = new Map(); // the bitmap's address -> its canvas
    let grid = null;

    function showFatal(text) {
        if (stopped)
            return;
        stopped = true;
        fatalElement.textContent = text;
        fatalElement.hidden = false;
        document.documentElement.dataset.state = 'failed';
    }

    // What the module answers once it has stopped (out of memory) is no
    // answer: whatever asked gives up quietly.
    class Stopped extends Error {}
    function json(pointer) {
        if (stopped || !pointer)
            throw new Stopped();
        return JSON.parse(module.UTF8ToString(pointer));
    }
    function quietly(action) {
        try {
            action();
        } catch (error) {
            if (!(error instanceof Stopped))
                throw error;
        }
    }

    function colour(rgb) {
        return `#${rgb.toString(16).padStart(6, '0')}`;
    }

    const measuring = document.createElement('canvas').getContext('2d');

    // The core's painting calls, in layout pixels; the context is scaled.
    const page = {
        measure(font, text) {
            measuring.font = font;
            const metrics = measuring.measureText(text);
            return [Math.round(metrics.width),
                Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent)];
        },
        invalidate(x, y, w, h) {
            if (w <= 0 || h <= 0)
                return;
            if (!dirty) {
                dirty = {x, y, right: x + w, bottom: y + h};
            } else {
                dirty.x = Math.min(dirty.x, x);
                dirty.y = Math.min(dirty.y, y);
                dirty.right = Math.max(dirty.right, x + w);
                dirty.bottom = Math.max(dirty.bottom, y + h);
            }
            if (!paintScheduled) {
                paintScheduled = true;
                requestAnimationFrame(paint);
            }
        },
        fill(x, y, w, h, rgb) {
            context.fillStyle = colour(rgb);
            context.fillRect(x, y, w, h);
        },
        text_(x, y, w, h, font, rgb, text) {
            context.save();
            context.beginPath();
            context.rect(x, y, w, h);
            context.clip();
            context.font = font;
            context.fillStyle = colour(rgb);
            context.textBaseline = 'alphabetic';
            const ascent = Math.round(context.measureText(text).fontBoundingBoxAscent);
            context.fillText(text, x, y + ascent);
            context.restore();
        },
        // The decoded picture, once, in the canvas's own form, by the
        // bitmap it was made from.
        keepPicture(key, rgba, width, height) {
            const image = document.createElement('canvas');
            image.width = width;
            image.height = height;
            const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, rgba, width * height * 4);
            image.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
            pictures.set(key, image);
        },
        picture(x, y, w, h, key, fromX, fromY) {
            context.drawImage(pictures.get(key), fromX, fromY, w, h, x, y, w, h);
        },
        nativeChanged(control) {
            const element = natives.get(control);
            if (!element)
                return;
            quietly(() => {
                const state = json(module._tajnovka_native(control));
                element.hidden = !state.visible;
                const [left, top, width, height] = state.rect;
                Object.assign(element.style, {left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`});
                if (element.tagName === 'BUTTON')
                    element.textContent = state.caption;
            });
            scheduleTree();
        },
        text(control) {
            return natives.get(control)?.value ?? '';
        },
        moveFocus(focus) {
            movingFocus = true;
            try {
                const target = natives.get(focus);
                if (target)
                    target.focus({preventScroll: true});
                else if (focus === NoFocus)
                    document.activeElement?.blur();
                // The board's cell takes the page's focus once the form has
                // the board (updateTree).
                scheduleTree();
            } finally {
                movingFocus = false;
            }
        },
        notify(event, node) {
            if (event === Announcement)
                quietly(() => say(json(module._tajnovka_node(node)).name));
            scheduleTree();
        },
        // After the paint, beside the game, which goes on.
        reportFailure(message) {
            setTimeout(() => {
                failureText.textContent = message;
                if (!failure.open)
                    failure.show();
            });
        },
        outOfMemory(message) {
            showFatal(message);
        },
    };

    function paint() {
        paintScheduled = false;
        if (!dirty || stopped)
            return;
        const {x, y, right, bottom} = dirty;
        dirty = null;
        context.save();
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.beginPath();
        context.rect(x, y, right - x, bottom - y);
        context.clip();
        const start = performance.now();
        module._tajnovka_paint(x, y, right - x, bottom - y);
        context.restore();
        // For bench/web: the first paint decodes the picture.
        if (!performance.getEntriesByName('tajnovka-first-paint').length)
            performance.measure('tajnovka-first-paint', {start, end: performance.now()});
    }

    // An announcement equal to the last one is still spoken: each goes into
    // the other of two live regions, so it is always new text.
    function say(text) {
        announcers[announcer].textContent = '';
        announcer = 1 - announcer;
        announcers[announcer].textContent = text;
    }

    // The window's size and the screen's pixel ratio: the canvas follows
    // both, and the form the first.
    function resize() {
        const width = windowElement.clientWidth;
        const height = windowElement.clientHeight;
        ratio = window.devicePixelRatio || 1;
        surface.width = Math.round(width * ratio);
        surface.height = Math.round(height * ratio);
        surface.style.width = `${width}px`;
        surface.style.height = `${height}px`;
        context.imageSmoothingEnabled = false;
        module._tajnovka_set_client_size(width, height);
        page.invalidate(0, 0, width, height);
        scheduleTree();
    }

    // A zoom or a move to another screen changes the pixel ratio: the canvas
    // follows, and watches for the next change at the new ratio.
    function watchRatio() {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
            if (stopped)
                return;
            resize();
            watchRatio();
        // A browser's zoom comes as a resize of the viewport too.
        window.addEventListener('resize', () => {
            if (!stopped && (window.devicePixelRatio || 1) !== ratio)
                resize();
        });
        }, {once: true});
    }

    function place(element, [left, top, width, height], origin = [0, 0]) {
        Object.assign(element.style, {
            left: `${left - origin[0]}px`, top: `${top - origin[1]}px`, width: `${width}px`, height: `${height}px`,
        });
    }

    function scheduleTree() {
        if (treeScheduled)
            return;
        treeScheduled = true;
        queueMicrotask(() => {
            treeScheduled = false;
            quietly(updateTree);
        });
    }

    function setAttribute(element, name, value) {
        if (value === null || value === '')
            element.removeAttribute(name);
        else if (element.getAttribute(name) !== value)
            element.setAttribute(name, value);
    }

    // The ARIA of a node's element, as the form answers now.
    function apply(element, node, info) {
        // A text says itself; everything else is named.
        setAttribute(element, 'aria-label', info.role === Role.Text ? null : info.name);
        setAttribute(element, 'aria-description', info.description);
        setAttribute(element, 'aria-hidden', info.showing ? null : 'true');
        if (info.role === Role.Button && !info.native)
            setAttribute(element, 'aria-disabled', info.pressable ? null : 'true');
        place(element, info.bounds, element.parentElement?.classList.contains('cell') ? gridOrigin() : [0, 0]);
    }

    function gridOrigin() {
        return [parseInt(grid.style.left, 10) || 0, parseInt(grid.style.top, 10) || 0];
    }

    // The window's children in the form's reading order, each node one
    // element kept for as long as the page lives. The board's cells sit in
    // the grid that WAI-ARIA's grid pattern gives a board: one tab stop,
    // arrows inside, each cell a button while covered and an image of what
    // it uncovered once it is not.
    function buildTree() {
        const root = json(module._tajnovka_node(0));
        const layout = json(module._tajnovka_grid());
        const cells = new Set(layout.rows.flat());
        for (const child of root.children) {
            const info = json(module._tajnovka_node(child));
            if (info.native) {
                elements.set(child, natives.get(info.control));
                windowElement.append(natives.get(info.control));
                continue;
            }
            if (cells.has(info.control))
                continue;
            if (child === layout.board) {
                grid = buildGrid(layout);
                elements.set(child, grid);
                windowElement.append(grid);
                continue;
            }
            const element = document.createElement('div');
            element.className = 'node';
            if (info.role === Role.Pane)
                element.setAttribute('role', 'group');
            else if (info.role === Role.Graphic)
                element.setAttribute('role', 'img');
            element.dataset.node = child;
            elements.set(child, element);
            windowElement.append(element);
        }
    }

    function buildGrid(layout) {
        const element = document.createElement('div');
        element.id = 'board';
        element.className = 'node';
        element.setAttribute('role', 'grid');
        // The grid pattern's roving focus: the cell the form's cursor is on
        // has the page's focus and is the board's one tab stop.
        element.addEventListener('focusin', () => {
            if (!movingFocus && !stopped)
                module._tajnovka_focus_entered(BoardFocus);
        });
        for (const row of layout.rows) {
            const rowElement = document.createElement('div');
            rowElement.setAttribute('role', 'row');
            for (const control of row) {
                const cell = document.createElement('div');
                cell.className = 'cell';
                cell.setAttribute('role', 'gridcell');
                const covered = document.createElement('div');
                covered.className = 'node';
                covered.setAttribute('role', 'button');
                const node = module._tajnovka_control_node(control);
                covered.id = `node-${node}`;
                covered.tabIndex = -1;
                covered.addEventListener('click', () => stopped || module._tajnovka_press(node));
                elements.set(node, covered);
                const uncovered = document.createElement('div');
                uncovered.className = 'node';
                uncovered.setAttribute('role', 'img');
                const part = module._tajnovka_part_node(control);
                uncovered.id = `node-${part}`;
                uncovered.tabIndex = -1;
                elements.set(part, uncovered);
                cell.append(covered, uncovered);
                rowElement.append(cell);
            }
            element.append(rowElement);
        }
        return element;
    }

    function updateTree() {
        const root = json(module._tajnovka_node(0));
        setAttribute(windowElement, 'aria-label', root.name);
        const listed = new Set(root.children);
        for (const child of root.children) {
            const info = json(module._tajnovka_node(child));
            for (const part of info.children)
                listed.add(part);
        }
        for (const [node, element] of elements) {
            const info = json(module._tajnovka_node(node));
            if (element === grid) {
                setAttribute(grid, 'aria-label', info.name);
                place(grid, info.bounds);
                continue;
            }
            if (info.native) {
                setAttribute(element, 'aria-label', info.name);
                setAttribute(element, 'aria-description', info.description);
                continue;
            }
            // A node the form does not list is not there; one it lists that
            // nothing shows of is there but not for a reader now.
            element.hidden = !listed.has(node);
            if (element.hidden)
                continue;
            if (info.role === Role.Text && element.textContent !== info.name)
                element.textContent = info.name;
            apply(element, node, info);
        }
        const onBoard = module._tajnovka_focus() === BoardFocus;
        const board = json(module._tajnovka_grid());
        // The cursor's cell: its button while covered, else its image.
        const cellElement = grid.querySelectorAll('.cell')[board.cursor];
        const cell = [...cellElement.children].find((element) => !element.hidden);
        for (const element of grid.querySelectorAll('.node'))
            element.tabIndex = element === cell && board.open ? 0 : -1;
        if (onBoard && cell && document.activeElement !== cell) {
            movingFocus = true;
            try {
                cell.focus({preventScroll: true});
            } finally {
                movingFocus = false;
            }
        }
    }

    function buildNatives(settings) {
        for (const native of settings.natives) {
            const element = document.createElement(native.kind === 'edit' ? 'input' : 'button');
            if (native.kind === 'edit') {
                element.type = 'text';
                element.maxLength = native.maxLength;
                element.autocomplete = 'off';
                element.spellcheck = false;
            } else {
                element.type = 'button';
                element.addEventListener('click', () => stopped || module._tajnovka_clicked(native.control));
            }
            element.style.font = native.font;
            element.style.color = colour(native.colour);
            if (native.fill >= 0)
                element.style.backgroundColor = colour(native.fill);
            element.addEventListener('focus', () => {
                if (!movingFocus && !stopped)
                    module._tajnovka_focus_entered(native.control);
            });
            natives.set(native.control, element);
            page.nativeChanged(native.control);
        }
    }

    const modifiers = (event) => (event.shiftKey ? Shift : 0) | (event.ctrlKey ? Ctrl : 0) | (event.altKey ? Alt : 0);

    // Every key that reaches the window goes to the form first; the browser
    // sees only those the form leaves to it.
    function onKey(event) {
        if (stopped || event.isComposing || event.key === 'Process' || event.key === 'Dead')
            return;
        const key = KEYS[event.key] ?? Key.Other;
        if (module._tajnovka_key(key, modifiers(event))) {
            event.preventDefault();
            event.stopPropagation();
        }
    }

    function layoutPoint(event) {
        const box = surface.getBoundingClientRect();
        return [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)];
    }

    async function start() {
        // The module downloads and compiles while the faces load; the form
        // is made only once both are in, since it measures its captions at
        // once and must not measure them in a fallback face.
        let lastError = '';
        const loading = createTajnovka({
            page,
            printErr: (text) => { lastError = text; console.warn(text); },
            onAbort: (what) => showFatal(lastError || String(what)),
        });
        await Promise.all(['bold 16px "Tajnovka Sans"', 'italic bold 29px "Tajnovka Mono"']
            .map((font) => document.fonts.load(font)));
        performance.mark('tajnovka-fonts');
        module = await loading;
        performance.mark('tajnovka-module');
        module._tajnovka_start();
        performance.mark('tajnovka-form');
        if (stopped)
            return;
        const settings = json(module._tajnovka_window());
        document.title = settings.title;
        failure.setAttribute('aria-label', settings.title);
        windowElement.style.width = `${settings.width}px`;
        windowElement.style.height = `${settings.height}px`;
        context = surface.getContext('2d', {alpha: false});
        buildNatives(settings);
        buildTree();
        performance.mark('tajnovka-tree');

        surface.addEventListener('mousedown', (event) => {
            // A click on the board leaves the keyboard where it is; where the
            // page had put it elsewhere, it comes back to where the form has it.
            event.preventDefault();
            if (!stopped && !windowElement.contains(document.activeElement))
                page.moveFocus(module._tajnovka_focus());
            if (event.button === 0 && !stopped)
                module._tajnovka_left_button_down(...layoutPoint(event));
        });
        window.addEventListener('mouseup', (event) => {
            if (event.button === 0 && !stopped)
                module._tajnovka_left_button_up(...layoutPoint(event));
        });
        windowElement.addEventListener('keydown', onKey, true);
        window.addEventListener('focus', () => stopped || module._tajnovka_set_active(1));
        window.addEventListener('blur', () => stopped || module._tajnovka_set_active(0));
        new ResizeObserver(() => stopped || resize()).observe(windowElement);
        watchRatio();

        resize();
        module._tajnovka_set_active(document.hasFocus() ? 1 : 0);
        page.moveFocus(settings.initialFocus);
        module._tajnovka_focus_entered(settings.initialFocus);
        updateTree();
        document.documentElement.dataset.state = 'running';
    }

    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js').catch(() => {});
    start().catch((error) => error instanceof Stopped || showFatal(String(error)));
})();
