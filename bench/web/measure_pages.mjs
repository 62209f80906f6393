// The pages' footprint in Debian's chromium: for each program, the time from
// navigation to its first frame (the median and the slowest of several fresh
// loads), the renderer's CPU while the program waits for input (over 10 s),
// and the size of its .wasm. Goals for glyphora: first frame <= 300 ms,
// idle <= 0.5 % of one core, .wasm <= 1 MiB.
//
//   node bench/web/measure_pages.mjs SITE_URL SITE_DIR   (bench/web/measure_pages.sh runs it)
import {readFileSync, readdirSync, statSync} from 'node:fs';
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

// The browser's renderer processes: its descendants started as renderers.
function rendererPids(browserPid) {
  const pids = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const command = readFileSync(`/proc/${name}/cmdline`, 'utf8');
      if (command.includes('--type=renderer') && !command.includes('--extension-process')) pids.push(Number(name));
    } catch {
      // the process has gone
    }
  }
  return pids.filter(pid => {
    for (let parent = pid; parent > 1;) {
      if (parent === browserPid) return true;
      parent = Number(readFileSync(`/proc/${parent}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
    }
    return false;
  });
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
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
const browserPid = browser.process().pid;
console.log('program      first frame (median / slowest of 5)   idle CPU (10 s)   .wasm');
for (const program of ['glyphora', 'glyphora09', 'glyphcut']) {
  const firstFrames = [];
  for (let load = 0; load < kLoads; ++load) {
    const {context, page} = await settledPage(browser, program);
    firstFrames.push(await page.evaluate(() => GlyphWeb.state.firstFrameMs));
    await context.close();
  }
  const {context, page} = await settledPage(browser, program);
  await page.waitForFunction(() => GlyphWeb.quiet());
  await new Promise(resolve => setTimeout(resolve, 1000));
  const pids = rendererPids(browserPid);
  const before = pids.reduce((sum, pid) => sum + cpuTicks(pid), 0);
  await new Promise(resolve => setTimeout(resolve, kIdleSeconds * 1000));
  const after = pids.reduce((sum, pid) => sum + cpuTicks(pid), 0);
  await context.close();
  const idlePercent = ((after - before) / kTicksPerSecond / kIdleSeconds) * 100;
  const shown = firstFrames.filter(ms => ms !== null).sort((a, b) => a - b);
  const frame = shown.length ? `${shown[Math.floor(shown.length / 2)].toFixed(0)} / ${shown.at(-1).toFixed(0)} ms`
                             : 'none (console first)';
  const wasmKiB = statSync(join(siteDir, `${program}.wasm`)).size / 1024;
  console.log(`${program.padEnd(12)} ${frame.padEnd(38)} ${idlePercent.toFixed(2).padStart(6)} %       ${wasmKiB.toFixed(0)} KiB`);
}
await browser.close();
