// A finger on a phone's screen at 360 x 640, zoomed by two fingers: it
// picks each swatch of a row and each cell of a grid row at its middle and
// at its edges as glyphplay's presses there do; two fingers press nothing,
// the zoom is kept for the next visit and the Zoom button goes between it
// and the whole screen; zoomed, a stroke still paints each cell it crosses
// and a held press still repeats.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {
  browser, canvasScreen, click, closeProgram, expectSame, expectScreen, fingerStroke, fingerTap, headlessShot, kBannerDismiss,
  kStart, openProgram, pagePoint, pagePointExact, panTo, pinchTo, playHeadless, press, settle, useBrowser, waitForProgram, zoomView,
} from './harness.mjs';

useBrowser();

const kPhone = {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// At 360 CSS px a screen pixel is about one CSS px: zoomed ten times a
// swatch (5 x 4 pixels with its gap) is 50 x 40 CSS px.
const kZoom = 10;

// Press regions in screen pixels, inclusive: swatch j of row 12 (colour
// 32j + 12) and cell c of the grid's row 5.
const kSwatchRow = 12, kGridRow = 5, kColumns = 8;
const swatch = j => ({left: 280 + 5 * j, right: 284 + 5 * j, top: 70 + 4 * kSwatchRow, bottom: 73 + 4 * kSwatchRow});
const cell = c => ({left: 201 + 5 * c, right: 205 + 5 * c, top: 109 + 5 * kGridRow, bottom: 113 + 5 * kGridRow});

// The middle of a region and points just inside each of its edges, in
// screen pixels with fractions: `inset` of a pixel in from the edge.
function spots(region, inset) {
  const middleX = (region.left + region.right + 1) / 2, middleY = (region.top + region.bottom + 1) / 2;
  return [
    {x: middleX, y: middleY},
    {x: region.left + inset, y: middleY},
    {x: region.right + 1 - inset, y: middleY},
    {x: middleX, y: region.top + inset},
    {x: middleX, y: region.bottom + 1 - inset},
  ];
}

async function zoomedPhone() {
  const page = await openProgram(browser, 'glyphora', null, null, kPhone);
  await fingerTap(page, await pagePoint(page, ...kBannerDismiss));
  await pinchTo(page, kZoom);
  await settle(page);
  assert.equal((await zoomView(page)).zoom, kZoom);
  return page;
}

// A finger's tap on a point of the screen (screen pixels, fractions kept),
// moving the zoomed screen first if the point is not well in view; gives
// the pixel the point lies in.
async function tapAt(page, spot) {
  await panTo(page, spot.x, spot.y);
  const point = await pagePointExact(page, spot.x, spot.y);
  assert.ok(point.pixelX >= 9.9, `a screen pixel is ${point.pixelX} CSS px`);
  await fingerTap(page, point);
  return [Math.floor(spot.x), Math.floor(spot.y)];
}

describe('zoomed by two fingers', () => {
  // After each tap the screen is glyphplay's after its press at the same
  // pixel: a tap that lands on a neighbour shows at once, as the wrong
  // colour chosen or a cell painted too soon. Each cell's first tap is at
  // its left edge, where a miss would fall in the cell already painted.
  test('a finger picks every swatch of a row and paints every cell of a grid row at their middles and edges', async () => {
    const page = await zoomedPhone();
    const inset = 0.15;  // 1.5 CSS px in from each edge
    const targets = [];
    for (let j = 0; j < kColumns; ++j) targets.push(spots(swatch(j), inset));
    // The cells are painted in the last colour picked, 236.
    for (let c = 0; c < kColumns; ++c) {
      const [centre, left, right, top, bottom] = spots(cell(c), inset);
      targets.push([left, centre, right, top, bottom]);
    }
    let script = kStart + press(...kBannerDismiss);
    const screens = [];
    for (const target of targets) {
      for (const spot of target) {
        script += press(...(await tapAt(page, spot))) + `shot tap${screens.length}.png\n`;
        screens.push(await canvasScreen(page));
      }
    }
    const dir = playHeadless('glyphora', script + 'wait 10\n');
    screens.forEach((screen, i) => expectSame(screen, headlessShot(dir, `tap${i}.png`), `after tap ${i}`));
    await closeProgram(page);
  });

  test('two fingers press nothing, the zoom is kept for the next visit, and the Zoom button shows the whole screen and the zoom again',
       async () => {
         const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + 'shot shown.png\nwait 10\n');
         const page = await zoomedPhone();
         await panTo(page, 300, 150);
         await expectScreen(page, dir, 'shown.png', 'after zooming and moving');
         const kept = await zoomView(page);
         await page.reload();
         await waitForProgram(page);
         const again = await zoomView(page);
         assert.deepEqual([again.zoom, again.middleX, again.middleY], [kept.zoom, kept.middleX, kept.middleY]);
         const zoomButton = async () => {
           await page.click('#zoom-button');
           await settle(page);
           return [(await zoomView(page)).zoom, await page.$eval('#zoom-button', element => element.getAttribute('aria-pressed'))];
         };
         assert.deepEqual(await zoomButton(), [1, 'false']);
         const whole = await page.evaluate(() => GlyphWeb.canvas.getBoundingClientRect().width);
         assert.equal(whole, (await zoomView(page)).visible.width);
         assert.deepEqual(await zoomButton(), [kZoom, 'true']);
         await closeProgram(page);
       });

  test('a stroke paints every cell it crosses and a press held on the arrow pad repeats', async () => {
    const page = await zoomedPhone();
    // Colour 255, then a stroke along the grid's row 5.
    await tapAt(page, {x: 319.5, y: 198.5});
    const cells = [0, 1, 2, 3, 4, 5, 6].map(c => ({x: 203.5 + 5 * c, y: 136.5}));
    await panTo(page, 218, 136);
    const points = [];
    for (const spot of cells) points.push(await pagePointExact(page, spot.x, spot.y));
    const visible = (await zoomView(page)).visible;
    const shown = points.filter(point => point.x >= visible.left && point.x <= visible.left + visible.width);
    assert.equal(shown.length, cells.length, 'the stroke lies in view');
    await fingerStroke(page, points);
    const strokeScript = kStart + press(...kBannerDismiss) + press(319, 198) +
        `move 203 136\nwait 5\ndown\nwait 30\n` + cells.slice(1).map(spot => `move ${Math.floor(spot.x)} 136\nwait 30\n`).join('') +
        'up\nwait 300\nshot stroke.png\n';
    // Then the left arrow of the pad: glyphplay's taps, a step each.
    const taps = 14;
    let padScript = strokeScript;
    for (let n = 1; n <= taps; ++n) padScript += press(203, 80) + `shot pad${n}.png\n`;
    const dir = playHeadless('glyphora', padScript + 'wait 10\n');
    await expectScreen(page, dir, 'stroke.png', 'after the stroke');

    // A finger held on the left arrow a second: a step, then one every
    // tenth of a second from 0.4 s on.
    await panTo(page, 203, 80);
    const arrow = await pagePointExact(page, 203.5, 80.5);
    await fingerStroke(page, [arrow], 1000);
    const screen = await canvasScreen(page);
    const steps = [];
    for (let n = 1; n <= taps; ++n) {
      const shot = headlessShot(dir, `pad${n}.png`);
      if (screen.every((value, i) => value === shot[i])) steps.push(n);
    }
    assert.ok(steps.length > 0 && steps[0] >= 3, `the held press made ${JSON.stringify(steps)} steps`);
    await closeProgram(page);
  });
});

// The whole screen again with a mouse: the zoom is for fingers, and a
// click still lands where it is made.
test('a mouse click on the zoomed screen lands where it is made', async () => {
  const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(300, 120) + 'shot clicked.png\nwait 10\n');
  const page = await zoomedPhone();
  await panTo(page, 300, 120);
  await click(page, 300, 120);
  await expectScreen(page, dir, 'clicked.png', 'after the click');
  await closeProgram(page);
});
