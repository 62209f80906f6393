// The pages' footprint in Debian's chromium: for each program, the time from
// navigation to its first frame (the median and the slowest of several fresh
// loads), the CPU of all the browser's processes while the program waits for
// input (over 10 s) before any press and again after presses and keys (the
// first press starts the sound context), beside the same browser showing a
// blank page, and the size of its .wasm, as sent and gzip-compressed. Goals:
// first frame <= 300 ms, idle <= 0.5 % of one core before and after presses,
// glyphora's .wasm <= 1 MiB.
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
const kIdleSeconds = 10;
const kTicksPerSecond = 100;  // the kernel's clock ticks in /proc/PID/stat

function cpuTicks(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);  // utime, stime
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

function ticksOf(pids) {
  let sum = 0;
  for (const pid of pids) {
    try {
      sum += cpuTicks(pid);
    } catch {
      // the process has gone
    }
  }
  return sum;
}

// Percent of one core that the browser spends over kIdleSeconds.
async function idlePercent(browserPid) {
  await new Promise(resolve => setTimeout(resolve, 3000));
  const pids = browserPids(browserPid);
  const before = ticksOf(pids);
  await new Promise(resolve => setTimeout(resolve, kIdleSeconds * 1000));
  return ((ticksOf(pids) - before) / kTicksPerSecond / kIdleSeconds) * 100;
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
// The same browser with a blank page: what idling costs it without a program.
{
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  const page = await browser.newPage();
  await page.goto('about:blank');
  const blank = await idlePercent(browser.process().pid);
  await browser.close();
  console.log(`a blank page: idle CPU (10 s) ${blank.toFixed(2)} %`);
}
console.log('program      first frame (median / slowest of 5)   idle CPU (10 s): before / after presses   .wasm (gzip)');
// Each program in a browser of its own, so that no other page's work is
// counted.
for (const program of ['glyphora', 'glyphora09', 'glyphcut']) {
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  const browserPid = browser.process().pid;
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
  const idle = `${idleBefore.toFixed(2)} % / ${idleAfter === null ? 'no screen' : `${idleAfter.toFixed(2)} %`}`;
  console.log(`${program.padEnd(12)} ${frame.padEnd(38)} ${idle.padEnd(41)} ${wasmKiB}`);
}
