// node tools/make-preview-picture.mjs SITE_URL FONT PNG: glyphora's page with
// FONT loaded and a line of it in the live preview at 3 x; the bottom of the
// screen and the preview under it, drawn into PNG (tools/make-preview-picture.sh).
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';

const require = createRequire(new URL('../tests/web/browser/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, fontPath, out] = process.argv.slice(2);

const args = process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
try {
  const page = await browser.newPage();
  await page.setViewport({width: 980, height: 720, deviceScaleFactor: 1});
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
  await page.goto(`${site}/glyphora.html`);
  await page.waitForFunction(() => typeof GlyphWeb !== 'undefined' && GlyphWeb.state.waiting);
  await page.evaluate(bytes => {
    GlyphWeb.files.put('DEMO.fon', Uint8Array.from(bytes));
    GlyphWeb.askToOpen('DEMO.fon');
  }, Array.from(readFileSync(fontPath)));
  // The banner goes with a press; the font loads behind it.
  const canvas = await page.$eval('#screen', element => {
    const box = element.getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 3};
  });
  await page.mouse.click(canvas.x, canvas.y, {delay: 40});
  await page.waitForFunction(() => GlyphWeb.document().name === 'DEMO.fon');
  await page.click('#preview-toggle');
  await page.select('#preview-scale', '3');
  await page.evaluate(() => {
    const line = document.getElementById('preview-line');
    line.value = 'Zeměpis, z ní piš.';
    line.dispatchEvent(new Event('input'));
  });
  await page.waitForFunction(() => GlyphWeb.preview.format === 'woff2' && !GlyphWeb.preview.updating, {polling: 50});
  await new Promise(resolve => setTimeout(resolve, 300));
  const preview = await page.$eval('#preview', element => {
    const box = element.getBoundingClientRect();
    return {x: box.left, y: box.top, width: box.width, height: box.height};
  });
  const top = Math.max(0, preview.y - 300);
  await page.screenshot({path: out, clip: {x: 0, y: top, width: preview.width, height: preview.y + preview.height - top}});
} finally {
  await browser.close();
}
