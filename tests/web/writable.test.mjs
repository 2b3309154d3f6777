// The writable folder lives in IndexedDB: the picture the share button saves (with the camera's
// flash) is still there after a reload. The screen's trace on the way, with the back key as Escape, is the desktop's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { root, servedGame } from './support.mjs';
import { PageDriver, desktopRun, parseScript, sceneAndAudio } from './driver.mjs';

const game = servedGame();

const savedPicture = (page) => page.evaluate(() =>
  window.Module.FS.analyzePath('/data/Image_Save.png').exists);

test('the saved picture survives a reload', async () => {
  const script = join(root, 'tests/scripts/treatment_frame.script');
  const desktop = desktopRun(script);
  const { page, context, errors } = await game.open();
  assert.equal(await savedPicture(page), false);
  const driver = await PageDriver.attach(page);
  await driver.takeTrace();
  await driver.play(parseScript(script));
  assert.ok(driver.trace.some((line) => line.endsWith('file: wrote Image_Save.png 320x480')));
  assert.ok(await page.evaluate(() => document.getElementById('flash').classList.contains('on')),
            'the camera flash shows that the picture was saved');
  assert.deepEqual(sceneAndAudio(driver.trace), sceneAndAudio(desktop.trace));
  await page.waitForTimeout(5500);  // the page saves its writable folder every 5 s
  await page.reload();
  await page.evaluate(() => window.wendlow.ready);
  assert.equal(await savedPicture(page), true);
  await context.close();
  assert.deepEqual(errors, []);
});

test('a picture the storage refuses shakes the screen and flashes nothing', async () => {
  const script = join(root, 'tests/scripts/treatment_frame.script');
  const { page, context, errors } = await game.open();
  await page.evaluate(() => window.Module.FS.chmod('/data', 0o555));
  const driver = await PageDriver.attach(page);
  await driver.takeTrace();
  await driver.play(parseScript(script));
  const [shaken, flashed] = await page.evaluate(() => [document.getElementById('canvas').classList.contains('shake'),
                                                        document.getElementById('flash').classList.contains('on')]);
  await context.close();
  assert.ok(!driver.trace.some((line) => line.includes('file: wrote Image_Save.png')));
  assert.ok(shaken, 'the screen shakes');
  assert.ok(!flashed, 'no flash for a picture not saved');
  assert.deepEqual(errors, []);
});
