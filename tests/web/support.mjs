// What the browser tests share: a static server of build/web on a free loopback port, Debian's
// Chromium through Playwright, and a page that fails the test on any page or console error.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { accessSync, constants } from 'node:fs';
import { delimiter, extname, join, normalize, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const root = resolve(import.meta.dirname, '../..');
export const webDir = join(root, 'build/web');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8', '.tsv': 'text/plain; charset=utf-8', '.png': 'image/png',
};

// Serves `dir` on 127.0.0.1 at a port the system picks; `extra` may answer a path first.
export async function serve(dir, extra = () => false) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (extra(path, request, response)) return;
    const file = normalize(join(dir, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(dir)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// The chromium on PATH (WENDLOW_CHROMIUM names another).
export function chromiumPath() {
  if (process.env.WENDLOW_CHROMIUM) return process.env.WENDLOW_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('no chromium on PATH');
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
  });
}

// A touch-screen page of 320 x 480 device pixels; every page or console error is collected.
export async function openPage(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 320, height: 480 }, deviceScaleFactor: 1, hasTouch: true, isMobile: false,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push('page error: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push('console error: ' + message.text());
  });
  await page.goto(url);
  await page.evaluate(() => window.wendlow.ready);
  return { page, context, errors };
}
