// The colouring page in Chromium, by real touch events: with kyla's sticker in the writable
// folder her card's badge opens the page, and the fills, strokes and stickers of the desktop's
// paint script come out as on the desktop (scene and sound lines equal, shots within 2 %), the
// page kept in the writable folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { root, servedGame } from './support.mjs';
import { PageDriver, desktopRun, differenceFromPng, parseScript, sceneAndAudio } from './driver.mjs';

const kShotTolerance = 0.02;
const kHealed = { 'stickers.txt': '1\n2\n' };

const game = servedGame();

test('the badge opens the colouring page and a stroke paints as on the desktop', async () => {
  const script = join(root, 'tests/scripts/paint_kyla.script');
  const desktop = desktopRun(script, kHealed);
  const { page, context, errors } = await game.open();
  await page.evaluate((files) => {
    for (const [name, text] of Object.entries(files)) window.Module.FS.writeFile('/data/' + name, text);
  }, kHealed);
  const driver = await PageDriver.attach(page);
  await driver.takeTrace();
  const differences = [];
  await driver.play(parseScript(script), {
    onShot: async (file) => differences.push([file, await differenceFromPng(page, join(desktop.shots, file))]),
  });
  const kept = await page.evaluate(() => window.Module.FS.analyzePath('/data/paint-kyla.page').exists);
  await context.close();
  assert.ok(driver.trace.some((line) => line.endsWith('scene: replace PaintScreen transition=21 duration=0.5')));
  assert.ok(kept, 'the page is kept in the writable folder');
  assert.deepEqual(sceneAndAudio(driver.trace), sceneAndAudio(desktop.trace));
  for (const [file, difference] of differences)
    assert.ok(difference < kShotTolerance, `${file}: ${(difference * 100).toFixed(2)} % off the desktop's`);
  assert.deepEqual(errors, []);
});
