// The game starts on the title's part of the pack: the title (with captions, in the root
// language and in two voice folders, with a promotion offer on it) opens no file outside the
// first bundles; and a tap that comes before the rest of the pack waits for it, so the next
// screen finds all its files.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, markReached, newPage, openPage, runningScene, serve, tapAt, webDir } from './support.mjs';

const offer = '{"name":"Bubble Bath","pack":"com.example.bubbles"}';
const indexNames = (group) => readFileSync(join(webDir, `pack/${group}.index`), 'utf8')
  .split('\n').filter(Boolean).map((line) => line.slice(line.indexOf('\t') + 1));

describe('the start on the title part of the pack', () => {
  let server, browser, releaseRest;
  let restHeld = false;
  const restArrived = new Set();
  before(async () => {
    server = await serve(webDir, (path, request, response) => {
      if (path === '/OrvintaService.aspx') {
        response.writeHead(200, { 'Content-Type': 'text/plain' });
        response.end(offer);
        return true;
      }
      // While held, the root's second bundle is answered only when the test lets it go.
      if (path === '/pack/root.bundle' && restHeld) {
        releaseRest = () => {
          restArrived.add(request.url);
          response.writeHead(200);
          response.end(readFileSync(join(webDir, 'pack/root.bundle')));
        };
        return true;
      }
      return false;
    });
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  for (const language of ['en', 'fr', 'ja']) {
    test(`the title in ${language} opens only files of the first bundles`, async () => {
      const promo = server.url.slice(0, -1);
      const { page, context, errors } =
        await openPage(browser, server.url + `index.html?test=1&lang=${language}&captions=1&promo-host=${promo}`);
      // The offer's answer arrives in real time between the frames.
      for (let second = 0; second < 40; ++second) {
        await page.evaluate(() => window.wendlow.advance(60));
        await page.waitForTimeout(10);
      }
      const opened = await page.evaluate(() => window.wendlow.opened());
      const trace = await page.evaluate(() => window.wendlow.takeTrace());
      await context.close();
      assert.ok(trace.some((line) => line.includes('on openalert')), 'the offer was shown');
      const first = new Set([...indexNames('root.first'), ...(language === 'en' ? [] : indexNames(`${language}.first`))]);
      const outside = opened.filter((name) => !first.has(name) && !/^Caption\w+\.(ttf|otf)$/.test(name) &&
                                             name !== language);
      assert.deepEqual(outside, []);
      assert.deepEqual(errors, []);
    });
  }

  test('a tap before the rest of the pack has arrived waits for it', async () => {
    restHeld = true;
    const { page, context, errors, lines } = await newPage(browser);
    await page.goto(server.url + 'index.html?promo-host=' + server.url + 'silent');
    await markReached(page, 'wendlow-first-frame');
    assert.equal(restArrived.size, 0, 'the title is drawn before the rest is served');
    await page.waitForTimeout(1300);  // the play button comes in after a second
    await tapAt(page, 160, 104);      // play
    await page.waitForTimeout(500);
    assert.equal(await runningScene(page), 'HelloWorld');
    while (!releaseRest) await new Promise((wait) => setTimeout(wait, 50));  // its request is in
    releaseRest();
    restHeld = false;
    await markReached(page, 'wendlow-pack-loaded');
    await page.waitForFunction(() => /^Scene name="SelectCharacter"/m.test(
      window.Module.UTF8ToString(window.Module._wendlow_dump())), null, { timeout: 10000 });
    await page.waitForTimeout(1500);
    await context.close();
    assert.deepEqual(lines.filter((line) => /not found|missing|cannot/i.test(line)), []);
    assert.deepEqual(errors, []);
  });
});
