// The three programs in Debian's chromium: what the canvas shows equals what
// the headless PC shows for the same steps, files go in through Open… and
// out through Download, and the directory outlives a reload.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {makeGlyphSheet} from './bmp.mjs';
import {
  allowDownloads, browser, click, closeProgram, expectNoTrouble, expectScreen, kBannerDismiss, kGridCell, kLastSwatch, kSaveCell, kStart,
  kTableB, openProgram, pagePoint, pictureBounds, playHeadless, press, settle, typeLine, useBrowser, waitForFile,
  waitForProgram,
} from './harness.mjs';

const typed = text => `type ${text}\nwait 100\nkey enter\nwait 1000\n`;

// glyphora's places on its screen that only these tests press.
const kLoadCell = [260, 18];
const kLoadFontItem = [160, 37];
const kYeah = [180, 38];
const kDosCell = [300, 54];

// Notes each oscillator the page starts, as "type frequency".
function recordTones() {
  window.startedTones = [];
  const create = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () {
    const oscillator = create.call(this);
    const start = oscillator.start;
    oscillator.start = function (...args) {
      window.startedTones.push(`${oscillator.type} ${oscillator.frequency.value}`);
      return start.apply(oscillator, args);
    };
    return oscillator;
  };
}

useBrowser();

describe('first frames', () => {
  for (const program of ['glyphora', 'glyphora09']) {
    test(`${program}'s first frame is the headless PC's`, async () => {
      const dir = playHeadless(program, 'wait 2000\nshot first.png\nwait 10\n');
      const page = await openProgram(browser, program);
      await expectScreen(page, dir, 'first.png', `${program}'s first frame`);
      await closeProgram(page);
    });
  }
});

describe('glyphora', () => {
  test('a picked character, a painted cell and a saved font equal the headless run', async () => {
    const steps = [kBannerDismiss, kTableB, kLastSwatch, kGridCell];
    const script = kStart + steps.map(([x, y]) => press(x, y)).join('') + 'shot painted.png\n' +
        press(...kSaveCell) + typed('MYFONT') + 'shot saved.png\nwait 10\n';
    const dir = playHeadless('glyphora', script);

    const page = await openProgram(browser, 'glyphora', null, recordTones);
    for (const [x, y] of steps) await click(page, x, y);
    await expectScreen(page, dir, 'painted.png', 'after painting');
    await click(page, ...kSaveCell);
    // A menu choice's click sound is 200 Hz on the page's square-wave oscillator.
    const tones = await page.evaluate(() => window.startedTones);
    assert.ok(tones.includes('square 200'), `the page started ${tones}`);
    // Between tones the sound context rests: a running one costs a share of a core.
    await page.waitForFunction(() => GlyphWeb.soundState() === 'suspended', {timeout: 2000});
    await typeLine(page, 'MYFONT');
    await expectScreen(page, dir, 'saved.png', 'after SAVE');
    // The save reaches the browser's store without a word of trouble.
    await page.waitForFunction(() => !GlyphWeb.storing(), {timeout: 10000});
    const status = await page.$eval('#status', e => ({text: e.textContent, trouble: e.classList.contains('trouble')}));
    assert.equal(status.trouble, false, `the status line says "${status.text}"`);

    const downloads = mkdtempSync(join(tmpdir(), 'glyphora-downloads-'));
    await allowDownloads(page, downloads);
    await page.click('button[data-file="MYFONT.fon"]');
    const downloaded = await waitForFile(join(downloads, 'MYFONT.fon'));
    assert.deepEqual(downloaded, readFileSync(join(dir, 'MYFONT.fon')));
    // B's top-left pixel, in the 7 x 11 font after the 140 bytes of sizes and widths.
    assert.equal(downloaded[140 + ('B'.charCodeAt(0) - 32) * 7 * 11], 255);

    // The directory is kept in IndexedDB: a reload finds the font again.
    await page.reload();
    await waitForProgram(page);
    const kept = await page.evaluate(() => ({
      names: GlyphWeb.files.list(),
      bytes: Array.from(GlyphWeb.files.read('MYFONT.fon')),
    }));
    assert.ok(kept.names.includes('MYFONT.fon'), `the directory holds ${kept.names}`);
    assert.deepEqual(Buffer.from(kept.bytes), downloaded);
    await closeProgram(page);
  });

  test('a font opened from the computer loads through LOAD > Font', async () => {
    // A font of the headless run: B painted in colour 255, saved.
    const made = playHeadless('glyphora', kStart +
        [kBannerDismiss, kTableB, kLastSwatch, kGridCell].map(([x, y]) => press(x, y)).join('') +
        press(...kSaveCell) + typed('PAINTED') + 'wait 10\n');
    const script = kStart + press(...kBannerDismiss) + press(...kLoadCell) + press(...kLoadFontItem) +
        press(...kYeah) + typed('PAINTED') + 'shot loaded.png\nwait 10\n';
    const dir = playHeadless('glyphora', script, {'PAINTED.fon': readFileSync(join(made, 'PAINTED.fon'))});

    const page = await openProgram(browser, 'glyphora');
    const upload = join(mkdtempSync(join(tmpdir(), 'glyphora-upload-')), 'PAINTED.fon');
    writeFileSync(upload, readFileSync(join(made, 'PAINTED.fon')));
    await (await page.$('#open-files')).uploadFile(upload);
    await page.waitForFunction(() => GlyphWeb.files.list().includes('PAINTED.fon'));
    for (const [x, y] of [kBannerDismiss, kLoadCell, kLoadFontItem, kYeah]) await click(page, x, y);
    await typeLine(page, 'PAINTED');
    await expectScreen(page, dir, 'loaded.png', 'after LOAD > Font');
    await closeProgram(page);
  });

  test('DOS.. says there is no command interpreter and comes back', async () => {
    const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(...kDosCell) +
        'wait 500\nshot back.png\nwait 10\n');
    const page = await openProgram(browser, 'glyphora');
    for (const [x, y] of [kBannerDismiss, kDosCell]) await click(page, x, y);
    const panel = await page.$eval('#console-output', element => element.innerText);
    assert.match(panel, /GLYPHORA ver\.2\.0\nType EXIT to return to glyphora\.\.\.\nNo command interpreter in the browser/);
    await expectScreen(page, dir, 'back.png', 'back from DOS..');

    // QUIT and YEAH!!! end the program; the page says so.
    await click(page, 230, 62);
    await click(page, 260, 5);
    await click(page, 200, 38);
    await page.waitForFunction(() => GlyphWeb.state.ended);
    assert.equal(await page.evaluate(() => GlyphWeb.state.exitCode), 0);
    assert.equal(await page.$eval('#ended-text', element => element.textContent), 'glyphora has ended.');
    await closeProgram(page);
  });
});

describe('glyphcut', () => {
  test('takes its three answers in the console panel and offers the new font', async () => {
    const sheet = makeGlyphSheet(8, 10);
    const dir = playHeadless('glyphcut',
        'line sheet\nline 8\nline 10\nwait 3000\nshot sample.png\ntype Žluť kůň\nwait 500\nshot typed.png\n' +
        'wait 10\n', {'sheet.bmp': sheet});

    const page = await openProgram(browser, 'glyphcut');
    const upload = join(mkdtempSync(join(tmpdir(), 'glyphcut-upload-')), 'sheet.bmp');
    writeFileSync(upload, sheet);
    await (await page.$('#open-files')).uploadFile(upload);
    await page.waitForFunction(() => GlyphWeb.files.list().includes('sheet.bmp'));
    for (const answer of ['sheet', '8', '10']) {
      await page.focus('#console-line');
      await typeLine(page, answer);
    }
    await expectScreen(page, dir, 'sample.png', "glyphcut's sample");
    // The typing test on the screen: KeyboardEvent.key of each letter, the
    // Czech ones among them, as the browser delivers them.
    const keys = await page.createCDPSession();
    for (const character of 'Žluť kůň') {
      await keys.send('Input.dispatchKeyEvent', {type: 'keyDown', key: character, text: character});
      await keys.send('Input.dispatchKeyEvent', {type: 'keyUp', key: character});
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    await settle(page);
    await expectScreen(page, dir, 'typed.png', "glyphcut's typing test");
    const panel = await page.$eval('#console-output', element => element.textContent);
    assert.match(panel, /Type path and filename of \.BMP file\.\.\./);
    assert.match(panel, /Type height of the font\.\.\./);
    await page.waitForSelector('button[data-file="sheet.fon"]');
    const font = await page.evaluate(() => Array.from(GlyphWeb.files.read('sheet.fon')));
    assert.deepEqual(Buffer.from(font), readFileSync(join(dir, 'sheet.fon')));
    await closeProgram(page);
  });
});

describe('glyphcut ended', () => {
  test('a name of no file ends it: the page says so, and the console line takes no more answers', async () => {
    const page = await openProgram(browser, 'glyphcut');
    await page.focus('#console-line');
    await typeLine(page, 'nosuch');
    await page.waitForFunction(() => GlyphWeb.state.ended);
    assert.equal(await page.$eval('#ended-text', element => element.textContent), 'glyphcut ended with exit code 1.');
    const panel = () => page.$eval('#console-output', element => element.textContent);
    const ended = await panel();
    assert.match(ended, /nosuch\s*File not found\.\s*$/);
    // What a person goes on typing answers nothing: it is not shown as taken.
    await typeLine(page, 'sheet');
    assert.equal(await panel(), ended);
    await closeProgram(page);
  });
});

describe('touch taps', () => {
  // A tap comes with no move before it: pointerdown carries the position.
  // Swatch, grid cell, another swatch, another cell: in ten trials each tap
  // acts where it lands, as glyphplay's move-and-down at one instant does.
  test('four taps alternating swatch and grid equal glyphplay\'s steps in ten trials', async () => {
    // Colour 33, grid cell (1, 2), colour 42, grid cell (4, 6).
    const taps = [[286, 76], [208, 121], [286, 112], [223, 141]];
    const tap = (x, y) => `move ${x} ${y}\ndown\nwait 30\nup\nwait 300\n`;
    const script = kStart + press(...kBannerDismiss) +
        taps.map(([x, y], i) => tap(x, y) + `shot tap${i}.png\n`).join('') + 'wait 10\n';
    const dir = playHeadless('glyphora', script);
    for (let trial = 0; trial < 10; ++trial) {
      const page = await openProgram(browser, 'glyphora');
      await page.setViewport({width: 1232, height: 800, hasTouch: true});
      await waitForProgram(page);
      await click(page, ...kBannerDismiss);
      for (const [i, [x, y]] of taps.entries()) {
        const point = await pagePoint(page, x, y);
        await page.touchscreen.tap(point.x, point.y);
        await settle(page);
        await expectScreen(page, dir, `tap${i}.png`, `trial ${trial}, tap ${i} at (${x}, ${y})`);
      }
      await closeProgram(page);
    }
  });
});

describe('the 4:3 option', () => {
  test('shows the screen 4:3 and maps the pointer through it', async () => {
    const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(...kTableB) +
        'shot picked.png\nwait 10\n');
    const page = await openProgram(browser, 'glyphora');
    await page.click('#four-three');
    await settle(page);
    const box = await pictureBounds(page);
    assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, `the picture is ${box.width} x ${box.height}`);
    for (const [x, y] of [kBannerDismiss, kTableB]) {
      await page.mouse.click(box.pageLeft + (box.left + (x + 0.5) * box.width / 320) / box.ratio,
                             box.pageTop + (box.top + (y + 0.5) * box.height / 200) / box.ratio, {delay: 40});
      await settle(page);
    }
    await page.click('#four-three');
    await settle(page);
    const square = await pictureBounds(page);
    assert.equal(square.width / square.height, 1.6);
    await expectScreen(page, dir, 'picked.png', 'B picked through the 4:3 picture');
    await closeProgram(page);
  });
});

describe('two pages', () => {
  test('a font saved in one page and a font made in another are both kept', async () => {
    const context = await browser.createBrowserContext();
    const editor = await openProgram(browser, 'glyphora', context);
    const converter = await openProgram(browser, 'glyphcut', context);
    const upload = join(mkdtempSync(join(tmpdir(), 'two-pages-')), 'sheet.bmp');
    writeFileSync(upload, makeGlyphSheet(8, 10));
    await (await converter.$('#open-files')).uploadFile(upload);
    await converter.waitForFunction(() => GlyphWeb.files.list().includes('sheet.bmp'));
    for (const answer of ['sheet', '8', '10']) {
      await converter.focus('#console-line');
      await typeLine(converter, answer);
    }
    await converter.waitForSelector('button[data-file="sheet.fon"]');

    await editor.bringToFront();
    for (const [x, y] of [kBannerDismiss, kSaveCell]) await click(editor, x, y);
    await typeLine(editor, 'MYFONT');
    await editor.waitForSelector('button[data-file="MYFONT.fon"]');
    // The converter's font came in from the other page: the editor did not write it.
    const offered = await editor.$$eval('#written-files button', buttons => buttons.map(b => b.dataset.file));
    assert.deepEqual(offered, ['MYFONT.fon']);

    await editor.reload();
    await waitForProgram(editor);
    const names = await editor.evaluate(() => GlyphWeb.files.list());
    for (const name of ['MYFONT.fon', 'sheet.bmp', 'sheet.fon']) {
      assert.ok(names.includes(name), `the directory holds ${names}, not ${name}`);
    }
    await expectNoTrouble(editor);
    await expectNoTrouble(converter);
    await context.close();
  });
});
