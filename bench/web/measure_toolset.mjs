// glyphkit in the pages, measured in Debian's chromium: the size of what a
// page sends for it (the module, its worker and its page scripts, gzipped
// as a server sends them), the time from pressing Export to the download of
// a 14 x 17 font of 256 colours as WOFF2 (the first export, which loads the
// module, and the median of later ones), the time from a paint to the live
// preview showing it, and glyphora's first frame with the page's glyphkit
// scripts and without them. Goals: the module <= 1 MiB sent, the preview
// within 250 ms of a change, the first frame unchanged (<= 300 ms).
//
//   node bench/web/measure_toolset.mjs SITE_URL SITE_DIR   (bench/web/measure_pages.sh runs it)
import {readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

const require = createRequire(new URL('../../tests/web/browser/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [site, siteDir] = process.argv.slice(2);
const kRuns = 5;
const kModuleFiles = ['glyphkit-module.wasm', 'glyphkit-module.js', 'glyphkit-worker.js', 'glyphkit-calls.js', 'glyphkit-forms.js'];
const kPageScripts = ['glyphkit-calls.js', 'glyphkit-forms.js', 'toolset-panel.js', 'live-preview.js'];

const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// A 14 x 17 font whose glyphs use all 256 colours.
function fullColourFont() {
  const width = 14, height = 17, codes = 138;
  const bytes = new Uint8Array(140 + codes * width * height);
  bytes[0] = width;
  bytes[1] = height;
  bytes.fill(width, 2, 140);
  for (let i = 140; i < bytes.length; ++i) bytes[i] = (i * 7 + Math.floor(i / 13)) % 256;
  return bytes;
}

// glyphora's page as served, or (`file`) a copy of it beside it.
async function openEditor(browser, file = 'glyphora.html') {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1232, height: 800});
  await page.goto(`${site}/${file}`);
  await page.waitForFunction(() => typeof GlyphWeb !== 'undefined' && GlyphWeb.state.firstFrameMs !== null);
  return {context, page};
}

async function firstFrames(browser, file) {
  const times = [];
  for (let run = 0; run < kRuns; ++run) {
    const {context, page} = await openEditor(browser, file);
    times.push(await page.evaluate(() => GlyphWeb.state.firstFrameMs));
    // The service worker's filling of its cache is left to finish first.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.close();
  }
  return times;
}

// The screen point of screen pixel (x, y) on the page.
async function screenPoint(page, x, y) {
  return page.evaluate((x, y) => {
    const canvas = GlyphWeb.canvas;
    const scale = Math.max(1, Math.min(Math.floor(canvas.width / 320), Math.floor(canvas.height / 200)));
    const rect = canvas.getBoundingClientRect();
    const ratio = canvas.width / rect.width;
    return {x: rect.left + (Math.floor((canvas.width - 320 * scale) / 2) + (x + 0.5) * scale) / ratio,
            y: rect.top + (Math.floor((canvas.height - 200 * scale) / 2) + (y + 0.5) * scale) / ratio};
  }, x, y);
}

async function press(page, x, y) {
  const point = await screenPoint(page, x, y);
  await page.mouse.click(point.x, point.y, {delay: 40});
  await sleep(300);
}

// Milliseconds from the click on the Export dialog's button to the
// browser's start of the download.
async function exportToDownload(page, session) {
  await page.click('#export-button');
  await page.select('#export-format', 'woff2');
  const began = new Promise(resolve => session.once('Browser.downloadWillBegin', () => resolve(performance.now())));
  const pressed = performance.now();
  await page.click('.toolset-dialog[open] button[type="submit"]');
  return (await began) - pressed;
}

const args = [];
if (process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});

let raw = 0, sent = 0;
for (const name of kModuleFiles) {
  const bytes = readFileSync(join(siteDir, name));
  raw += bytes.length;
  sent += gzipSync(bytes, {level: 9}).length;
}
console.log(`glyphkit module and its scripts: ${(raw / 1024).toFixed(0)} KiB, ${(sent / 1024).toFixed(0)} KiB sent gzipped ` +
            `(goal 1024 KiB)`);

// The page as it was before glyphkit came to it: its copy without the
// glyphkit scripts, beside it for the length of the measurement.
const kBefore = 'glyphora-without-glyphkit.html';
const scriptTag = new RegExp(`<script src="(${kPageScripts.join('|').replace(/\./g, '\\.')})"></script>\n`, 'g');
writeFileSync(join(siteDir, kBefore), readFileSync(join(siteDir, 'glyphora.html'), 'utf8').replace(scriptTag, ''));
let without, withScripts;
try {
  without = await firstFrames(browser, kBefore);
  withScripts = await firstFrames(browser, 'glyphora.html');
} finally {
  rmSync(join(siteDir, kBefore));
}
console.log(`glyphora's first frame (median / slowest of ${kRuns}): without the glyphkit scripts ` +
            `${median(without).toFixed(0)} / ${Math.max(...without).toFixed(0)} ms, with them ` +
            `${median(withScripts).toFixed(0)} / ${Math.max(...withScripts).toFixed(0)} ms (goal 300 ms)`);

const {context, page} = await openEditor(browser);
const session = await browser.target().createCDPSession();
await session.send('Browser.setDownloadBehavior', {behavior: 'deny', eventsEnabled: true, browserContextId: context.id});
await page.evaluate(bytes => {
  GlyphWeb.files.put('FULL.fon', Uint8Array.from(bytes));
  GlyphWeb.askToOpen('FULL.fon');
}, Array.from(fullColourFont()));
await press(page, 230, 62);  // the banner: the font loads in the main loop behind it
await page.waitForFunction(() => GlyphWeb.document().name === 'FULL.fon');
const cold = await exportToDownload(page, session);
const warm = [];
for (let run = 0; run < kRuns; ++run) warm.push(await exportToDownload(page, session));
console.log(`Export to download, 14 x 17 font of 256 colours as WOFF2: first ${cold.toFixed(0)} ms (the module loads), ` +
            `then ${median(warm).toFixed(0)} ms (median of ${kRuns})`);

// The preview: a paint of a grid cell to the preview showing it.
await page.click('#preview-toggle');
await page.waitForFunction(() => GlyphWeb.preview.updates > 0 && !GlyphWeb.preview.updating);
await page.evaluate(() => GlyphWeb.canvas.addEventListener('pointerdown', () => { window.pressedMs = performance.now(); }));
const latencies = [];
for (let run = 0; run < kRuns; ++run) {
  const updates = await page.evaluate(() => GlyphWeb.preview.updates);
  await press(page, 319 - run * 4, 199);  // another swatch
  await press(page, 203 + run * 5, 111);  // a cell of the grid in it
  try {
    await page.waitForFunction(n => GlyphWeb.preview.updates > n && !GlyphWeb.preview.updating, {polling: 10, timeout: 5000},
                               updates);
  } catch {
    continue;  // the cell had that colour already: nothing changed
  }
  latencies.push(await page.evaluate(() => GlyphWeb.preview.lastUpdateMs - window.pressedMs));
}
console.log(`A paint to the live preview showing it: median ${median(latencies).toFixed(0)} ms, slowest ` +
            `${Math.max(...latencies).toFixed(0)} ms of ${kRuns} (goal 250 ms)`);
await context.close();
await browser.close();
