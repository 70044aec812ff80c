// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the site on the loopback address, with the types a
// browser insists on (application/wasm above all): for a player trying the
// game (scripts/web serve) and for the tests, which start one on a free port.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.woff2': 'font/woff2',
    '.woff': 'font/woff',
    '.png': 'image/png',
};

// Serves ROOT on 127.0.0.1:PORT (0: any free port); resolves to the server,
// whose address is in `url`.
export async function serve(root, port = 0) {
    const base = resolve(root);
    const server = createServer(async (request, response) => {
        try {
            const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
            let file = resolve(join(base, path));
            // Nothing outside the site, however the path is spelt.
            if (file !== base && !file.startsWith(base + sep))
                throw Object.assign(new Error('outside'), {code: 'ENOENT'});
            if ((await stat(file)).isDirectory())
                file = join(file, 'index.html');
            const modified = (await stat(file)).mtime;
            modified.setMilliseconds(0);
            const headers = {
                // Asked again each time, so a rebuilt site is what loads; an
                // unchanged file is not sent again.
                'Cache-Control': 'no-cache',
                'Last-Modified': modified.toUTCString(),
                'X-Content-Type-Options': 'nosniff',
            };
            const since = Date.parse(request.headers['if-modified-since'] ?? '');
            if (since >= modified.getTime()) {
                response.writeHead(304, headers);
                response.end();
                return;
            }
            const body = await readFile(file);
            response.writeHead(200, {
                ...headers,
                'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                'Content-Length': body.length,
            });
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch (error) {
            const missing = error.code === 'ENOENT' || error.code === 'ENOTDIR' || error instanceof URIError;
            response.writeHead(missing ? 404 : 500, {'Content-Type': 'text/plain; charset=utf-8'});
            response.end(missing ? 'Not found\n' : 'Server error\n');
        }
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', done);
    });
    server.url = `http://127.0.0.1:${server.address().port}/`;
    return server;
}

// node server.mjs SITE [PORT]
if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [root, port] = process.argv.slice(2);
    if (!root) {
        console.error('Usage: node server.mjs SITE [PORT]');
        process.exit(2);
    }
    const server = await serve(root, Number(port || 0));
    console.log(`Tajnovka: ${server.url}  (Ctrl+C stops the server)`);
}
