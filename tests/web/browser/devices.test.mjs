// The pages on phones, tablets and desktops: the whole screen visible and
// pixel-exact at every size, presses and taps landing where they are made,
// and a finger on the screen that paints instead of scrolling the page.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {
  browser, canvasScreen, click, closeProgram, expectSame, expectScreen, fingerStroke, headlessShot, kBannerDismiss, kDevices,
  kGridCell, kLastSwatch, kStart, kTableB, openProgram, pagePoint, pictureBounds, playHeadless, press, tap, useBrowser,
} from './harness.mjs';

const kCorners = [[0, 0], [319, 0], [0, 199], [319, 199]];

const kPhone = kDevices[0];

useBrowser();

// The picture's place on the page in CSS pixels, and its size in device
// pixels.
async function pictureOnPage(page) {
  const box = await pictureBounds(page);
  return {
    width: box.width, height: box.height, canvasWidth: box.canvasWidth,
    page: {left: box.pageLeft + box.left / box.ratio, top: box.pageTop + box.top / box.ratio,
           right: box.pageLeft + (box.left + box.width) / box.ratio,
           bottom: box.pageTop + (box.top + box.height) / box.ratio},
    viewport: box.viewport,
  };
}

describe('every size', () => {
  const script = kStart + press(...kBannerDismiss) + 'shot first.png\n' +
      kCorners.map(([x, y]) => press(x, y)).join('') + 'shot corners.png\nwait 10\n';
  const dir = playHeadless('glyphora', script);
  for (const size of kDevices) {
    test(`${size.width} x ${size.height} at ${size.deviceScaleFactor}x: the whole screen, pixel-exact, presses at its corners`,
         async () => {
           const page = await openProgram(browser, 'glyphora', null, null, size);
           await click(page, ...kBannerDismiss);
           const picture = await pictureOnPage(page);
           // The largest whole scale in device pixels, and all of it on the page.
           const scale = picture.width / 320;
           assert.ok(Number.isInteger(scale) && scale >= 1, `the picture is ${picture.width} wide`);
           assert.equal(picture.height, 200 * scale);
           assert.ok(320 * (scale + 1) > picture.canvasWidth || picture.page.bottom > size.height * 0.8,
                     `scale ${scale} in a canvas ${picture.canvasWidth} wide`);
           const {left, top, right, bottom} = picture.page;
           assert.ok(left >= 0 && top >= 0 && right <= picture.viewport.width && bottom <= picture.viewport.height,
                     `the picture lies at ${JSON.stringify(picture.page)} in ${JSON.stringify(picture.viewport)}`);
           await expectScreen(page, dir, 'first.png', 'the screen');
           for (const [x, y] of kCorners) await click(page, x, y);
           await expectScreen(page, dir, 'corners.png', 'after the corners');
           await closeProgram(page);
         });
  }
});

describe('touch', () => {
  test('taps on the banner, the table, a swatch and the grid act as glyphplay\'s presses, ten times', async () => {
    const steps = [kBannerDismiss, kTableB, kLastSwatch, kGridCell];
    const dir = playHeadless('glyphora', kStart + steps.map(([x, y], i) => press(x, y) + `shot step${i}.png\n`).join('') +
        'wait 10\n');
    const expected = steps.map((_, i) => headlessShot(dir, `step${i}.png`));
    for (let trial = 0; trial < 10; ++trial) {
      const page = await openProgram(browser, 'glyphora', null, null, kPhone);
      for (const [i, [x, y]] of steps.entries()) {
        await tap(page, x, y);
        expectSame(await canvasScreen(page), expected[i], `trial ${trial}, tap ${i} at ${x}, ${y}`);
      }
      await closeProgram(page);
    }
  });

  // A mode that waits for the press that chose it to be let go of, then for
  // a new press: a finger's tap comes with no move before it, and is that
  // new press, not the old one still held.
  test('a tap ends FONT > Shift chosen by taps, and the next tap opens LOAD, as glyphplay\'s', async () => {
    const steps = [kBannerDismiss, [260, 42], [180, 38], kTableB, [260, 18]];
    const tapStep = ([x, y]) => `move ${x} ${y}\ndown\nwait 150\nup\nwait 300\n`;
    const dir = playHeadless('glyphora', kStart + steps.map(tapStep).join('') + 'shot load.png\nwait 10\n');
    const page = await openProgram(browser, 'glyphora', null, null, kPhone);
    const title = () => page.$eval('#screen-title', element => element.textContent);
    for (const [x, y] of steps.slice(0, 3)) await tap(page, x, y);
    assert.equal(await title(), 'SHIFT: press the arrows; press elsewhere to stop');
    await tap(page, ...kTableB);
    assert.equal(await title(), 'glyphora \u2014 untitled');
    await tap(page, ...steps[4]);
    await expectScreen(page, dir, 'load.png', 'the LOAD menu');
    await closeProgram(page);
  });

  test('a finger drawn across the grid paints every cell it passes and scrolls nothing', async () => {
    // Colour 255, then a stroke along a row of the grid's cells.
    const cells = [203, 208, 213, 218, 223, 228, 233].map(x => [x, 130]);
    const script = kStart + press(...kBannerDismiss) + press(...kLastSwatch) +
        `move ${cells[0][0]} ${cells[0][1]}\nwait 5\ndown\nwait 30\n` +
        cells.slice(1).map(([x, y]) => `move ${x} ${y}\nwait 30\n`).join('') + 'up\nwait 300\nshot stroke.png\nwait 10\n';
    const dir = playHeadless('glyphora', script);
    const page = await openProgram(browser, 'glyphora', null, null, kPhone);
    for (const [x, y] of [kBannerDismiss, kLastSwatch]) await tap(page, x, y);
    const points = [];
    for (const [x, y] of cells) points.push(await pagePoint(page, x, y));
    await fingerStroke(page, points);
    const headless = headlessShot(dir, 'stroke.png');
    const screen = await canvasScreen(page);
    // Each cell's centre is painted as in glyphplay's run, so the whole screen is the same.
    for (const [x, y] of cells) {
      const at = (y * 320 + x) * 3;
      assert.deepEqual([...screen.subarray(at, at + 3)], [...headless.subarray(at, at + 3)], `the cell at ${x}, ${y}`);
    }
    expectSame(screen, headless, 'after the stroke');
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
    // A long press opens no menu.
    assert.equal(await page.$eval('#screen', canvas => getComputedStyle(canvas).touchAction), 'none');
    await closeProgram(page);
  });
});
