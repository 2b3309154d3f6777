// A WebGL context lost in the middle of a drag: the game keeps its place, draws the same
// picture once the context is back, and the rest of the playthrough goes as on the desktop.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { root, servedGame } from './support.mjs';
import { PageDriver, desktopRun, parseScript, sceneAndAudio } from './driver.mjs';

const game = servedGame();

// The canvas's pixels as the game draws them now.
const frameNow = (page) => page.evaluate(() => Array.from(window.wendlow.shot().data));

async function loseAndRestoreContext(page) {
  await page.evaluate(() => new Promise((lost) => {
    const canvas = document.getElementById('canvas');
    canvas.addEventListener('webglcontextlost', lost, { once: true });
    window.lostContext = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    window.lostContext.loseContext();
  }));
  await page.evaluate(() => new Promise((restored) => {
    document.getElementById('canvas').addEventListener('webglcontextrestored', restored, { once: true });
    window.lostContext.restoreContext();
  }));
}

test('a context lost mid-drag comes back with the same picture and the game goes on', async () => {
  const script = join(root, 'tests/scripts/phase_one.script');
  const desktop = desktopRun(script);
  const { page, context, errors } = await game.open();
  const driver = await PageDriver.attach(page);
  await driver.takeTrace();
  let before = null, afterRestore = null;
  await driver.play(parseScript(script), {
    // The suction tool's drag, with the tool in the finger.
    beforeMove: async (index) => {
      if (index !== 2) return;
      before = await frameNow(page);
      await loseAndRestoreContext(page);
      afterRestore = await frameNow(page);
    },
  });
  await context.close();
  assert.ok(before && afterRestore, 'the drag was reached');
  let differing = 0;
  for (let i = 0; i < before.length; ++i) if (Math.abs(before[i] - afterRestore[i]) > 2) ++differing;
  assert.equal(differing, 0, `${differing} channel values differ after the restore`);
  assert.deepEqual(sceneAndAudio(driver.trace), sceneAndAudio(desktop.trace));
  assert.deepEqual(errors, []);
});
