// The site as something to keep: its server (gzip, a busy port), the files
// a browser installs it from, and the pages working without the network;
// and the directory's limits: files too large or badly named are refused
// with a message, and a browser store that fails costs no saved work.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, statSync, truncateSync, utimesSync, writeFileSync} from 'node:fs';
import http from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gunzipSync} from 'node:zlib';
import {describe, test} from 'node:test';

import {
  allowDownloads, browser, click, closeProgram, expectScreen, kBannerDismiss, kGridCell, kSaveCell, kStart, openProgram,
  playHeadless, press, root, servePages, settle, site, siteDir, typeLine, untilServiceWorkerControls, useBrowser, waitForFile,
  waitForProgram,
} from './harness.mjs';

const server = join(root, 'tools', 'serve-pages.py');

useBrowser();

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, response => {
      const chunks = [];
      response.on('data', chunk => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}

describe('the server', () => {
  test('sends gzip where the browser takes it, and the file itself where not', async () => {
    for (const name of ['glyphora.wasm', 'glyphora.js', 'page.css']) {
      const file = readFileSync(join(siteDir, name));
      const packed = await get(`${site}/${name}`, {'Accept-Encoding': 'gzip, deflate'});
      assert.equal(packed.headers['content-encoding'], 'gzip', name);
      assert.ok(packed.body.length < file.length, `${name}: ${packed.body.length} of ${file.length} bytes`);
      assert.deepEqual(gunzipSync(packed.body), file);
      for (const accepts of [undefined, 'identity', 'gzip;q=0']) {
        const plain = await get(`${site}/${name}`, accepts ? {'Accept-Encoding': accepts} : {});
        assert.equal(plain.headers['content-encoding'], undefined, `${name} for ${accepts}`);
        assert.deepEqual(plain.body, file);
      }
    }
    assert.equal((await get(`${site}/glyphora.wasm`, {'Accept-Encoding': 'gzip'})).headers['content-type'],
                 'application/wasm');
  });

  test('a file rebuilt in the same second, its time and size unchanged, is sent anew; an unchanged one is 304', async () => {
    // The chooser (GET /), an icon and a script, each rewritten with other
    // bytes of the same length and given back its modification time.
    const dir = mkdtempSync(join(tmpdir(), 'site-same-second-'));
    const kFiles = [['', 'index.html'], ['icon-32.png', 'icon-32.png'], ['page.js', 'page.js']];
    for (const [, name] of kFiles) cpSync(join(siteDir, name), join(dir, name));
    const {server: child, origin} = await servePages(dir);
    try {
      for (const [address, name] of kFiles) {
        for (const encoding of ['gzip', 'identity']) {
          const first = await get(`${origin}/${address}`, {'Accept-Encoding': encoding});
          assert.ok(first.headers.etag, `${name}: an ETag`);
          const again = await get(`${origin}/${address}`, {'Accept-Encoding': encoding, 'If-None-Match': first.headers.etag});
          assert.deepEqual([again.status, again.body.length], [304, 0], `${name} (${encoding}) unchanged`);
          const path = join(dir, name);
          const {atime, mtime} = statSync(path);
          const bytes = readFileSync(path);
          bytes[bytes.length - 1] ^= 1;
          writeFileSync(path, bytes);
          utimesSync(path, atime, mtime);
          const rebuilt = await get(`${origin}/${address}`, {
            'Accept-Encoding': encoding, 'If-None-Match': first.headers.etag,
            'If-Modified-Since': first.headers['last-modified'] || new Date(mtime.getTime() + 1000).toUTCString(),
          });
          assert.equal(rebuilt.status, 200, `${name} (${encoding}) rebuilt`);
          const body = rebuilt.headers['content-encoding'] === 'gzip' ? gunzipSync(rebuilt.body) : rebuilt.body;
          assert.deepEqual(body, bytes, `${name} (${encoding}) rebuilt`);
          assert.notEqual(rebuilt.headers.etag, first.headers.etag);
        }
      }
    } finally {
      child.kill();
    }
  });

  test('a busy port is one line and exit status 1', async () => {
    const port = Number(new URL(site).port);
    const run = spawnSync('python3', [server, siteDir, String(port)], {encoding: 'utf8', timeout: 10000});
    assert.equal(run.status, 1);
    assert.equal(run.stderr, `Port ${port} is in use; give another: ./web.sh PORT\n`);
    assert.equal(run.stdout, '');
  });
});

describe('installable and offline', () => {
  test('the manifest, its icons and the favicon are there', async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.goto(`${site}/index.html`);
    const found = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = [];
      const maskable = [];
      for (const icon of manifest.icons) {
        const image = new Image();
        image.src = icon.src;
        await image.decode();
        icons.push(`${image.naturalWidth}x${image.naturalHeight} ${icon.sizes}`);
        if (icon.purpose !== 'maskable') continue;
        // A maskable icon is opaque to its edges, and its letter (what is
        // not the background of its corner) lies inside the circle of
        // 0.4 * size around the middle that every mask leaves.
        const size = image.naturalWidth;
        const canvas = new OffscreenCanvas(size, size);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, size, size).data;
        let opaque = true, farthest = 0;
        for (let y = 0; y < size; ++y) {
          for (let x = 0; x < size; ++x) {
            const at = (y * size + x) * 4;
            if (pixels[at + 3] !== 255) opaque = false;
            if (pixels[at] !== pixels[0] || pixels[at + 1] !== pixels[1] || pixels[at + 2] !== pixels[2]) {
              farthest = Math.max(farthest, Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / size);
            }
          }
        }
        maskable.push({opaque, inside: farthest > 0.2 && farthest <= 0.4});
      }
      const favicon = await fetch('favicon.ico');
      const bytes = new Uint8Array(await favicon.arrayBuffer());
      return {display: manifest.display, name: manifest.name, icons, maskable,
              favicon: [favicon.status, ...bytes.slice(0, 4)]};
    });
    assert.equal(found.display, 'standalone');
    assert.equal(found.name, 'glyphora tools');
    assert.ok(found.icons.length >= 2);
    assert.deepEqual(found.maskable, [{opaque: true, inside: true}]);
    for (const icon of found.icons) {
      const [drawn, stated] = icon.split(' ');
      assert.equal(drawn, stated);
    }
    // An .ico's header: reserved 0, type 1.
    assert.deepEqual(found.favicon, [200, 0, 0, 1, 0]);
    await page.browserContext().close();
  });

  test('a new build of any file names a new cache', () => {
    const copy = mkdtempSync(join(tmpdir(), 'site-copy-'));
    cpSync(siteDir, copy, {recursive: true});
    const version = () => {
      const worker = /const kVersion = '([0-9a-f]+)'/.exec(readFileSync(join(copy, 'sw.js'), 'utf8'))[1];
      // The pages are told the version they are of.
      assert.equal(readFileSync(join(copy, 'version.js'), 'utf8'), `self.GlyphBuild = '${worker}';\n`);
      return worker;
    };
    const finish = () => execFileSync('python3', [join(root, 'web', 'finish_site.py'), copy,
                                                   join(root, 'web', 'service-worker.js.in')]);
    finish();
    const first = version();
    assert.equal(first, /const kVersion = '([0-9a-f]+)'/.exec(readFileSync(join(siteDir, 'sw.js'), 'utf8'))[1]);
    const wasm = readFileSync(join(copy, 'glyphora.wasm'));
    wasm[wasm.length - 1] ^= 1;
    writeFileSync(join(copy, 'glyphora.wasm'), wasm);
    finish();
    assert.notEqual(version(), first);
    const files = JSON.parse(/const kFiles = (\[.*\]);/.exec(readFileSync(join(copy, 'sw.js'), 'utf8'))[1]);
    for (const name of ['glyphora.html', 'glyphora.wasm', 'glyphcut.js', 'page.js', 'index.html', 'favicon.ico', 'version.js']) {
      assert.ok(files.includes(name), `the worker caches ${files}, not ${name}`);
    }
  });

  test('after one visit a reload and the chooser work with the server gone, and a SAVE downloads', async () => {
    const dir = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(...kGridCell) + press(...kSaveCell) +
        'type AWAY\nwait 100\nkey enter\nwait 1000\nshot saved.png\nwait 10\n');
    let {server: child, origin} = await servePages(siteDir);
    try {
      const page = await openProgram(browser, 'glyphora', null, null, undefined, origin);
      await untilServiceWorkerControls(page);
      child.kill();
      await new Promise(resolve => child.once('exit', resolve));
      child = null;
      const network = await page.createCDPSession();
      await network.send('Network.enable');
      await network.send('Network.emulateNetworkConditions',
                         {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});

      await page.reload();
      await waitForProgram(page);
      for (const [x, y] of [kBannerDismiss, kGridCell, kSaveCell]) await click(page, x, y);
      await typeLine(page, 'AWAY');
      await expectScreen(page, dir, 'saved.png', 'after SAVE offline');
      const downloads = mkdtempSync(join(tmpdir(), 'offline-downloads-'));
      await allowDownloads(page, downloads);
      await page.click('button[data-file="AWAY.fon"]');
      assert.deepEqual(await waitForFile(join(downloads, 'AWAY.fon')), readFileSync(join(dir, 'AWAY.fon')));
      // glyphkit's module comes from the cache too: an export works offline.
      const exported = await page.evaluate(async () => {
        const {files} = await GlyphWeb.exportFont('woff2');
        return [files[0].name, String.fromCharCode(...files[0].bytes.subarray(0, 4))];
      });
      assert.deepEqual(exported, ['AWAY.woff2', 'wOF2']);

      // The link to the chooser (the font is saved: nothing to ask).
      await Promise.all([page.waitForNavigation(), page.click('a.home')]);
      assert.equal(await page.$eval('h1', element => element.textContent), 'glyphora tools');
      await closeProgram(page);
    } finally {
      child?.kill();
    }
  });
});

describe("the directory's limits", () => {
  test('a file over the limit and names that are no file names are refused with a message', async () => {
    const page = await openProgram(browser, 'glyphora');
    const limit = await page.evaluate(() => GlyphWeb.largestFile);
    assert.equal(limit, 64 * 1024 * 1024);
    const upload = join(mkdtempSync(join(tmpdir(), 'too-large-')), 'HUGE.fon');
    writeFileSync(upload, '');
    truncateSync(upload, limit + 1);
    await (await page.$('#open-files')).uploadFile(upload);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    // A byte over the limit is not said to be the limit's size.
    assert.equal(await page.$eval('#status', element => element.textContent),
                 'HUGE.fon is 65 MiB; the directory takes files up to 64 MiB.');
    const refusals = await page.evaluate(() => ['.', '..', '', '/'].map(name => GlyphWeb.files.put(name, new Uint8Array(3))));
    for (const refusal of refusals) assert.match(refusal, /is not a name for a file\./);
    assert.equal(await page.evaluate(() => GlyphWeb.files.put('ok.fon', new Uint8Array(3))), null);
    assert.deepEqual(await page.evaluate(() => GlyphWeb.files.list()), ['ok.fon']);
    await closeProgram(page, {trouble: true});
  });

  // The ways a browser's store fails: it refuses every write, or only the
  // first (a full store that was then given room), or it never answers (as
  // a store wedged by a huge file did). `later` is what the status line says
  // once the next SAVE's save has answered.
  const kStillFailing = /^Keeping the files in this browser failed/;
  const kStoreFaults = [
    {name: 'refuses a write', status: /full/, later: kStillFailing, fault: () => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The store is full', 'QuotaExceededError');
      };
    }},
    {name: 'refuses the first write', status: /full/, later: /^The files are kept in this browser again\.$/, fault: () => {
      const put = IDBObjectStore.prototype.put;
      let refusals = 1;
      IDBObjectStore.prototype.put = function () {
        if (refusals-- > 0) throw new DOMException('The store is full', 'QuotaExceededError');
        return put.apply(this, arguments);
      };
    }},
    {name: 'never answers', status: /did not answer/, later: kStillFailing, fault: () => {
      // A write's transaction whose requests never succeed nor fail.
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (names, mode) {
        if (mode !== 'readwrite') return transaction.apply(this, arguments);
        return {objectStore: () => ({put: () => ({}), delete: () => ({})})};
      };
      addEventListener('DOMContentLoaded', () => {
        GlyphWeb.settings.syncPatienceMs = 300;
      });
    }},
  ];
  const saved = playHeadless('glyphora', kStart + press(...kBannerDismiss) + press(...kGridCell) + press(...kSaveCell) +
      'type FULL\nwait 100\nkey enter\nwait 1000\nshot saved.png\nwait 10\n');
  for (const fault of kStoreFaults) {
    test(`a browser store that ${fault.name} leaves a SAVE saved in the page, says so, and holds up no later SAVE`,
         async () => {
           const page = await openProgram(browser, 'glyphora', null, fault.fault);
           for (const [x, y] of [kBannerDismiss, kGridCell, kSaveCell]) await click(page, x, y);
           await typeLine(page, 'FULL');
           // The status line's words move the screen down: the screen is read once they are there.
           await page.waitForFunction(() => document.getElementById('status').textContent !== '');
           await settle(page);
           await expectScreen(page, saved, 'saved.png', 'after SAVE');
           const status = await page.$eval('#status', element => element.textContent);
           assert.match(status, /^Keeping the files in this browser failed \(.*\): they are here until the page closes/);
           assert.match(status, fault.status);
           const font = await page.evaluate(() => Array.from(GlyphWeb.files.read('FULL.fon')));
           assert.deepEqual(Buffer.from(font), readFileSync(join(saved, 'FULL.fon')));
           // The next SAVE (its prompt offers the name saved last, FULL.fon:
           // eight Backspaces take it away).
           await click(page, ...kSaveCell);
           for (let i = 0; i < 8; ++i) await page.keyboard.press('Backspace');
           await typeLine(page, 'AGAIN');
           await page.waitForSelector('button[data-file="AGAIN.fon"]');
           await page.waitForFunction(() => !GlyphWeb.storing());
           assert.match(await page.$eval('#status', element => element.textContent), fault.later);
           await closeProgram(page, {trouble: true});
         });
  }
});
