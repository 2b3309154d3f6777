// The browser game as an app: it plays offline from its copy, a new build replaces the copy,
// Chromium finds it installable, the loading screen follows the bytes and brings a retry button
// when the connection is cut, the offer's link waits for the grown-ups' answer, and
// tools/web-serve.py serves the build compressed.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { get } from 'node:http';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { launch, launchWithProfile, markReached, newPage, openPage, root, serve, tapAt, webDir } from './support.mjs';
import { PageDriver, desktopRun, parseScript, sceneAndAudio } from './driver.mjs';

const offer = '{"name":"Bubble Bath","pack":"com.example.bubbles"}';
const build = JSON.parse(readFileSync(join(webDir, 'build.json'), 'utf8'));

// Until the page is controlled by its build's service worker (its copy is then complete).
const offlineCopyMade = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                                       null, { timeout: 60000 });
const cacheNames = (page) => page.evaluate(() => caches.keys());

describe('the browser game as an app', () => {
  let browser;
  before(async () => { browser = await launch(); });
  after(async () => { await browser?.close(); });

  test('after a first visit it starts and plays phase one with the server gone', async () => {
    const server = await serve(webDir);
    const { page, context, errors } = await openPage(browser, server.url + 'index.html?test=1');
    await offlineCopyMade(page);
    server.close();
    await page.reload();
    await page.evaluate(() => window.wendlow.ready);
    const script = join(root, 'tests/scripts/phase_one.script');
    const driver = await PageDriver.attach(page);
    await driver.takeTrace();
    await driver.play(parseScript(script));
    await context.close();
    assert.deepEqual(sceneAndAudio(driver.trace), sceneAndAudio(desktopRun(script).trace));
    assert.deepEqual(errors, []);
  });

  test('a new build replaces the old copy at the next start', async () => {
    let version = build.version;
    const server = await serve(webDir, (path, request, response) => {
      if (path !== '/build.json') return false;
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end(JSON.stringify({ ...build, version }));
      return true;
    });
    const { page, context, errors } = await openPage(browser, server.url + 'index.html?test=1');
    await offlineCopyMade(page);
    assert.deepEqual(await cacheNames(page), ['wendlow-' + build.version]);
    version = 'f'.repeat(16);
    await page.reload();
    // The page finds itself an old copy and starts again once the new build's worker is in.
    await page.waitForURL(/test=1/);
    const deadline = Date.now() + 60000;
    for (;;) {
      const names = await cacheNames(page).catch(() => []);
      if (names.length === 1 && names[0] === 'wendlow-' + version) break;
      assert.ok(Date.now() < deadline, `the caches are still ${names}`);
      await new Promise((wait) => setTimeout(wait, 200));
    }
    await page.waitForFunction(() => window.wendlow && window.wendlow.ready, null, { timeout: 60000 });
    await page.evaluate(() => window.wendlow.ready);
    await context.close();
    server.close();
    assert.deepEqual(errors, []);
  });

  test('Chromium finds the manifest valid and the page installable, and installs it', async () => {
    const server = await serve(webDir);
    const context = await launchWithProfile(mkdtempSync(join(tmpdir(), 'wendlow-profile-')),
                                            { viewport: { width: 360, height: 780 } });
    const page = context.pages()[0] || await context.newPage();
    await page.goto(server.url + 'index.html');
    await markReached(page, 'wendlow-pack-loaded');
    await offlineCopyMade(page);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    // Installed, the app opens its own window on the start page.
    const { appId } = await cdp.send('Page.getAppId');
    await cdp.send('PWA.install', { manifestId: appId });
    const windowOpened = context.waitForEvent('page');
    await cdp.send('PWA.launch', { manifestId: appId });
    const app = await windowOpened;
    await markReached(app, 'wendlow-first-frame');
    const appUrl = app.url();
    await context.close();
    server.close();
    assert.equal(appUrl, server.url + 'index.html');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.display, 'fullscreen');
    assert.equal(parsed.orientation, 'portrait');
    assert.deepEqual(installabilityErrors, []);
  });

  test('on a slow connection the bar follows the bytes, then the game starts', async () => {
    const server = await serve(webDir);
    const { page, context, errors } = await newPage(browser);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 40, downloadThroughput: 1.5e6, uploadThroughput: 1e6 });
    await page.goto(server.url + 'index.html?promo-host=' + server.url + 'silent');
    const seen = [];
    while (!await page.evaluate(() => performance.getEntriesByName('wendlow-first-frame').length)) {
      seen.push(await page.evaluate(() => document.getElementById('loading').classList.contains('shown') &&
                                          Number(document.getElementById('loading-bar').dataset.fraction)));
      await page.waitForTimeout(100);
    }
    const hidden = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display === 'none');
    await context.close();
    server.close();
    const shown = seen.filter((fraction) => fraction !== false);
    assert.ok(shown.length >= 5, `the loading screen was up for ${shown.length} looks`);
    assert.deepEqual(shown, [...shown].sort((a, b) => a - b), 'the bar never goes back');
    assert.ok(new Set(shown.filter((f) => f > 0 && f < 1)).size >= 3, `the bar moved: ${shown}`);
    assert.ok(hidden, 'the loading screen is gone once the game is on');
    assert.deepEqual(errors, []);
  });

  test('the loading screen shows only once loading has taken 0.3 s', async () => {
    const server = await serve(webDir, (path) => path === '/pack/root.first.bundle');  // never answered
    const { page, context, errors } = await newPage(browser);
    // The page's clock stands still but for the test's steps.
    await page.clock.install({ time: 0 });
    await page.clock.pauseAt(1000);
    await page.goto(server.url + 'index.html');
    const shown = () => page.evaluate(() => document.getElementById('loading').classList.contains('shown'));
    await page.clock.runFor(280);
    const early = await shown();
    await page.clock.runFor(40);
    const late = await shown();
    await context.close();
    server.close();
    assert.equal(early, false);
    assert.equal(late, true);
    assert.deepEqual(errors, []);
  });

  test('a connection cut mid-load brings the retry button, then the game; nothing loads twice', async () => {
    const requests = new Map();
    let cut = true;
    const server = await serve(webDir, (path, request, response) => {
      requests.set(path, (requests.get(path) || 0) + 1);
      if (path !== '/pack/root.first.bundle' || !cut) return false;
      cut = false;
      const bytes = readFileSync(join(webDir, 'pack/root.first.bundle'));
      response.writeHead(200, { 'Content-Length': bytes.length });
      response.write(bytes.subarray(0, bytes.length >> 1), () => setTimeout(() => request.socket.destroy(), 200));
      return true;
    });
    const { page, context, errors } = await newPage(browser);
    await page.goto(server.url + 'index.html?promo-host=' + server.url + 'silent');
    const retry = page.locator('#retry');
    await retry.waitFor({ state: 'visible', timeout: 20000 });
    assert.equal(await page.evaluate(() => performance.getEntriesByName('wendlow-first-frame').length), 0);
    await retry.tap();
    await markReached(page, 'wendlow-pack-loaded');
    const retryGone = await retry.isHidden();
    await offlineCopyMade(page);
    await context.close();
    server.close();
    assert.ok(retryGone);
    // The page's downloads (the offline copy takes them over, the worker fetches only the rest).
    assert.equal(requests.get('/pack/root.first.bundle'), 2);
    for (const [path, count] of requests)
      if (/^\/(build\.json|wendlow-engine|pack\/)/.test(path) && path !== '/pack/root.first.bundle')
        assert.equal(count, 1, `${path} fetched ${count} times`);
    // The cut download is reported on the console as a failed load, which is what happened.
    assert.deepEqual(errors.filter((error) => !/ERR_(CONTENT_LENGTH_MISMATCH|EMPTY_RESPONSE|INCOMPLETE_CHUNKED)/.test(error)), []);
  });

  test('the offer opens nothing until the grown-ups answer, and the store page after', async () => {
    const server = await serve(webDir, (path, request, response) => {
      if (path !== '/OrvintaService.aspx') return false;
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.end(offer);
      return true;
    });
    const openedPages = [];
    const tryGate = async (answer) => {
      const { page, context, errors } = await newPage(browser);
      await context.route(/play\.google\.com/, (route) => route.fulfill({ status: 200, body: 'the store' }));
      // A new tab starts blank: its address is known once it has gone somewhere.
      context.on('page', (opened) => {
        const record = () => openedPages.push(opened.url());
        opened.waitForURL(/^http/, { timeout: 900 }).then(record, record);
      });
      await page.goto(server.url + 'index.html?promo-host=' + server.url.slice(0, -1));
      await markReached(page, 'wendlow-pack-loaded');
      await page.waitForFunction(() => window.Module.UTF8ToString(window.Module._wendlow_dump()).includes('text="OK"'),
                                 null, { timeout: 20000 });
      await tapAt(page, 108, 163);  // the offer's OK
      await page.waitForFunction(() => document.getElementById('gate').classList.contains('shown'));
      await page.waitForTimeout(300);
      assert.deepEqual(openedPages, [], 'nothing opens while the question is asked');
      const box = await page.evaluate((right) => {
        const gate = window.Module.wendlowGate;
        return gate.buttons.find((b) => b.answer !== undefined && (b.answer === gate.pending.sum) === right);
      }, answer === 'right');
      const cdp = await context.newCDPSession(page);
      const point = { x: box.x + box.width / 2, y: box.y + box.height / 2, id: 0 };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await page.waitForTimeout(1000);
      const gateGone = await page.evaluate(() => !document.getElementById('gate').classList.contains('shown'));
      await context.close();
      assert.ok(gateGone);
      assert.deepEqual(errors, []);
    };
    await tryGate('wrong');
    assert.deepEqual(openedPages, []);
    await tryGate('right');
    server.close();
    assert.deepEqual(openedPages, ['https://play.google.com/store/apps/details?id=com.example.bubbles']);
  });

  test('tools/web-serve.py serves the build compressed', async () => {
    const port = await new Promise((done) => {
      const probe = createServer().listen(0, '127.0.0.1', () => {
        const { port: free } = probe.address();
        probe.close(() => done(free));
      });
    });
    const server = spawn('python3', [join(root, 'tools/web-serve.py'), webDir, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
    await new Promise((done) => server.stdout.once('data', done));
    try {
      const response = await new Promise((done) => get({ host: '127.0.0.1', port, path: '/wendlow-engine.wasm',
                                                        headers: { 'Accept-Encoding': 'gzip' } }, done));
      const parts = [];
      for await (const part of response) parts.push(part);
      assert.equal(response.headers['content-encoding'], 'gzip');
      assert.equal(response.headers['content-type'], 'application/wasm');
      assert.ok(gunzipSync(Buffer.concat(parts)).equals(readFileSync(join(webDir, 'wendlow-engine.wasm'))));
      const { page, context, errors } = await openPage(browser, `http://127.0.0.1:${port}/index.html?test=1`);
      await page.evaluate(() => window.wendlow.advance(60));
      await context.close();
      assert.deepEqual(errors, []);
    } finally {
      server.kill();
    }
  });
});
