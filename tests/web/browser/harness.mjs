// What the page tests share: Debian's chromium through puppeteer-core, the
// served pages (GLYPH_SITE), glyphplay runs of the same steps (GLYPHPLAY),
// and reading the program's screen back from the canvas and comparing it
// with glyphplay's.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {copyFileSync, existsSync, mkdtempSync, readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {createServer} from 'node:net';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before} from 'node:test';
import puppeteer from 'puppeteer-core';

import {readPngRgb} from './png.mjs';

export const site = process.env.GLYPH_SITE;
export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
// The built pages, as the page tests serve them.
export const siteDir = join(root, 'build', 'web', 'site');
// The pages of the site, by their names.
export const sitePages = readdirSync(siteDir).filter(name => name.endsWith('.html')).sort();
const glyphplay = process.env.GLYPHPLAY;
const glyphora09Data = process.env.GLYPHORA09_DATA;
if (!site || !glyphplay) throw new Error('GLYPH_SITE and GLYPHPLAY must be set (tests/web/run_page_tests.sh)');

function chromiumPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    if (dir && existsSync(join(dir, 'chromium'))) return join(dir, 'chromium');
  }
  return '/usr/bin/chromium';
}

async function launchBrowser() {
  const args = ['--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: chromiumPath(), headless: true, args});
}

// The chromium that a test file's tests share, once useBrowser has started it.
export let browser = null;

// Starts `browser` before the calling file's first test and closes it after
// its last (node --test runs each file in a process of its own).
export function useBrowser() {
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
  });
}

// glyphplay's form of the page steps: a press held 30 ms, then time to settle.
// A script starts with the banner shown, as the page tests start once the
// program waits: a press already down when the banner comes is not its press.
export const kStart = 'wait 1000\n';
export const press = (x, y) => `move ${x} ${y}\nwait 5\ndown\nwait 30\nup\nwait 300\n`;

// glyphora's places on its screen that several files press.
export const kBannerDismiss = [230, 62];
export const kTableB = [125, 40];
export const kLastSwatch = [319, 199];
export const kGridCell = [203, 111];
export const kSaveCell = [260, 30];

// A page of the program with a fresh IndexedDB (its own browser context),
// sized so that the canvas shows the screen at scale 3 unless `viewport`
// says otherwise. `beforeLoad` runs in the page before its own scripts.
export async function openProgram(browser, program, context = null, beforeLoad = null,
                                  viewport = {width: 1232, height: 800}, origin = site) {
  const owner = context || (await browser.createBrowserContext());
  const page = await owner.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.setViewport(viewport);
  await watchTrouble(page);
  await page.goto(`${origin}/${program}.html`);
  await waitForProgram(page);
  return page;
}

// What went wrong in the page, through every reload: its uncaught errors
// (glyphErrors), and the lines it wrote to the console as errors, among
// them each text the status line says as trouble (glyphTrouble).
async function watchTrouble(page) {
  page.glyphErrors = [];
  page.glyphTrouble = [];
  page.on('pageerror', error => page.glyphErrors.push(error.message));
  page.on('console', message => {
    if (message.type() === 'error') page.glyphTrouble.push(message.text());
  });
  await page.evaluateOnNewDocument(() => {
    addEventListener('DOMContentLoaded', () => {
      const status = document.getElementById('status');
      if (!status) return;
      new MutationObserver(() => {
        if (status.classList.contains('trouble')) console.error(`The status line says: ${status.textContent}`);
      }).observe(status, {attributes: true, childList: true, characterData: true, subtree: true});
    });
  });
}

// Fails unless the page had no uncaught error, wrote no error to the
// console and its status line never spoke of trouble (unless `trouble`:
// the test made some), once any save to the browser's store under way has
// answered.
export async function expectNoTrouble(page, {trouble = false} = {}) {
  await page.waitForFunction(() => typeof GlyphWeb === 'undefined' || !GlyphWeb.storing(), {timeout: 30000});
  assert.deepEqual(page.glyphErrors, [], 'uncaught errors in the page');
  if (!trouble) assert.deepEqual(page.glyphTrouble, [], 'trouble in the page');
}

// Ends a page opened by openProgram with its own browser context, after
// expectNoTrouble. The touch session that tap opened is detached first: a
// browser keeps the sessions of closed contexts, and after a dozen or so
// refuses to make new contexts.
export async function closeProgram(page, {trouble = false} = {}) {
  await expectNoTrouble(page, {trouble});
  await page.glyphTouch?.detach();
  await page.browserContext().close();
}

// After a load or a reload: the program waits and has settled.
export async function waitForProgram(page) {
  await page.waitForFunction(() => typeof GlyphWeb !== 'undefined' && GlyphWeb.state.waiting);
  await settle(page);
}

// Waits until the program waits for input with nothing left to draw, and
// stays so for a few checks in a row.
export async function settle(page, timeoutMs = 10000) {
  const started = Date.now();
  let quietChecks = 0, frames = -1;
  while (quietChecks < 4) {
    if (Date.now() - started > timeoutMs) throw new Error('the program did not settle');
    await new Promise(resolve => setTimeout(resolve, 40));
    const now = await page.evaluate(() => ({quiet: GlyphWeb.quiet(), frames: GlyphWeb.state.frames}));
    quietChecks = now.quiet && now.frames === frames ? quietChecks + 1 : 0;
    frames = now.frames;
  }
}

// Where the scaled screen lies in the canvas: the largest integer scale
// that fits, centred (an independent copy of the page's rule).
async function letterbox(page) {
  return page.evaluate(() => {
    const canvas = GlyphWeb.canvas;
    const scale = Math.max(1, Math.min(Math.floor(canvas.width / 320), Math.floor(canvas.height / 200)));
    const rect = canvas.getBoundingClientRect();
    return {
      scale,
      left: Math.floor((canvas.width - 320 * scale) / 2),
      top: Math.floor((canvas.height - 200 * scale) / 2),
      pageLeft: rect.left,
      pageTop: rect.top,
      ratio: canvas.width / rect.width,
    };
  });
}

// The page position of the centre of screen pixel (x, y).
export async function pagePoint(page, x, y) {
  const box = await letterbox(page);
  return {
    x: box.pageLeft + (box.left + x * box.scale + box.scale / 2) / box.ratio,
    y: box.pageTop + (box.top + y * box.scale + box.scale / 2) / box.ratio,
  };
}

// A press held a little and released on screen pixel (x, y), then the
// program settles.
export async function click(page, x, y, button = 'left') {
  const point = await pagePoint(page, x, y);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down({button});
  await new Promise(resolve => setTimeout(resolve, 40));
  await page.mouse.up({button});
  await settle(page);
}

// A finger's tap on screen pixel (x, y) (touch events, as a phone sends),
// held a little, then the program settles.
export async function tap(page, x, y) {
  const point = await pagePoint(page, x, y);
  const session = page.glyphTouch || (page.glyphTouch = await page.createCDPSession());
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: point.x, y: point.y}]});
  await new Promise(resolve => setTimeout(resolve, 40));
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await settle(page);
}

// Text typed on the focused element, one key at a time, then Enter.
export async function typeLine(page, text) {
  for (const character of text) {
    await page.keyboard.type(character);
    await new Promise(resolve => setTimeout(resolve, 30));
  }
  await page.keyboard.press('Enter');
  await settle(page);
}

// The canvas's picture of the screen: the RGB of each screen pixel's centre.
export async function canvasScreen(page) {
  const box = await letterbox(page);
  const rgb = await page.evaluate(({scale, left, top}) => {
    const canvas = GlyphWeb.canvas;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const out = new Uint8Array(320 * 200 * 3);
    const half = Math.floor(scale / 2);
    for (let y = 0; y < 200; ++y) {
      for (let x = 0; x < 320; ++x) {
        const at = ((top + y * scale + half) * canvas.width + left + x * scale + half) * 4;
        const to = (y * 320 + x) * 3;
        out[to] = pixels[at];
        out[to + 1] = pixels[at + 1];
        out[to + 2] = pixels[at + 2];
      }
    }
    // As base64: a string crosses to the test far faster than an array.
    let binary = '';
    for (let at = 0; at < out.length; at += 0x8000) binary += String.fromCharCode(...out.subarray(at, at + 0x8000));
    return btoa(binary);
  }, box);
  return new Uint8Array(Buffer.from(rgb, 'base64'));
}

// Runs the program on the headless PC in a fresh directory holding `files`
// (name -> bytes), with glyphora09's data files there too; gives the directory.
export function playHeadless(program, script, files = {}) {
  const dir = mkdtempSync(join(tmpdir(), `glyphplay-${program}-`));
  if (program === 'glyphora09') {
    for (const name of ['glyphora.pal', 'glyphora.dat']) copyFileSync(join(glyphora09Data, name), join(dir, name));
  }
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  writeFileSync(join(dir, 'script.txt'), script);
  execFileSync(glyphplay, [program, 'script.txt'], {cwd: dir, stdio: ['ignore', 'ignore', 'pipe']});
  return dir;
}

export function headlessShot(dir, name) {
  return readPngRgb(readFileSync(join(dir, name))).rgb;
}

// The first screen pixel where two screens differ, or null.
function firstDifference(a, b) {
  for (let i = 0; i < 320 * 200; ++i) {
    if (a[3 * i] !== b[3 * i] || a[3 * i + 1] !== b[3 * i + 1] || a[3 * i + 2] !== b[3 * i + 2]) {
      return {x: i % 320, y: Math.floor(i / 320), got: [...a.subarray(3 * i, 3 * i + 3)],
              expected: [...b.subarray(3 * i, 3 * i + 3)]};
    }
  }
  return null;
}

// Fails, naming `what` and the first pixel that differs, unless the two
// screens are the same.
export function expectSame(got, expected, what) {
  const difference = firstDifference(got, expected);
  assert.equal(difference, null, `${what}: ${JSON.stringify(difference)}`);
}

// Fails unless the page's canvas shows the screen of glyphplay's shot `shot`
// in `dir`.
export async function expectScreen(page, dir, shot, what) {
  expectSame(await canvasScreen(page), headlessShot(dir, shot), what);
}

// Where the picture lies in the canvas: the bounds in canvas pixels of what
// is not black border (glyphora's screen has no black edge rows or columns),
// with the canvas's place on the page, its canvas pixels to a CSS pixel and
// the viewport's size.
export async function pictureBounds(page) {
  return page.evaluate(() => {
    const canvas = GlyphWeb.canvas;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let left = canvas.width, right = -1, top = canvas.height, bottom = -1;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const at = (y * canvas.width + x) * 4;
        if (pixels[at] + pixels[at + 1] + pixels[at + 2] === 0) continue;
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
    const rect = canvas.getBoundingClientRect();
    return {left, top, width: right - left + 1, height: bottom - top + 1, canvasWidth: canvas.width,
            pageLeft: rect.left, pageTop: rect.top, ratio: canvas.width / rect.width,
            viewport: {width: innerWidth, height: innerHeight}};
  });
}

// Downloads into `dir` go through the page's Download buttons.
// The downloads that chromium has finished, by path: a download's file is
// there, empty or in part, before its last byte is written.
const finishedDownloads = new Set();

export async function allowDownloads(page, dir) {
  const session = await page.createCDPSession();
  const names = new Map();
  session.on('Browser.downloadWillBegin', event => names.set(event.guid, event.suggestedFilename));
  session.on('Browser.downloadProgress', event => {
    if (event.state === 'completed') finishedDownloads.add(join(dir, names.get(event.guid)));
  });
  await session.send('Browser.setDownloadBehavior',
                     {behavior: 'allow', downloadPath: dir, browserContextId: page.browserContext().id, eventsEnabled: true});
}

export async function waitForFile(path, timeoutMs = 10000) {
  const started = Date.now();
  while (!finishedDownloads.has(path)) {
    if (Date.now() - started > timeoutMs) throw new Error(`no download ${path}`);
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  return readFileSync(path);
}

// A phone upright and on its side, a tablet upright, two desktops: the
// devices the pages are tried on.
export const kDevices = [
  {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  {width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
  {width: 1280, height: 800, deviceScaleFactor: 1},
  {width: 2560, height: 1440, deviceScaleFactor: 1},
];

// The page's service worker in charge of it, as after a first visit.
export function untilServiceWorkerControls(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise(resolve => setTimeout(resolve, 50));
  });
}

// ---- A server of the pages of a test's own ----

function freePort() {
  return new Promise(resolve => {
    const probe = createServer();
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// tools/serve-pages.py serving `dir` on a free port, to be stopped in the
// middle of a test: its process and the pages' origin, once it listens.
export async function servePages(dir) {
  const port = await freePort();
  const server = spawn('python3', [join(root, 'tools', 'serve-pages.py'), dir, String(port)], {stdio: ['ignore', 'pipe', 'pipe']});
  await new Promise((resolve, reject) => {
    server.stdout.once('data', resolve);
    server.once('exit', code => reject(new Error(`the server ended with ${code}`)));
  });
  return {server, origin: `http://127.0.0.1:${port}`};
}

// ---- Fingers on a zoomed screen (web/touch_zoom.js) ----

async function touchSession(page) {
  return page.glyphTouch || (page.glyphTouch = await page.createCDPSession());
}

// Two fingers from `from` to `to` (pairs of page points), in steps.
async function twoFingers(page, from, to, steps = 8) {
  const session = await touchSession(page);
  const points = t => from.map((start, i) => ({id: i, x: start.x + (to[i].x - start.x) * t, y: start.y + (to[i].y - start.y) * t}));
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points(0)});
  for (let step = 1; step <= steps; ++step) {
    await new Promise(resolve => setTimeout(resolve, 16));
    await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: points(step / steps)});
  }
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await new Promise(resolve => setTimeout(resolve, 50));
}

// The part of the page where the screen is shown, and the zoom.
export function zoomView(page) {
  return page.evaluate(() => GlyphWeb.zoomView());
}

// Two fingers spread on the screen until the zoom is `zoom`, about the
// middle of the part shown or, as a person brings a place to the middle,
// starting about screen pixel (x, y) and ending about the middle.
export async function pinchTo(page, zoom, x = null, y = null) {
  const view = await zoomView(page);
  const middle = {x: view.visible.left + view.visible.width / 2, y: view.visible.top + view.visible.height / 2};
  const start = x === null ? middle : await pagePoint(page, x, y);
  // The fingers' half spread, at most 60 CSS px.
  const widest = 60;
  const to = zoom >= view.zoom ? widest : widest * zoom / view.zoom;
  const from = to * view.zoom / zoom;
  await twoFingers(page, [{x: start.x - from, y: start.y}, {x: start.x + from, y: start.y}],
                   [{x: middle.x - to, y: middle.y}, {x: middle.x + to, y: middle.y}]);
}

// Brings screen pixel (x, y) well into the part of the zoomed screen shown
// (as far as the screen's edge allows), unless it is there: two fingers
// pinch to the whole screen, then spread about the place again.
export async function panTo(page, x, y) {
  const {visible, zoom} = await zoomView(page);
  const point = await pagePoint(page, x, y);
  const margin = Math.min(visible.width, visible.height) / 5;
  if (point.x >= visible.left + margin && point.x <= visible.left + visible.width - margin &&
      point.y >= visible.top + margin && point.y <= visible.top + visible.height - margin) {
    return;
  }
  await pinchTo(page, 1);
  await pinchTo(page, zoom, x, y);
}

// A finger's short tap at a page point; then the program has taken it and
// drawn what it makes of it.
export async function fingerTap(page, point) {
  const session = await touchSession(page);
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: point.x, y: point.y}]});
  await new Promise(resolve => setTimeout(resolve, 40));
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await page.waitForFunction(() => {
    const now = `${GlyphWeb.quiet()} ${GlyphWeb.state.frames}`;
    const calm = now === self.glyphLastCheck;
    self.glyphLastCheck = now;
    self.glyphCalmChecks = calm && GlyphWeb.quiet() ? (self.glyphCalmChecks || 0) + 1 : 0;
    return self.glyphCalmChecks >= 3;
  }, {polling: 15, timeout: 10000});
  await page.evaluate(() => {
    self.glyphCalmChecks = 0;
  });
}

// One finger pressed at the first of `points` (page points), moved to each
// of the others `stepMs` apart and lifted `stepMs` after the last (a single
// point is a press held that long); then the program has drawn what it
// makes of it.
export async function fingerStroke(page, points, stepMs = 30) {
  const session = await touchSession(page);
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: points[0].x, y: points[0].y}]});
  for (const point of points.slice(1)) {
    await new Promise(resolve => setTimeout(resolve, stepMs));
    await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x: point.x, y: point.y}]});
  }
  await new Promise(resolve => setTimeout(resolve, stepMs));
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await settle(page);
}

// The page point of a point of the screen in screen pixels, fractions kept
// (pagePoint gives a pixel's centre).
export async function pagePointExact(page, x, y) {
  const corner = await pagePoint(page, 0, 0), next = await pagePoint(page, 1, 1);
  const pixelX = next.x - corner.x, pixelY = next.y - corner.y;
  return {x: corner.x - pixelX / 2 + x * pixelX, y: corner.y - pixelY / 2 + y * pixelY, pixelX, pixelY};
}
