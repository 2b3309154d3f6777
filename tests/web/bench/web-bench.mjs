// Figures of the browser build, printed (not a test): the load to the first title frame against
// a page that only shows the title's picture, the main thread's time per phase-one frame, the
// wasm heap after the three playthroughs, and the download. Run after tools/web.sh --build-only.
import { fileURLToPath } from 'node:url';
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { launch, openPage, root, serve, webDir } from '../support.mjs';
import { PageDriver, parseScript } from '../driver.mjs';

const server = await serve(webDir, (path, request, response) => {
  if (path !== '/title-only.html') return false;
  response.writeHead(200, { 'Content-Type': 'text/html' });
  response.end(readFileSync(fileURLToPath(new URL('title-only.html', import.meta.url))));
  return true;
});
const browser = await launch();

async function firstFrameMs(url) {
  const context = await browser.newContext({ viewport: { width: 320, height: 480 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('wendlow-first-frame').length, null,
                             { timeout: 60000 });
  const ms = await page.evaluate(() => performance.getEntriesByName('wendlow-first-frame')[0].startTime);
  await context.close();
  return ms;
}

const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
const game = [], yardstick = [];
for (let i = 0; i < 5; ++i) {
  // The promotion request stays on this machine.
  game.push(await firstFrameMs(server.url + 'index.html?promo-host=' + server.url + 'silent'));
  yardstick.push(await firstFrameMs(server.url + 'title-only.html'));
}
const [gameMs, yardstickMs] = [median(game), median(yardstick)];
console.log(`load to the first title frame: ${gameMs.toFixed(0)} ms, title picture alone ` +
            `${yardstickMs.toFixed(0)} ms: ${(gameMs / yardstickMs).toFixed(1)}x`);

// Phase one, reached as its script does, then frames drawn one by one on the main thread.
{
  const { page, context } = await openPage(browser, server.url + 'index.html?test=1');
  const driver = await PageDriver.attach(page);
  const commands = parseScript(join(root, 'tests/scripts/phase_one.script'));
  await driver.play(commands.slice(0, commands.findIndex((c) => c.command === 'shot')));
  const perFrame = await page.evaluate(() => {
    const start = performance.now();
    for (let i = 0; i < 300; ++i) {
      window.wendlow.advance(1);
      window.wendlow.draw();
    }
    return (performance.now() - start) / 300;
  });
  console.log(`phase one, main thread per frame (advance and draw, SwiftShader): ${perFrame.toFixed(2)} ms`);
  await context.close();
}

// The heap's top never comes down: after each playthrough it is that run's peak.
for (const name of ['phase_one', 'phase_two', 'phase_three']) {
  const { page, context } = await openPage(browser, server.url + 'index.html?test=1');
  const driver = await PageDriver.attach(page);
  await driver.play(parseScript(join(root, 'tests/scripts', name + '.script')));
  const top = await page.evaluate(() => window.wendlow.heapTop());
  console.log(`${name}: wasm heap peak ${(top / 1048576).toFixed(1)} MiB`);
  await context.close();
}

const download = ['wendlow-engine.wasm', 'wendlow-engine.js', 'wendlow-page.js', 'wendlow-loading.js',
                  'wendlow-gate.js', 'wendlow-pack.js', 'service-worker.js', 'manifest.webmanifest', 'index.html']
  .map((file) => gzipSync(readFileSync(join(webDir, file)), { level: 9 }).length)
  .reduce((a, b) => a + b, 0);
console.log(`download, gzip -9: ${(download / 1048576).toFixed(2)} MiB`);
await browser.close();
server.close();
