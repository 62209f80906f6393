// The editor's keys on the page: from the screen, Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z (the history; on a Mac Cmd+Z, Cmd+Shift+Z and Cmd+Y too),
// Ctrl+G (the guides), PgUp and PgDn reach glyphora as they do in the
// window, and glyphplay's screens after the same presses are the page's;
// every other Ctrl or Cmd key stays the browser's.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {
  browser, canvasScreen, click, closeProgram, expectScreen, expectSame, kBannerDismiss, kStart, openProgram,
  pagePoint, playHeadless, press, settle, useBrowser,
} from './harness.mjs';

useBrowser();

// A grid cell's centre on the screen (column, row of the editing grid).
const gridCell = (column, row) => [203 + 5 * column, 111 + 5 * row];
// Two strokes across cells of a row: [row, first column, last column].
const kStrokes = [[0, 0, 3], [2, 1, 4]];

function strokeScript([row, first, last]) {
  let script = `move ${gridCell(first, row).join(' ')}\nwait 5\ndown\nwait 40\n`;
  for (let column = first + 1; column <= last; ++column) script += `move ${gridCell(column, row).join(' ')}\nwait 40\n`;
  return script + 'up\nwait 300\n';
}

async function stroke(page, [row, first, last]) {
  const start = await pagePoint(page, ...gridCell(first, row));
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await new Promise(resolve => setTimeout(resolve, 40));
  for (let column = first + 1; column <= last; ++column) {
    const point = await pagePoint(page, ...gridCell(column, row));
    await page.mouse.move(point.x, point.y);
    await new Promise(resolve => setTimeout(resolve, 40));
  }
  await page.mouse.up();
  await settle(page);
}

// A key pressed with the modifiers held ('Control+Shift+KeyZ'), then the
// program settles.
async function chord(page, keys) {
  const parts = keys.split('+');
  for (const modifier of parts.slice(0, -1)) await page.keyboard.down(modifier);
  await page.keyboard.press(parts.at(-1));
  for (const modifier of parts.slice(0, -1).reverse()) await page.keyboard.up(modifier);
  await settle(page);
}

// Each press on the page, glyphplay's form of it and the shot after it,
// and the screen it gives back (`same`) or changes (`differs`).
const kPresses = [
  {keys: 'Control+KeyZ', script: 'key 26', shot: 'undone-once', differs: 'strokes'},
  {keys: 'Control+KeyZ', script: 'key 26', shot: 'undone-twice', same: 'start'},
  {keys: 'Control+KeyY', script: 'key 25', shot: 'redone', same: 'undone-once'},
  {keys: 'Control+KeyZ', script: 'key 26', shot: 'undone-again', same: 'start'},
  {keys: 'Control+Shift+KeyZ', script: 'key 25', shot: 'redone-by-shift', same: 'undone-once'},
  {keys: 'Control+KeyG', script: 'key 7', shot: 'guides', differs: 'redone-by-shift'},
  {keys: 'Control+KeyG', script: 'key 7', shot: 'no-guides', same: 'redone-by-shift'},
  {keys: 'PageDown', script: 'key pgdn', shot: 'next', differs: 'no-guides'},
  {keys: 'PageUp', script: 'key pgup', shot: 'previous', same: 'no-guides'},
  {keys: 'Meta+KeyZ', script: 'key 26', shot: 'cmd-undone', same: 'start'},
  {keys: 'Meta+Shift+KeyZ', script: 'key 25', shot: 'cmd-redone', same: 'previous'},
  {keys: 'Meta+KeyZ', script: 'key 26', shot: 'cmd-undone-again', same: 'start'},
  {keys: 'Meta+KeyY', script: 'key 25', shot: 'cmd-redone-by-y', same: 'previous'},
];

describe("the editor's keys", () => {
  const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + 'shot start.png\n' +
      kStrokes.map(strokeScript).join('') + 'shot strokes.png\n' +
      kPresses.map(({script, shot}) => `${script}\nwait 100\nshot ${shot}.png\n`).join('') + 'wait 10\n');

  test("the history, the guides, PgUp and PgDn give glyphplay's screens; the browser keeps its own Ctrl and Cmd keys",
       async () => {
    const page = await openProgram(browser, 'glyphora');
    await click(page, ...kBannerDismiss);
    await expectScreen(page, dir, 'start.png', 'the first screen');
    const screens = {start: await canvasScreen(page)};
    for (const each of kStrokes) await stroke(page, each);
    await expectScreen(page, dir, 'strokes.png', 'after the two strokes');
    screens.strokes = await canvasScreen(page);
    await page.evaluate(() => {
      window.keptFromBrowser = [];
      window.addEventListener('keydown', event => {
        if (!['Control', 'Shift', 'Meta'].includes(event.key)) {
          window.keptFromBrowser.push(`${event.key} ${event.defaultPrevented}`);
        }
      });
    });
    for (const {keys, shot, same, differs} of kPresses) {
      await chord(page, keys);
      await expectScreen(page, dir, `${shot}.png`, `after ${keys} (${shot})`);
      screens[shot] = await canvasScreen(page);
      if (same) expectSame(screens[shot], screens[same], `${keys} (${shot}) gives back the screen ${same}`);
      if (differs) assert.notDeepEqual(screens[shot], screens[differs], `${keys} (${shot}) changes the screen`);
    }
    assert.deepEqual(await page.evaluate(() => window.keptFromBrowser),
                     ['z true', 'z true', 'y true', 'z true', 'Z true', 'g true', 'g true', 'PageDown true',
                      'PageUp true', 'z true', 'Z true', 'z true', 'y true']);

    // Every other Ctrl or Cmd key is the browser's, and reaches nothing.
    await page.evaluate(() => {
      window.keptFromBrowser = [];
    });
    for (const keys of ['Control+KeyL', 'Control+KeyT', 'Control+KeyC', 'Control+Shift+KeyG', 'Control+Shift+KeyY',
                        'Meta+KeyG', 'Meta+KeyL', 'Meta+KeyC', 'Meta+Shift+KeyY', 'Control+Meta+KeyZ']) {
      await chord(page, keys);
    }
    assert.deepEqual(await page.evaluate(() => window.keptFromBrowser),
                     ['l false', 't false', 'c false', 'G false', 'Y false', 'g false', 'l false', 'c false', 'Y false',
                      'z false']);
    expectSame(await canvasScreen(page), screens.previous, "the screen after the browser's keys");
    await closeProgram(page);
  });
});
