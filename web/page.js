// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game once its faces are in, and shows what stops it.
'use strict';

(() => {
    const windowElement = document.getElementById('window');
    const surface = document.getElementById('surface');
    const fatalElement = document.getElementById('fatal');

    // A module that stops for good says so on the page instead of going dead.
    function showFatal(text) {
        fatalElement.textContent = text;
        fatalElement.hidden = false;
        document.documentElement.dataset.state = 'failed';
    }

    async function start() {
        // The core measures captions as soon as it starts: the faces must be
        // there by then, or it would size the labels in a fallback face.
        await Promise.all(['bold 16px "Tajnovka Sans"', 'italic bold 29px "Tajnovka Mono"']
            .map((font) => document.fonts.load(font)));
        let lastError = '';
        const module = await createTajnovka({
            printErr: (text) => { lastError = text; console.error(text); },
            onAbort: () => showFatal(lastError || 'Tajnovka se zastavila.'),
        });
        const width = module._tajnovka_client_width();
        const height = module._tajnovka_client_height();
        windowElement.style.width = `${width}px`;
        windowElement.style.height = `${height}px`;
        const ratio = window.devicePixelRatio || 1;
        surface.width = Math.round(width * ratio);
        surface.height = Math.round(height * ratio);
        surface.style.width = `${width}px`;
        surface.style.height = `${height}px`;
        document.documentElement.dataset.state = 'running';
    }

    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js');
    start().catch((error) => showFatal(String(error)));
})();
