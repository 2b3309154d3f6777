// What the browser tests share: a static server of build/web on a free loopback port, Debian's
// Chromium through Playwright, and a page that fails the test on any page or console error.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { accessSync, constants } from 'node:fs';
import { delimiter, dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = join(root, 'build/web');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8', '.tsv': 'text/plain; charset=utf-8', '.png': 'image/png',
};

// Serves `dir` on 127.0.0.1 at a port the system picks; `extra` may answer a path first.
// `URL/silent` is a promotion host that never answers.
export async function serve(dir, extra = () => false) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (extra(path, request, response)) return;
    // A promotion host that never answers: the page's request stays open, logging nothing.
    if (path.startsWith('/silent/')) return;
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
  // Closed, it drops its kept-alive connections too: the page finds no server at all.
  const close = () => {
    server.closeAllConnections();
    server.close();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, close };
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

const launchArgs = [
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required',
  // Nothing but this machine is ever looked up.
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
];

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: launchArgs });
}

// A browser with a profile of its own in `dir` (Chromium checks installability only outside
// incognito), and its one context.
export async function launchWithProfile(dir, options = {}) {
  return chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath(), headless: true, args: launchArgs, hasTouch: true, ...options,
  });
}

// A touch-screen page of 320 x 480 device pixels (or `viewport`), not yet loaded; every page or
// console error is collected, and the console's lines are kept.
export async function newPage(browser, { viewport = { width: 320, height: 480 } } = {}) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: false });
  const page = await context.newPage();
  const errors = [], lines = [];
  page.on('pageerror', (error) => errors.push('page error: ' + error.message));
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.type() === 'error') errors.push('console error: ' + message.text());
  });
  return { page, context, errors, lines };
}

// The test mode's page at `url`, once it is ready.
export async function openPage(browser, url) {
  const opened = await newPage(browser);
  await opened.page.goto(url);
  await opened.page.evaluate(() => window.wendlow.ready);
  return opened;
}

// The web build served and Chromium launched around the tests of this file (or of the suite it
// is called in); `open()` opens the game's test-mode page in a fresh context.
export function servedGame() {
  let server, browser;
  before(async () => {
    server = await serve(webDir);
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
  return { open: () => openPage(browser, server.url + 'index.html?test=1') };
}

// Until the page (not in the test mode) has marked `name` ("wendlow-first-frame", ...).
export const markReached = (page, name, timeout = 60000) =>
  page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, name, { timeout });

// The scene running now, from the node dump (any mode).
export const runningScene = (page) => page.evaluate(() =>
  (window.Module.UTF8ToString(window.Module._wendlow_dump()).match(/^Scene name="([^"]*)"/m) || [])[1]);

// A real touch at a window point of the 320 x 480 game (its origin bottom left).
export async function tapAt(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y: 480 - y, id: 0 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}
