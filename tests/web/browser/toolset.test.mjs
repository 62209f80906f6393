// The editors' pages' Export…, Import… and live preview in chromium: the
// download and the imported font are the command line's, the import is
// loaded into the editor, and the preview's device pixels are glyphkit
// render's at 1, 2 and 3 times, colour included, after edits made by touch;
// after LOAD > Palette all of them take that palette, as LOAD's import does.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {describe, test} from 'node:test';

import {
  allowDownloads, browser, click, closeProgram, kBannerDismiss, kGridCell, kLastSwatch, kTableB, openProgram, settle, tap,
  typeLine, useBrowser, waitForFile,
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

  // Both editors, glyphora past its banner: the preview then draws the
  // imported font.
  for (const [program, firstTaps] of [['glyphora', [kBannerDismiss]], ['glyphora09', []]]) {
    test(`${program}: Import… puts NAME.fon into the directory and loads it into the editor; the preview draws it`, async () => {
      const source = '/usr/share/fonts/X11/misc/6x13-ISO8859-2.pcf.gz';
      const expected = commandLine({'6x13-ISO8859-2.pcf.gz': readFileSync(source)},
                                   ['import', '6x13-ISO8859-2.pcf.gz', 'out.fon', '--ink', '40']);
      const imported = readFileSync(join(expected.dir, 'out.fon'));
      const page = await openProgram(browser, program);
      for (const [x, y] of firstTaps) await tap(page, x, y);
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

      await startPreview(page, 'AB{', 2);
      const rendered = commandLine({'6x13.fon': imported}, ['render', '6x13.fon', 'line.png', 'AB{', '--scale', '2']);
      const drawn = readPngRgb(readFileSync(join(rendered.dir, 'line.png')));
      const shown = await previewPixels(page);
      assert.deepEqual([shown.width, shown.height], [drawn.width, drawn.height]);
      assert.ok(Buffer.from(shown.rgb).equals(Buffer.from(drawn.rgb)), 'the preview draws render\'s pixels');
      await closeProgram(page);
    });
  }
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

// The preview switched on, showing `line` at `scale` times; the number of
// updates it has made.
async function startPreview(page, line, scale) {
  await page.click('#preview-toggle');
  await page.evaluate(text => {
    const field = document.getElementById('preview-line');
    field.value = text;
    field.dispatchEvent(new Event('input'));
  }, line);
  await page.select('#preview-scale', String(scale));
  return previewUpdated(page, 0);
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
    let updates = await startPreview(page, 'AB{', 2);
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

describe('the palette in force', () => {
  // A palette unlike the default one, put into the directory, loaded by
  // LOAD > Palette (the menu's third item, then YEAH!!! and its name).
  const kRamp = Buffer.from(Array.from({length: 768}, (_, i) => (i * 37 + 11) % 256));
  const kLoadCell = [260, 18], kLoadPaletteItem = [160, 61], kYeah = [180, 38];

  test('after LOAD > Palette the preview, Export… and an import take that palette, as the command line does with it', async () => {
    const page = await openProgram(browser, 'glyphora');
    const downloads = mkdtempSync(join(tmpdir(), 'glyphora-palette-'));
    await allowDownloads(page, downloads);
    await page.evaluate(bytes => GlyphWeb.files.put('RAMP.pal', new Uint8Array(bytes)), [...kRamp]);
    for (const [x, y] of [kBannerDismiss, kTableB, kLastSwatch, kGridCell]) await tap(page, x, y);
    await startPreview(page, 'AB{', 2);
    // Once the preview rests (its WOFF2 shown), its next update is the palette's.
    await page.waitForFunction(() => GlyphWeb.preview.format === 'woff2' && !GlyphWeb.preview.updating, {polling: 50});
    const updates = await page.evaluate(() => GlyphWeb.preview.updates);
    for (const [x, y] of [kLoadCell, kLoadPaletteItem, kYeah]) await click(page, x, y);
    await typeLine(page, 'RAMP');
    await page.waitForFunction(() => GlyphWeb.document().palette !== null, {polling: 50});
    const font = await documentNow(page);
    assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(GlyphWeb.document().palette))), kRamp);

    // The preview draws render's pixels with the palette.
    await previewUpdated(page, updates);
    const rendered = commandLine({[font.name]: font.bytes, 'RAMP.pal': kRamp},
                                 ['render', font.name, 'line.png', 'AB{', '--scale', '2', '--palette', 'RAMP.pal']);
    const expected = readPngRgb(readFileSync(join(rendered.dir, 'line.png')));
    const shown = await previewPixels(page);
    assert.deepEqual([shown.width, shown.height], [expected.width, expected.height]);
    assert.ok(Buffer.from(shown.rgb).equals(Buffer.from(expected.rgb)), 'the preview draws in the loaded palette');

    // Export… with its palette left at "the editor's".
    await page.click('#export-button');
    await page.select('#export-format', 'sheet');
    assert.equal(await page.$eval('#export-palette', select => select.selectedOptions[0].textContent), "the editor's");
    await page.click('.toolset-dialog[open] button[type="submit"]');
    const sheet = commandLine({[font.name]: font.bytes, 'RAMP.pal': kRamp}, ['sheet', font.name, 'untitled.png', '--palette', 'RAMP.pal']);
    assert.deepEqual(await waitForFile(join(downloads, 'untitled.png')), readFileSync(join(sheet.dir, 'untitled.png')));

    // A colour font's layers are matched to the palette in force.
    const colour = commandLine({[font.name]: font.bytes, 'RAMP.pal': kRamp},
                               ['export', font.name, 'colour.ttf', '--format', 'ttf', '--colour', 'on', '--palette', 'RAMP.pal']);
    const ttf = readFileSync(join(colour.dir, 'colour.ttf'));
    const size = String(font.bytes[1]);  // the font's height, at which its outlines are whole pixels
    const matched = commandLine({'colour.ttf': ttf, 'RAMP.pal': kRamp},
                                ['import', 'colour.ttf', 'colour.fon', '--size', size, '--palette', 'RAMP.pal']);
    const unmatched = commandLine({'colour.ttf': ttf}, ['import', 'colour.ttf', 'colour.fon', '--size', size]);
    const imported = readFileSync(join(matched.dir, 'colour.fon'));
    assert.notDeepEqual(imported, readFileSync(join(unmatched.dir, 'colour.fon')), 'the palette changes the import');
    const got = await page.evaluate(async (bytes, size) => {
      const {files} = await GlyphWeb.importFont('colour.ttf', new Uint8Array(bytes), {size});
      return Array.from(files[0].bytes);
    }, [...ttf], size);
    assert.deepEqual(Buffer.from(got), imported);
    await closeProgram(page);
  });
});
