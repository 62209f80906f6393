// The pages hold still and fit the device: nothing moves once the first
// frame is there on any page at any size, the screen is refitted to whole
// device pixels when the device pixel ratio changes at the same size, and
// Tab goes through the header, the screen and the side panel, then out of
// the page, showing where the focus is.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {
  browser, click, closeProgram, expectScreen, kBannerDismiss, kDevices, kStart, openProgram, pictureBounds, playHeadless,
  press, settle, site, sitePages, useBrowser, waitForProgram,
} from './harness.mjs';

useBrowser();

// The smallest phone too.
const kSizes = [{width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true}, ...kDevices];

// Every layout shift of the page from its start, whatever came before it.
function recordShifts() {
  window.glyphShifts = [];
  new PerformanceObserver(list => {
    for (const entry of list.getEntries()) {
      window.glyphShifts.push({value: entry.value, moved: entry.sources.map(source => source.node?.id || source.node?.nodeName)});
    }
  }).observe({type: 'layout-shift', buffered: true});
}

describe('nothing moves', () => {
  for (const name of sitePages) {
    test(`${name}: no layout shift at any size, through the start and, at the first size, the offline copy's filling`,
         async () => {
           for (const [i, size] of kSizes.entries()) {
             const context = await browser.createBrowserContext();
             const page = await context.newPage();
             await page.evaluateOnNewDocument(recordShifts);
             await page.setViewport(size);
             await page.goto(`${site}/${name}`, {waitUntil: 'load'});
             if (await page.evaluate(() => typeof GlyphWeb !== 'undefined' && GlyphWeb.state !== undefined)) {
               await waitForProgram(page);
             } else {
               await new Promise(resolve => setTimeout(resolve, 300));
             }
             if (i === 0) await page.evaluate(() => navigator.serviceWorker.ready);
             await new Promise(resolve => setTimeout(resolve, 100));
             assert.deepEqual(await page.evaluate(() => window.glyphShifts), [], `${size.width} x ${size.height}`);
             await context.close();
           }
         });
  }
});

describe('device pixels', () => {
  // The browser's zoom as a person changes it: more device pixels to a CSS
  // pixel, and fewer CSS pixels in the window. (Chromium's emulation tells
  // a page of no change of the ratio alone.)
  test('a change of the device pixel ratio refits the screen to whole device pixels', async () => {
    const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + 'shot shown.png\nwait 10\n');
    const page = await openProgram(browser, 'glyphora', null, null, {width: 1600, height: 1000, deviceScaleFactor: 1});
    await click(page, ...kBannerDismiss);
    for (const deviceScaleFactor of [2, 1.5, 1.25, 1.75, 3, 1]) {
      await page.setViewport({width: Math.round(1600 / deviceScaleFactor), height: Math.round(1000 / deviceScaleFactor),
                              deviceScaleFactor});
      await page.waitForFunction(ratio => devicePixelRatio === ratio, {}, deviceScaleFactor);
      await settle(page);
      const fit = await page.evaluate(() => {
        const box = GlyphWeb.canvas.getBoundingClientRect();
        return {width: GlyphWeb.canvas.width, height: GlyphWeb.canvas.height,
                deviceWidth: Math.round(box.width * devicePixelRatio), deviceHeight: Math.round(box.height * devicePixelRatio)};
      });
      assert.deepEqual([fit.width, fit.height], [fit.deviceWidth, fit.deviceHeight], `at ${deviceScaleFactor}x`);
      const picture = await pictureBounds(page);
      const scale = picture.width / 320;
      assert.ok(Number.isInteger(scale) && picture.height === 200 * scale, `at ${deviceScaleFactor}x: ${picture.width} x ${picture.height}`);
      assert.ok(320 * (scale + 1) > fit.width || 200 * (scale + 1) > fit.height, `at ${deviceScaleFactor}x: scale ${scale}`);
      await expectScreen(page, dir, 'shown.png', `at ${deviceScaleFactor}x`);
    }
    await closeProgram(page);
  });
});

describe('the keyboard', () => {
  test('Tab goes through the header, the screen and the side panel, then out of the page, the focus seen on each', async () => {
    const page = await openProgram(browser, 'glyphora');
    await page.evaluate(() => GlyphWeb.files.put('KEPT.fon', new Uint8Array(4)));
    await page.waitForSelector('#directory-files button[data-file="KEPT.fon"]');
    // From the page's first control (Tab from the browser's own controls
    // comes there), as far as Tab goes in the page.
    await page.keyboard.press('Tab');
    await page.evaluate(() => document.querySelector('a.home').focus());
    const visited = [];
    for (let step = 0; step < 12; ++step) {
      if (step > 0) await page.keyboard.press('Tab');
      await new Promise(resolve => setTimeout(resolve, 50));
      const focus = await page.evaluate(() => {
        const element = document.activeElement;
        if (!element || element === document.body) return null;
        const style = getComputedStyle(element);
        return {name: element.id || element.dataset.file || element.textContent,
                where: element.closest('header, main, aside')?.nodeName,
                seen: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2};
      });
      if (!focus) break;
      visited.push(focus);
    }
    assert.deepEqual(visited.map(focus => focus.name),
                     ['glyphora tools', 'open-button', 'export-button', 'import-button', 'clear-button', 'four-three',
                      'preview-toggle', 'screen', 'KEPT.fon']);
    assert.deepEqual(visited.map(focus => focus.where),
                     ['HEADER', 'HEADER', 'HEADER', 'HEADER', 'HEADER', 'HEADER', 'HEADER', 'MAIN', 'ASIDE']);
    for (const focus of visited) assert.ok(focus.seen, `the focus on ${focus.name} is not shown`);
    // Out of the page it stays out: the screen does not take it back.
    await new Promise(resolve => setTimeout(resolve, 200));
    assert.equal(await page.evaluate(() => document.activeElement === document.body || document.activeElement === null), true);
    await closeProgram(page);
  });
});
