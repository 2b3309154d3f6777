// The three playthroughs in Chromium, by real touch events: the scene and sound lines of the
// trace equal the desktop's headless run of the same script, and every shot matches the
// desktop's within 2 % mean difference.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { root, servedGame } from './support.mjs';
import { PageDriver, desktopRun, differenceFromPng, parseScript, sceneAndAudio } from './driver.mjs';

const kShotTolerance = 0.02;

describe('playthroughs in the browser', () => {
  const game = servedGame();

  for (const name of ['phase_one', 'phase_two', 'phase_three']) {
    test(`${name} plays as on the desktop`, async () => {
      const script = join(root, 'tests/scripts', name + '.script');
      const desktop = desktopRun(script);
      const { page, context, errors } = await game.open();
      const driver = await PageDriver.attach(page);
      await driver.takeTrace();
      const differences = [];
      await driver.play(parseScript(script), {
        onShot: async (file) => differences.push([file, await differenceFromPng(page, join(desktop.shots, file))]),
      });
      await context.close();
      assert.deepEqual(sceneAndAudio(driver.trace), sceneAndAudio(desktop.trace));
      for (const [file, difference] of differences)
        assert.ok(difference < kShotTolerance, `${file}: ${(difference * 100).toFixed(2)} % off the desktop's`);
      assert.deepEqual(errors, []);
    });
  }
});
