// Typing and the focus: text from an input method or a phone's keyboard
// reaches the program as typed keys do, the focus stays or comes back where
// the program reads, the browser keeps its own keys, and the page asks
// before unsaved work is left.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {makeGlyphSheet} from './bmp.mjs';
import {
  browser, canvasScreen, click, closeProgram, expectSame, expectScreen, kBannerDismiss, kGridCell, kSaveCell, kStart,
  openProgram, playHeadless, press, settle, typeLine, useBrowser, waitForProgram,
} from './harness.mjs';

const kFontCell = [260, 42];
const kTryItem = [190, 100];
const kWord = 'Zeměpis';

useBrowser();

const activeId = page => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);

// Text as an input method commits it: composed in two steps, then committed
// whole.
async function compose(session, text) {
  const half = text.slice(0, 4);
  await session.send('Input.imeSetComposition', {text: half, selectionStart: half.length, selectionEnd: half.length});
  await session.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
  await session.send('Input.insertText', {text});
}

// How text reaches the field: a phone keyboard's or a paste's insertText
// (with a character the code page lacks, which is dropped as a typed one
// is), and an input method's composition.
const kWays = [
  {name: 'insertText', send: (session, text) => session.send('Input.insertText', {text: text.slice(0, 3) + '€' + text.slice(3)})},
  {name: 'composition', send: compose},
];

describe('text from input methods and on-screen keyboards', () => {
  const tryDir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(...kFontCell) + press(...kTryItem) +
      `type ${kWord}\nwait 500\nshot try.png\nwait 10\n`);
  const saveDir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(...kGridCell) + press(...kSaveCell) +
      `type ${kWord}\nwait 100\nkey enter\nwait 1000\nshot saved.png\nwait 10\n`);
  const savedNames = readdirSync(saveDir).filter(name => name.endsWith('.fon'));

  for (const way of kWays) {
    test(`${way.name} in the Try line and as a SAVE name gives glyphplay's screen and file`, async () => {
      const page = await openProgram(browser, 'glyphora');
      const session = await page.createCDPSession();
      for (const [x, y] of [kBannerDismiss, kFontCell, kTryItem]) await click(page, x, y);
      assert.equal(await activeId(page), 'keys', 'the keys field holds the focus while the Try line reads');
      await way.send(session, kWord);
      await settle(page);
      await expectScreen(page, tryDir, 'try.png', 'the Try line');
      await closeProgram(page);

      const saving = await openProgram(browser, 'glyphora');
      const keys = await saving.createCDPSession();
      for (const [x, y] of [kBannerDismiss, kGridCell, kSaveCell]) await click(saving, x, y);
      await way.send(keys, kWord);
      await settle(saving);
      await saving.keyboard.press('Enter');
      await settle(saving);
      await expectScreen(saving, saveDir, 'saved.png', 'after SAVE');
      assert.equal(await activeId(saving), 'screen', 'the screen has the focus again');
      const names = await saving.evaluate(() => GlyphWeb.files.list());
      assert.deepEqual(names.filter(name => name.endsWith('.fon')), savedNames);
      const bytes = await saving.evaluate(name => Array.from(GlyphWeb.files.read(name)), savedNames[0]);
      assert.deepEqual(Buffer.from(bytes), readFileSync(join(saveDir, savedNames[0])));
      await closeProgram(saving);
    });
  }
});

describe('focus', () => {
  test("glyphcut takes its answer typed right after Open…", async () => {
    const page = await openProgram(browser, 'glyphcut');
    const upload = join(mkdtempSync(join(tmpdir(), 'glyphcut-open-')), 'sheet.bmp');
    writeFileSync(upload, makeGlyphSheet(8, 10));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-button')]);
    await chooser.accept([upload]);
    await page.waitForFunction(() => GlyphWeb.files.list().includes('sheet.bmp'));
    assert.equal(await activeId(page), 'console-line');
    for (const answer of ['sheet', '8', '10']) await typeLine(page, answer);
    await page.waitForSelector('button[data-file="sheet.fon"]');
    const panel = await page.$eval('#console-output', element => element.textContent);
    assert.match(panel, /Type height of the font\.\.\./);
    await closeProgram(page);
  });

  test('a click on the side panel during SAVE leaves the typed name going to the prompt', async () => {
    const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(...kSaveCell) +
        'type PANEL\nwait 100\nkey enter\nwait 1000\nwait 10\n');
    const page = await openProgram(browser, 'glyphora');
    for (const [x, y] of [kBannerDismiss, kSaveCell]) await click(page, x, y);
    await page.click('aside h2');
    await typeLine(page, 'PANEL');
    await page.waitForSelector('button[data-file="PANEL.fon"]');
    const bytes = await page.evaluate(() => Array.from(GlyphWeb.files.read('PANEL.fon')));
    assert.deepEqual(Buffer.from(bytes), readFileSync(join(dir, 'PANEL.fon')));
    await closeProgram(page);
  });

  test('Tab leaves the screen unless a prompt reads; the browser keeps F5, Ctrl+R and Ctrl+L', async () => {
    const page = await openProgram(browser, 'glyphora');
    await click(page, ...kBannerDismiss);
    // Whether the page kept the browser from acting on each key.
    await page.evaluate(() => {
      window.keptFromBrowser = [];
      window.addEventListener('keydown', event => window.keptFromBrowser.push(`${event.key} ${event.defaultPrevented}`));
    });
    for (const key of ['F5', 'Control+r', 'Control+l']) {
      const parts = key.split('+');
      if (parts.length === 2) await page.keyboard.down(parts[0]);
      await page.keyboard.press(parts.at(-1));
      if (parts.length === 2) await page.keyboard.up(parts[0]);
    }
    assert.deepEqual(await page.evaluate(() => window.keptFromBrowser.filter(line => !line.startsWith('Control '))),
                     ['F5 false', 'r false', 'l false']);
    const before = await canvasScreen(page);
    assert.equal(await activeId(page), 'screen');
    // glyphora reads no console lines: the page offers it none.
    assert.equal(await page.$eval('#console-form', form => getComputedStyle(form).display), 'none');
    await page.keyboard.press('Tab');
    const next = await activeId(page);
    assert.ok(next !== 'screen' && next !== 'keys', `Tab went to ${next}`);
    await page.focus('#screen');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await activeId(page), 'preview-toggle', 'Shift+Tab goes to the control before the screen');
    await settle(page);
    expectSame(await canvasScreen(page), before, 'the screen after the Tabs');

    // In a prompt Tab is the program's, and the focus stays.
    await click(page, ...kSaveCell);
    await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'keys');
    await closeProgram(page);
  });
});

describe('unsaved work', () => {
  test('leaving asks after an edit, not before it and not after SAVE', async () => {
    const page = await openProgram(browser, 'glyphora');
    const dialogs = [];
    page.on('dialog', dialog => {
      dialogs.push(dialog.type());
      dialog.dismiss();
    });
    await click(page, ...kBannerDismiss);
    await page.reload();
    await waitForProgram(page);
    assert.deepEqual(dialogs, [], 'no question before an edit');

    await click(page, ...kBannerDismiss);
    await click(page, ...kGridCell);
    // The title, which a fullscreen page does not show, is under the screen.
    assert.equal(await page.$eval('#screen-title', element => element.textContent), 'glyphora \u2014 untitled*');
    // A reload and the link to the chooser both ask; staying keeps the page.
    await page.evaluate(() => setTimeout(() => location.reload(), 0));
    await page.waitForFunction(() => true);
    await new Promise(resolve => setTimeout(resolve, 500));
    await page.click('a.home');
    await new Promise(resolve => setTimeout(resolve, 500));
    assert.deepEqual(dialogs, ['beforeunload', 'beforeunload']);
    assert.equal(await page.evaluate(() => location.pathname), '/glyphora.html');

    await click(page, ...kSaveCell);
    await typeLine(page, 'KEPT');
    await page.waitForSelector('button[data-file="KEPT.fon"]');
    await page.reload();
    await waitForProgram(page);
    assert.deepEqual(dialogs, ['beforeunload', 'beforeunload'], 'no question after SAVE');
    await closeProgram(page);
  });
});
