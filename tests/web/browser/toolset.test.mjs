// The editors' pages' Export…, Import… and live preview in chromium: the
// download and the imported font are the command line's, the import is
// loaded into the editor, and the preview's device pixels are glyphkit
// render's at 1, 2 and 3 times, colour included, after edits made by touch.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {describe, test} from 'node:test';

import {
  allowDownloads, browser, closeProgram, kBannerDismiss, kGridCell, kLastSwatch, kTableB, openProgram, settle, tap,
  useBrowser, waitForFile,
} from './harness.mjs';
import {readPngRgb} from './png.mjs';

const glyphkit = join(dirname(process.env.GLYPHPLAY), '..', 'glyphkit', 'glyphkit');

function commandLine(files, args) {
  const dir = mkdtempSync(join(tmpdir(), 'glyphkit-'));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  const run = spawnSync(glyphkit, args, {cwd: dir, encoding: 'utf8'});
  assert.equal(run.status, 0, `glyphkit ${args.join(' ')}: ${run.stderr}`);
  return {dir, stdout: run.stdout.trim()};
}

async function documentNow(page) {
  const document = await page.evaluate(() => {
    const {name, bytes} = GlyphWeb.document();
    return {name, bytes: Array.from(bytes)};
  });
  return {name: document.name, bytes: Buffer.from(document.bytes)};
}

useBrowser();

describe('Export… and Import…', () => {
  test('Export… downloads what glyphkit export writes with the fields as options', async () => {
    const page = await openProgram(browser, 'glyphora');
    const downloads = mkdtempSync(join(tmpdir(), 'glyphora-exports-'));
    await allowDownloads(page, downloads);
    await page.click('#export-button');
    await page.select('#export-format', 'bmfont');
    await page.type('#export-name', 'Hero');
    await page.type('#export-baseline', '9');
    await page.click('.toolset-dialog[open] button[type="submit"]');
    const font = await documentNow(page);
    const expected = commandLine({[font.name]: font.bytes},
                                 ['export', font.name, 'untitled.fnt', '--format', 'bmfont', '--name', 'Hero', '--baseline', '9']);
    for (const name of ['untitled.fnt', 'untitled_0.png']) {
      assert.deepEqual(await waitForFile(join(downloads, name)), readFileSync(join(expected.dir, name)), name);
    }
    assert.equal(await page.$eval('#status', e => e.textContent), 'Exported untitled.fnt and untitled_0.png.');

    // A refusal stays in the form, in the command line's words.
    await page.click('#export-button');
    await page.select('#export-format', 'ttf');
    await page.type('#export-background', 'grey');
    await page.click('.toolset-dialog[open] button[type="submit"]');
    await page.waitForFunction(() => document.querySelector('.toolset-dialog[open] .toolset-problem').textContent !== '',
                               {polling: 100});
    const refused = spawnSync(glyphkit, ['export', join(expected.dir, font.name), join(expected.dir, 'x.ttf'), '--format', 'ttf',
                                         '--name', 'Hero', '--baseline', '9', '--background', 'grey'], {encoding: 'utf8'});
    assert.equal(refused.status, 2);
    assert.equal(await page.$eval('.toolset-dialog[open] .toolset-problem', e => e.textContent), refused.stderr.split('\n')[0]);
    await closeProgram(page);
  });

  test('Import… puts NAME.fon into the directory and loads it into the editor', async () => {
    const source = '/usr/share/fonts/X11/misc/6x13-ISO8859-2.pcf.gz';
    const expected = commandLine({'6x13-ISO8859-2.pcf.gz': readFileSync(source)},
                                 ['import', '6x13-ISO8859-2.pcf.gz', 'out.fon', '--ink', '40']);
    const imported = readFileSync(join(expected.dir, 'out.fon'));
    const page = await openProgram(browser, 'glyphora');
    await tap(page, ...kBannerDismiss);
    await page.click('#import-button');
    await (await page.$('#import-files')).uploadFile(source);
    await page.type('#import-ink', '40');
    await page.click('.toolset-dialog[open] button[type="submit"]');
    await page.waitForFunction(() => GlyphWeb.files.list().includes('6x13-ISO8859-2.fon'), {timeout: 20000, polling: 100});
    assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(GlyphWeb.files.read('6x13-ISO8859-2.fon')))), imported);
    await page.waitForFunction(() => GlyphWeb.document().name === '6x13-ISO8859-2.fon', {polling: 100});
    await settle(page);
    assert.deepEqual((await documentNow(page)).bytes, imported, 'the editor edits the imported font');
    assert.equal(await page.$eval('#status', e => e.textContent), `6x13-ISO8859-2.fon: ${expected.stdout}`);
    assert.match(await page.evaluate(() => document.title), /6x13-ISO8859-2\.fon/);
    await closeProgram(page);
  });
});

// The device pixels of the preview's text, as RGB rows (width, height, rgb).
async function previewPixels(page) {
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const box = await page.$eval('#preview-text', e => {
    const r = e.getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  return readPngRgb(Buffer.from(await page.screenshot({clip: box, type: 'png'})));
}

async function previewUpdated(page, updates) {
  await page.waitForFunction(n => GlyphWeb.preview.updates > n && !GlyphWeb.preview.updating, {timeout: 10000, polling: 50},
                              updates);
  return page.evaluate(() => GlyphWeb.preview.updates);
}

describe('live preview', () => {
  test('the preview draws glyphkit render\'s pixels at 1, 2 and 3 times, and one font pixel is n × n of them', async () => {
    const page = await openProgram(browser, 'glyphora');
    for (const [x, y] of [kBannerDismiss, kTableB, kLastSwatch, kGridCell]) await tap(page, x, y);
    await page.click('#preview-toggle');
    await page.evaluate(() => {
      const line = document.getElementById('preview-line');
      line.value = 'AB{';
      line.dispatchEvent(new Event('input'));
    });
    let updates = await previewUpdated(page, 0);
    for (const n of [1, 2, 3]) {
      await page.select('#preview-scale', String(n));
      const font = await documentNow(page);
      const rendered = commandLine({[font.name]: font.bytes}, ['render', font.name, 'line.png', 'AB{', '--scale', String(n)]);
      const expected = readPngRgb(readFileSync(join(rendered.dir, 'line.png')));
      const before = await previewPixels(page);
      assert.deepEqual([before.width, before.height], [expected.width, expected.height], `${n} ×: the preview's size`);
      assert.ok(Buffer.from(before.rgb).equals(Buffer.from(expected.rgb)), `${n} ×: the preview draws render's pixels`);

      // One more pixel of B in colour 255, a cell to the right each time.
      await tap(page, kGridCell[0] + 5 * n, kGridCell[1]);
      updates = await previewUpdated(page, updates);
      const after = await previewPixels(page);
      let changed = 0;
      for (let i = 0; i < after.rgb.length; i += 3) {
        if (after.rgb[i] !== before.rgb[i] || after.rgb[i + 1] !== before.rgb[i + 1] || after.rgb[i + 2] !== before.rgb[i + 2]) ++changed;
      }
      assert.equal(changed, n * n, `${n} ×: one font pixel changed`);
    }
    // Once the font rests, the preview draws it from its WOFF2: the same pixels.
    await page.waitForFunction(() => GlyphWeb.preview.format === 'woff2' && !GlyphWeb.preview.updating, {polling: 50});
    const font = await documentNow(page);
    const rendered = commandLine({[font.name]: font.bytes}, ['render', font.name, 'line.png', 'AB{', '--scale', '3']);
    const expected = readPngRgb(readFileSync(join(rendered.dir, 'line.png')));
    const shown = await previewPixels(page);
    assert.ok(Buffer.from(shown.rgb).equals(Buffer.from(expected.rgb)), 'the WOFF2 draws render\'s pixels');
    await closeProgram(page);
  });
});
