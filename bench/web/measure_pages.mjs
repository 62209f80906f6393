// The pages' footprint in Debian's chromium: for each program, the time from
// navigation to its first frame (the median and the slowest of several fresh
// loads), the CPU of all the browser's processes while the program waits for
// input (over 10 s) before any press and again after presses and keys (the
// first press starts the sound context), beside the same browser showing a
// blank page, and the size of its .wasm, as sent and gzip-compressed. Each
// idle figure is the median of five spells of 4 s, timed in nanoseconds
// (/proc/PID/schedstat). Goals: first frame <= 300 ms, idle <= 0.5 % of one
// core before and after presses, glyphora's .wasm <= 1 MiB.
//
//   node bench/web/measure_pages.mjs SITE_URL SITE_DIR   (bench/web/measure_pages.sh runs it)
import {readFileSync, readdirSync} from 'node:fs';
import {gzipSync} from 'node:zlib';
import {createRequire} from 'node:module';
import {join} from 'node:path';

const require = createRequire(new URL('../../tests/web/browser/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [site, siteDir] = process.argv.slice(2);
const kLoads = 5;
const kSpells = 5;
const kSpellSeconds = 4;

// The nanoseconds a process has run on a processor.
function cpuNs(pid) {
  return Number(readFileSync(`/proc/${pid}/schedstat`, 'utf8').split(' ')[0]);
}

function parentOf(pid) {
  try {
    return Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
  } catch {
    return 0;  // the process has gone
  }
}

// The browser and all its descendants: renderers, the GPU and network
// processes, the audio service.
function browserPids(browserPid) {
  return readdirSync('/proc').filter(name => /^\d+$/.test(name)).map(Number).filter(pid => {
    for (let at = pid; at > 1; at = parentOf(at)) {
      if (at === browserPid) return true;
    }
    return false;
  });
}

function nsOf(pids) {
  let sum = 0;
  for (const pid of pids) {
    try {
      sum += cpuNs(pid);
    } catch {
      // the process has gone
    }
  }
  return sum;
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Percent of one core that the browser spends: the median of kSpells
// spells of kSpellSeconds, after 3 s to settle.
async function idlePercent(browserPid) {
  await new Promise(resolve => setTimeout(resolve, 3000));
  const spells = [];
  for (let spell = 0; spell < kSpells; ++spell) {
    const pids = browserPids(browserPid);
    const before = nsOf(pids);
    await new Promise(resolve => setTimeout(resolve, kSpellSeconds * 1000));
    spells.push((nsOf(pids) - before) / 1e9 / kSpellSeconds * 100);
  }
  return median(spells);
}

// Presses that change nothing to be saved (glyphora's banner, a character
// of its table, a swatch; the same places in the other programs) and a few
// keys, then the program settles.
async function pressAndType(page) {
  const box = await page.evaluate(() => {
    const canvas = GlyphWeb.canvas;
    const scale = Math.max(1, Math.min(Math.floor(canvas.width / 320), Math.floor(canvas.height / 200)));
    const rect = canvas.getBoundingClientRect();
    const ratio = canvas.width / rect.width;
    return {left: rect.left + Math.floor((canvas.width - 320 * scale) / 2) / ratio,
            top: rect.top + Math.floor((canvas.height - 200 * scale) / 2) / ratio, scale: scale / ratio};
  });
  for (const [x, y] of [[230, 62], [125, 40], [319, 199]]) {
    await page.mouse.click(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale, {delay: 40});
    await new Promise(resolve => setTimeout(resolve, 300));
  }
  await page.keyboard.press('Escape');
  await page.keyboard.type('ab');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => GlyphWeb.quiet());
}

async function settledPage(browser, program) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1232, height: 800});
  await page.goto(`${site}/${program}.html`);
  await page.waitForFunction(() => typeof GlyphWeb !== 'undefined' && GlyphWeb.state.firstFrameMs !== null ||
                                   (typeof GlyphWeb !== 'undefined' && GlyphWeb.state.waiting && document.body.classList.contains('text-mode')));
  return {context, page};
}

const args = ['--autoplay-policy=no-user-gesture-required'];
if (process.getuid() === 0) args.push('--no-sandbox');
console.log('program      first frame (median / slowest of 5)   idle CPU: blank page / before / after presses   .wasm (gzip)');
// Each program in a browser of its own, so that no other page's work is
// counted; the same browser with a blank page first, for what idling costs
// it without a program.
for (const program of ['glyphora', 'glyphora09', 'glyphcut']) {
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  const browserPid = browser.process().pid;
  const blankPage = await browser.newPage();
  await blankPage.goto('about:blank');
  const idleBlank = await idlePercent(browserPid);
  await blankPage.close();
  const firstFrames = [];
  for (let load = 0; load < kLoads; ++load) {
    const {context, page} = await settledPage(browser, program);
    firstFrames.push(await page.evaluate(() => GlyphWeb.state.firstFrameMs));
    await context.close();
  }
  const {context, page} = await settledPage(browser, program);
  await page.waitForFunction(() => GlyphWeb.quiet());
  // The service worker's first filling of its cache is not the program's idling.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const idleBefore = await idlePercent(browserPid);
  let idleAfter = null;
  if (await page.evaluate(() => !document.body.classList.contains('text-mode'))) {
    await pressAndType(page);
    idleAfter = await idlePercent(browserPid);
  }
  await context.close();
  await browser.close();
  const shown = firstFrames.filter(ms => ms !== null).sort((a, b) => a - b);
  const frame = shown.length ? `${shown[Math.floor(shown.length / 2)].toFixed(0)} / ${shown.at(-1).toFixed(0)} ms`
                             : 'none (console first)';
  const wasm = readFileSync(join(siteDir, `${program}.wasm`));
  const wasmKiB = `${(wasm.length / 1024).toFixed(0)} KiB (${(gzipSync(wasm, {level: 9}).length / 1024).toFixed(0)} KiB)`;
  const idle = `${idleBlank.toFixed(2)} % / ${idleBefore.toFixed(2)} % / ${idleAfter === null ? 'no screen' : `${idleAfter.toFixed(2)} %`}`;
  console.log(`${program.padEnd(12)} ${frame.padEnd(38)} ${idle.padEnd(47)} ${wasmKiB}`);
}
