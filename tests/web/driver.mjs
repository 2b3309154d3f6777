// Plays a headless runner's script in the test page: each touch goes through the browser's own
// input pipeline as a real touch event on the canvas, then the page advances frames exactly as
// the runner does. The same script's desktop run gives the reference trace and shots.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { root } from './support.mjs';

const kHeight = 480;  // the frame's height in window points, which run bottom up

export function parseScript(file) {
  return readFileSync(file, 'utf8').split('\n')
    .map((line) => line.replace(/#.*/, '').trim())
    .filter(Boolean)
    .map((line) => {
      const [command, ...rest] = line.split(/\s+/);
      return { command, args: rest, numbers: rest.map(Number) };
    });
}

// The desktop headless run of a script: its trace lines and the folder its shots are in. `seed`
// names files (and their text) the writable folder holds before the run.
export function desktopRun(script, seed = {}) {
  const work = mkdtempSync(join(tmpdir(), 'wendlow-desktop-'));
  for (const [name, text] of Object.entries(seed)) writeFileSync(join(work, name), text);
  const binary = process.env.WENDLOW_BIN || join(root, 'build/debug/wendlow');
  const trace = execFileSync(binary, ['--headless', '--script', script, '--trace', '--size', '320x480', '--writable', work],
                             { cwd: work, encoding: 'utf8', maxBuffer: 64 << 20, stdio: ['ignore', 'pipe', 'ignore'] });
  return { trace: trace.split('\n').filter(Boolean), shots: work };
}

// What both runs must agree on: the scenes and the sounds, with their times.
export const sceneAndAudio = (lines) => lines.filter((line) => /^\d+\.\d{3} (scene|audio): /.test(line));

export class PageDriver {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.trace = [];
  }

  static async attach(page) {
    return new PageDriver(page, await page.context().newCDPSession(page));
  }

  async frames(count) {
    if (count > 0) await this.page.evaluate((n) => window.wendlow.advance(n), count);
  }

  // One touch event with finger 0 at a window point, then one frame. A browser delivers no
  // touchmove that does not move, so a move to where the finger already is goes 1/100 pixel
  // beside it (a finger held still on glass moves as much).
  async touch(type, x, y) {
    if (type === 'touchMove' && x === this.lastX && y === this.lastY) x += 0.01;
    this.lastX = x;
    this.lastY = y;
    const touchPoints = type === 'touchEnd' ? [] : [{ x, y: kHeight - y, id: 0 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await this.frames(1);
  }

  async takeTrace() {
    this.trace.push(...await this.page.evaluate(() => window.wendlow.takeTrace()));
  }

  // Runs the commands; `onShot(name)` is called at each shot, `beforeMove(index)` before each
  // move event of the whole run (a test may break in there).
  async play(commands, { onShot = async () => {}, beforeMove = async () => {} } = {}) {
    let moves = 0;
    const move = async (x, y) => {
      await beforeMove(moves++);
      await this.touch('touchMove', x, y);
    };
    for (const { command, args, numbers: n } of commands) {
      switch (command) {
        case 'wait': await this.frames(Math.round(n[0] * 60)); break;
        case 'frames': await this.frames(n[0]); break;
        case 'down': await this.touch('touchStart', n[0], n[1]); break;
        case 'move': await move(n[0], n[1]); break;
        case 'up': await this.touch('touchEnd', n[0], n[1]); break;
        case 'tap':
          await this.touch('touchStart', n[0], n[1]);
          await this.touch('touchEnd', n[0], n[1]);
          break;
        case 'drag': {
          const steps = n.length > 4 ? n[4] : 10;
          await this.touch('touchStart', n[0], n[1]);
          for (let i = 1; i <= steps; ++i)
            await move(n[0] + (n[2] - n[0]) * i / steps, n[1] + (n[3] - n[1]) * i / steps);
          await this.touch('touchEnd', n[2], n[3]);
          break;
        }
        case 'key':
          await this.page.keyboard.press('Escape');  // the back key
          await this.frames(1);
          break;
        case 'shot': await onShot(args[0]); break;
        case 'dump': break;
        case 'quit': return;
        default: throw new Error(`no such command in the browser driver: ${command}`);
      }
      await this.takeTrace();
    }
  }
}

// Mean difference of the page's current frame from a PNG, over the RGB channels, 0 to 1. The
// desktop's software renderer samples the nearest texel and sets quads up to a pixel from where
// GL ES rasterises them, so the pictures are compared as 4 x 4 pixel averages at the best of the
// nine alignments within a pixel: a wrong picture is still far off, a sampling difference not.
export async function differenceFromPng(page, pngFile) {
  const png = readFileSync(pngFile).toString('base64');
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                           { colorSpaceConversion: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const expected = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const shot = window.wendlow.shot();
    const width = bitmap.width, height = bitmap.height;
    if (!shot || shot.width !== width || shot.height !== height) return 1;
    const side = 4;
    const block = (data, x, y, c) => {
      let sum = 0;
      for (let j = 0; j < side; ++j)
        for (let i = 0; i < side; ++i) sum += data[((y + j) * width + x + i) * 4 + c];
      return sum;
    };
    let best = 1;
    for (let dy = -1; dy <= 1; ++dy) {
      for (let dx = -1; dx <= 1; ++dx) {
        let sum = 0, count = 0;
        for (let y = 1; y + side < height; y += side) {
          for (let x = 1; x + side < width; x += side) {
            for (let c = 0; c < 3; ++c)
              sum += Math.abs(block(expected, x, y, c) - block(shot.data, x + dx, y + dy, c)) /
                     (side * side);
            count += 3;
          }
        }
        best = Math.min(best, sum / (255 * count));
      }
    }
    return best;
  }, png);
}
