// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The offline copy: the site's files kept in the browser's cache on the first
// visit, so the game starts again with the network gone. The network comes
// first while there is one, so a new version of the site is never hidden
// behind an old copy, and each answer refreshes the copy. This cache is the
// only thing the game keeps in the browser.
'use strict';

const CACHE = 'tajnovka-1';
const FILES = [
    './',
    'index.html',
    'tajnovka.css',
    'page.js',
    'tajnovka.js',
    'tajnovka.wasm',
    'manifest.webmanifest',
    'fonts/tajnovka-sans-bold.woff2',
    'fonts/tajnovka-mono-bolditalic.woff2',
    'icons/tajnovka-32.png',
    'icons/tajnovka-64.png',
    'icons/tajnovka-128.png',
    'icons/tajnovka-256.png',
];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(fetch(request)
        .then((response) => {
            if (response.ok) {
                const copy = response.clone();
                event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
            }
            return response;
        })
        .catch(() => caches.match(request, {ignoreSearch: true})
            .then((kept) => kept || Response.error())));
});
