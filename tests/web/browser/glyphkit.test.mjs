// glyphkit in the pages (GlyphWeb.exportFont and GlyphWeb.importFont): each
// export of the font being edited, each import of Debian's own fonts and
// each refusal equals what the command line writes and says for the same
// input and options, byte for byte.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {describe, test} from 'node:test';

import {makeGlyphSheet} from './bmp.mjs';
import {
  allowDownloads, browser, click, closeProgram, expectNoTrouble, kBannerDismiss, kGridCell, kLastSwatch, kSaveCell, kStart, kTableB, openProgram,
  playHeadless, press, site, useBrowser, waitForFile,
} from './harness.mjs';

const glyphkit = join(dirname(process.env.GLYPHPLAY), '..', 'glyphkit', 'glyphkit');

// Runs the command line in `dir`: its exit code and what it printed.
function commandLine(dir, args) {
  const run = spawnSync(glyphkit, args, {cwd: dir, encoding: 'utf8'});
  return {code: run.status, stdout: run.stdout.trim(), stderr: run.stderr};
}

// A folder holding the given files (name -> bytes).
function folderWith(files) {
  const dir = mkdtempSync(join(tmpdir(), 'glyphkit-'));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  return dir;
}

// The files the command line wrote in `dir`, beside the ones it was given.
function writtenFiles(dir, given) {
  return readdirSync(dir).filter(name => !given.includes(name)).sort()
      .map(name => ({name, bytes: readFileSync(join(dir, name))}));
}

// Fails naming the first file and byte at which the page's files differ
// from the command line's (the page's first file must be `first`).
function expectSameFiles(got, expected, what) {
  assert.ok(expected.length > 0, `${what}: the command line wrote nothing`);
  assert.deepEqual(got.map(file => file.name).sort(), expected.map(file => file.name), `${what}: the files written`);
  for (const file of expected) {
    const bytes = got.find(other => other.name === file.name).bytes;
    const length = Math.max(bytes.length, file.bytes.length);
    let at = 0;
    while (at < length && bytes[at] === file.bytes[at]) ++at;
    assert.ok(at === length, `${what}: ${file.name} differs at byte ${at} of ${bytes.length} (the command line's ${file.bytes.length})`);
  }
}

// The page's answer to exportFont or importFont, its files as Buffers.
async function inPage(page, call, ...args) {
  const answer = await page.evaluate(async (call, args) => {
    const fromBase64 = text => Uint8Array.from(atob(text), c => c.charCodeAt(0));
    const toBase64 = bytes => {
      let text = '';
      for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
      return btoa(text);
    };
    // Bytes travel as {base64}: a palette option, an import's source.
    const revive = value => (value && value.base64 !== undefined ? fromBase64(value.base64) : value);
    const options = Object.fromEntries(Object.entries(args.at(-1)).map(([key, value]) => [key, revive(value)]));
    try {
      const result = await GlyphWeb[call](...args.slice(0, -1).map(revive), options);
      return {message: result.message, files: result.files.map(file => ({name: file.name, base64: toBase64(file.bytes)}))};
    } catch (error) {
      return {refusal: error.message};
    }
  }, call, args);
  if (answer.files) answer.files = answer.files.map(file => ({name: file.name, bytes: Buffer.from(file.base64, 'base64')}));
  return answer;
}

const asBytes = buffer => ({base64: Buffer.from(buffer).toString('base64')});

// The command-line arguments of an options object, as the page's calls make them.
function optionArguments(options, palette) {
  const args = [];
  for (const [key, value] of Object.entries(options)) {
    if (key === 'text' || key === 'out') continue;
    if (value === true) args.push(`--${key}`);
    else if (value && value.base64 !== undefined) args.push(`--${key}`, palette);
    else args.push(`--${key}`, String(value));
  }
  return args;
}

// A palette of 256 colours unlike the editor's: a ramp of 6-bit values.
const kPalette = Buffer.from(Array.from({length: 768}, (_, i) => (i * 7) % 64));

const kExportFormats = ['bmfont', 'bdf', 'c', 'ttf', 'woff2', 'otb', 'psf'];
const kExportOptions = [
  {},
  {name: 'Hero', baseline: 10, background: 'none', colour: 'on', palette: asBytes(kPalette)},
];
const kExtensions = {bmfont: '.fnt', bdf: '.bdf', c: '.h', ttf: '.ttf', woff2: '.woff2', otb: '.otb', psf: '.psf'};
const kDrawings = [
  ['sheet', {}],
  ['sheet', {scale: 2, palette: asBytes(kPalette)}],
  ['render', {text: 'Hello\nBBB', scale: 3}],
  ['render', {text: 'B', transparent: true, background: 255}],
];

// The command line's files and message for an export of `font` (name, bytes).
function commandLineExport(font, format, options) {
  const stem = font.name.replace(/\.[^.]*$/, '');
  const drawing = format === 'sheet' || format === 'render';
  const out = stem + (drawing ? '.png' : kExtensions[format]);
  const given = [font.name, 'palette-option'];
  const dir = folderWith({[font.name]: font.bytes, 'palette-option': kPalette});
  const args = drawing ? [format, font.name, out] : ['export', font.name, out, '--format', format];
  if (format === 'render') args.push(...options.text.split('\n'));
  args.push(...optionArguments(options, 'palette-option'));
  const run = commandLine(dir, args);
  assert.equal(run.code, 0, `glyphkit ${args.join(' ')}: ${run.stderr}`);
  return {files: writtenFiles(dir, given), message: run.stdout, out};
}

// glyphora with B painted in colour 255 and not saved: the steps, and the
// font they make, as SAVE writes it on the headless PC.
const kPaintSteps = [kBannerDismiss, kTableB, kLastSwatch, kGridCell];
function paintedFont() {
  const dir = playHeadless('glyphora', kStart + kPaintSteps.map(([x, y]) => press(x, y)).join('') +
      press(...kSaveCell) + 'type PAINTED\nwait 100\nkey enter\nwait 1000\n');
  return readFileSync(join(dir, 'PAINTED.fon'));
}

useBrowser();

describe('exports', () => {
  test('every export of the font being edited, unsaved edits included, is the command line\'s', async () => {
    const saved = paintedFont();
    const page = await openProgram(browser, 'glyphora');
    for (const [x, y] of kPaintSteps) await click(page, x, y);
    const document = await page.evaluate(() => {
      const {name, bytes} = GlyphWeb.document();
      return {name, bytes: Array.from(bytes)};
    });
    const font = {name: document.name, bytes: Buffer.from(document.bytes)};
    assert.equal(font.name, 'untitled.fon');
    assert.deepEqual(font.bytes, saved, 'the font the page exports is the one SAVE writes');

    for (const options of kExportOptions) {
      for (const format of kExportFormats) {
        const what = `${format} ${JSON.stringify(Object.keys(options))}`;
        const expected = commandLineExport(font, format, options);
        const got = await inPage(page, 'exportFont', format, options);
        assert.equal(got.refusal, undefined, what);
        assert.equal(got.files[0].name, expected.out, `${what}: OUT comes first`);
        expectSameFiles(got.files, expected.files, what);
        assert.equal(got.message, expected.message, what);
      }
    }
    for (const [format, options] of kDrawings) {
      const what = `${format} ${JSON.stringify(options)}`;
      const got = await inPage(page, 'exportFont', format, options);
      expectSameFiles(got.files, commandLineExport(font, format, options).files, what);
    }
    await closeProgram(page);
  });

  test('glyphora09\'s page exports its font as the command line does', async () => {
    const page = await openProgram(browser, 'glyphora09');
    const document = await page.evaluate(() => {
      const {name, bytes} = GlyphWeb.document();
      return {name, bytes: Array.from(bytes)};
    });
    const font = {name: document.name, bytes: Buffer.from(document.bytes)};
    for (const format of ['woff2', 'bmfont']) {
      const got = await inPage(page, 'exportFont', format, {});
      expectSameFiles(got.files, commandLineExport(font, format, {}).files, `glyphora09 ${format}`);
    }
    await closeProgram(page);
  });

  test('a refusal is the command line\'s one line, and a changed byte is found', async () => {
    const page = await openProgram(browser, 'glyphora');
    const font = await page.evaluate(() => Array.from(GlyphWeb.document().bytes));
    const dir = folderWith({'untitled.fon': Buffer.from(font)});
    const cases = [
      ['tt', {}, ['export', 'untitled.fon', 'untitled', '--format', 'tt']],
      ['ttf', {baseline: 99}, ['export', 'untitled.fon', 'untitled.ttf', '--format', 'ttf', '--baseline', '99']],
      ['ttf', {colour: 'maybe'}, ['export', 'untitled.fon', 'untitled.ttf', '--format', 'ttf', '--colour', 'maybe']],
      ['render', {text: 'x', scale: 9}, ['render', 'untitled.fon', 'untitled.png', 'x', '--scale', '9']],
    ];
    for (const [format, options, args] of cases) {
      const run = commandLine(dir, args);
      assert.notEqual(run.code, 0, args.join(' '));
      const got = await inPage(page, 'exportFont', format, options);
      assert.equal(got.refusal, run.stderr.split('\n')[0], args.join(' '));
    }
    const good = commandLineExport({name: 'untitled.fon', bytes: Buffer.from(font)}, 'ttf', {});
    const changed = good.files.map(file => ({name: file.name, bytes: Buffer.from(file.bytes)}));
    changed[0].bytes[changed[0].bytes.length >> 1] ^= 1;
    assert.throws(() => expectSameFiles(changed, good.files, 'changed'), /differs at byte/);
    await closeProgram(page);
  });
});

describe('imports', () => {
  const kSources = [
    ['/usr/share/consolefonts/Lat2-Terminus16.psf.gz', {}],
    ['/usr/share/fonts/X11/misc/6x13-ISO8859-2.pcf.gz', {ink: 40, 'fill-czech': true}],
    ['/usr/share/fonts/opentype/unifont/unifont.otf', {size: 16}],
  ];

  test('Debian\'s console, X11 and Unifont fonts import as the command line imports them', async () => {
    const page = await openProgram(browser, 'glyphora');
    for (const [path, options] of kSources) {
      const source = path.slice(path.lastIndexOf('/') + 1);
      const out = source.replace(/\.(psf|pcf|otf)(\.gz)?$/, '.fon');
      const dir = folderWith({[source]: readFileSync(path)});
      const run = commandLine(dir, ['import', source, out, ...optionArguments(options)]);
      assert.equal(run.code, 0, run.stderr);
      const got = await inPage(page, 'importFont', source, asBytes(readFileSync(path)), options);
      assert.equal(got.refusal, undefined, source);
      assert.equal(got.files[0].name, out);
      expectSameFiles(got.files, writtenFiles(dir, [source]), source);
      assert.equal(got.message, run.stdout, source);
      assert.match(got.message, /^imported \d+ of 138/);
    }
    // A file that is no font is refused as the command line refuses it.
    const junk = Buffer.from('STARTFONT 2.1\nnothing else\n');
    const dir = folderWith({'junk.bdf': junk});
    const run = commandLine(dir, ['import', 'junk.bdf', 'junk.fon']);
    assert.equal(run.code, 1);
    const got = await inPage(page, 'importFont', 'junk.bdf', asBytes(junk), {});
    assert.equal(got.refusal, run.stderr.trim());
    // The name the page gives an import is the module's: a font's ending
    // (any case, a .gz after it) gives way to .fon, any other name keeps
    // its own and gains .fon.
    const kNames = [
      ['Lat2-Terminus16.PSF.GZ', 'Lat2-Terminus16.fon'], ['Ærø.Ttf', 'Ærø.fon'], ['a.otf.gz', 'a.fon'],
      ['.bdf', '.bdf.fon'], ['page.woff2', 'page.woff2.fon'], ['notes', 'notes.fon'], ['x.gz', 'x.gz.fon'],
    ];
    const names = await page.evaluate(sources => Promise.all(sources.map(GlyphWeb.importedFontName)), kNames.map(([source]) => source));
    assert.deepEqual(names, kNames.map(([, name]) => name));
    await closeProgram(page);
  });
});

describe('the glyphkit page', () => {
  // The page in a browser context of its own, with the files given put in
  // through its Open… (name -> bytes), and downloads into a folder.
  async function openKit(files) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.glyphErrors = [];
    page.glyphTrouble = [];
    page.on('pageerror', error => page.glyphErrors.push(error.message));
    page.on('console', message => message.type() === 'error' && page.glyphTrouble.push(message.text()));
    await page.goto(`${site}/glyphkit.html`);
    page.downloads = mkdtempSync(join(tmpdir(), 'glyphkit-page-'));
    await allowDownloads(page, page.downloads);
    const dir = folderWith(files);
    await (await page.$('#kit-open-files')).uploadFile(...Object.keys(files).map(name => join(dir, name)));
    return page;
  }

  async function closeKit(page) {
    await expectNoTrouble(page);
    await page.browserContext().close();
  }

  test('a font\'s info, render and every export are the command line\'s', async () => {
    const dir = folderWith({'t.psf.gz': readFileSync('/usr/share/consolefonts/Lat2-Terminus16.psf.gz')});
    assert.equal(commandLine(dir, ['import', 't.psf.gz', 'term.fon']).code, 0);
    const font = {name: 'term.fon', bytes: readFileSync(join(dir, 'term.fon'))};
    const page = await openKit({[font.name]: font.bytes});
    await page.waitForFunction(() => GlyphWeb.kit.infos > 0 && GlyphWeb.kit.renders > 0, {polling: 100});

    const rows = await page.$$eval('#kit-info tr', rows => rows.map(row => [...row.cells].map(cell => cell.textContent)));
    const info = commandLine(folderWith({[font.name]: font.bytes}), ['info', font.name]).stdout.split('\n');
    assert.equal(rows.length, info.length);
    rows.forEach(([key, value], i) => assert.equal(key ? `${key}: ${value}` : value, info[i].replace(/:\s+/, ': ').trim()));
    const shown = await page.$eval('#kit-render-image', async image => {
      const bytes = new Uint8Array(await (await fetch(image.src)).arrayBuffer());
      return Array.from(bytes);
    });

    for (const format of kExportFormats) {
      const got = await inPage(page, 'exportFont', format, {});
      expectSameFiles(got.files, commandLineExport(font, format, {}).files, `glyphkit page ${format}`);
    }
    const expected = commandLineExport(font, 'render', {text: 'The quick brown fox', scale: 2});
    assert.deepEqual(Buffer.from(shown), expected.files[0].bytes, 'the render shown');

    // The export form downloads what the command line writes; no palette
    // chosen is glyphkit's default one.
    assert.equal(await page.$eval('#kit-export-palette', select => select.selectedOptions[0].textContent), 'the default');
    await page.select('#kit-format', 'psf');
    await page.click('#kit-export-form button[type="submit"]');
    assert.deepEqual(await waitForFile(join(page.downloads, 'term.psf')), commandLineExport(font, 'psf', {}).files[0].bytes);
    await closeKit(page);
  });

  test('a sheet is cut and another program\'s font imported as the command line does', async () => {
    const sheet = makeGlyphSheet(8, 10);
    const source = readFileSync('/usr/share/fonts/X11/misc/6x13-ISO8859-2.pcf.gz');
    const dir = folderWith({'sheet.bmp': sheet, '6x13.pcf.gz': source});
    assert.equal(commandLine(dir, ['cut', 'sheet.bmp', 'sheet.fon', '--width', '8', '--height', '10', '--palette-out', 'sheet.pal']).code, 0);
    assert.equal(commandLine(dir, ['import', '6x13.pcf.gz', '6x13.fon', '--crop']).code, 0);

    const page = await openKit({'sheet.bmp': sheet});
    await page.waitForSelector('#kit-cut-form:not([hidden])');
    await page.type('#kit-cut-width', '8');
    await page.type('#kit-cut-height', '10');
    await page.click('#kit-cut-palette');
    await page.click('#kit-cut-form button[type="submit"]');
    for (const name of ['sheet.fon', 'sheet.pal']) {
      assert.deepEqual(await waitForFile(join(page.downloads, name)), readFileSync(join(dir, name)), name);
    }
    // The cut font is the page's font now.
    await page.waitForFunction(() => document.getElementById('kit-font-title').textContent === 'sheet.fon', {polling: 100});

    const upload = folderWith({'6x13.pcf.gz': source});
    await (await page.$('#kit-open-files')).uploadFile(join(upload, '6x13.pcf.gz'));
    await page.waitForSelector('#kit-import-form:not([hidden])');
    await page.click('#kit-import-crop');
    await page.click('#kit-import-form button[type="submit"]');
    assert.deepEqual(await waitForFile(join(page.downloads, '6x13.fon')), readFileSync(join(dir, '6x13.fon')));
    await closeKit(page);
  });
});
