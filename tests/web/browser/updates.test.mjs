// What the browser keeps across reloads and builds: every file of the
// directory downloads after a reload, a reload after a new build gives the
// new build, a page open when a newer build comes offers a reload in its
// status line that loads it, and the newest build still works offline.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {appendFileSync, cpSync, mkdtempSync, readFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {
  allowDownloads, browser, closeProgram, openProgram, root, servePages, siteDir, untilServiceWorkerControls, useBrowser,
  waitForFile, waitForProgram,
} from './harness.mjs';

useBrowser();

test('every file of the directory downloads after a reload', async () => {
  const page = await openProgram(browser, 'glyphora');
  const bytes = [0, 1, 2, 250, 255, 7];
  await page.evaluate(bytes => GlyphWeb.files.put('KEPT.fon', new Uint8Array(bytes)), bytes);
  await page.waitForFunction(() => !GlyphWeb.storing());
  await page.reload();
  await waitForProgram(page);
  const downloads = mkdtempSync(join(tmpdir(), 'kept-downloads-'));
  await allowDownloads(page, downloads);
  await page.click('#directory-files button[data-file="KEPT.fon"]');
  assert.deepEqual([...(await waitForFile(join(downloads, 'KEPT.fon')))], bytes);
  assert.equal(await page.$eval('#directory-files button[data-file="KEPT.fon"]', button => button.getAttribute('aria-label')),
               'Download KEPT.fon');
  await closeProgram(page);
});

// A new build of the site in `dir`: page.js marks the pages with `mark`,
// and the build's last step names a new version.
function rebuild(dir, mark) {
  appendFileSync(join(dir, 'page.js'), `self.glyphBuildMark = '${mark}';\n`);
  execFileSync('python3', [join(root, 'web', 'finish_site.py'), dir, join(root, 'web', 'service-worker.js.in')]);
  return /const kVersion = '([0-9a-f]+)'/.exec(readFileSync(join(dir, 'sw.js'), 'utf8'))[1];
}

// True once the worker of build `version` controls the page and no other
// worker installs or waits.
async function inCharge(version) {
  const registration = await navigator.serviceWorker.getRegistration();
  const controller = navigator.serviceWorker.controller;
  if (!registration || registration.installing || registration.waiting || !controller) return false;
  const held = await new Promise(resolve => {
    const channel = new MessageChannel();
    channel.port1.onmessage = event => resolve(event.data);
    controller.postMessage('version', [channel.port2]);
  });
  return held === version && caches.has(`glyphora-pages-${version}`);
}

const shown = page => page.evaluate(() => ({build: self.GlyphBuild, mark: self.glyphBuildMark || null}));

test('a reload after a new build gives it, a page open when one comes offers a reload that loads it, and offline the newest works',
     async () => {
       const dir = mkdtempSync(join(tmpdir(), 'site-builds-'));
       cpSync(siteDir, dir, {recursive: true});
       let {server, origin} = await servePages(dir);
       try {
         const page = await openProgram(browser, 'glyphora', null, null, undefined, origin);
         await untilServiceWorkerControls(page);
         const first = (await shown(page)).build;

         const second = rebuild(dir, 'second');
         assert.notEqual(second, first);
         let reloads = 0;
         while ((await shown(page)).build !== second && reloads < 2) {
           await page.reload();
           await waitForProgram(page);
           ++reloads;
         }
         assert.deepEqual(await shown(page), {build: second, mark: 'second'}, `after ${reloads} reloads`);
         // The page is of the build its new worker holds: it offers nothing.
         // A check for news while that worker still installs is dropped by
         // the browser, so the next build comes once it is in charge.
         await page.waitForFunction(inCharge, {polling: 100}, second);
         assert.equal(await page.$('#reload-button'), null);

         const third = rebuild(dir, 'third');
         await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
         await page.waitForSelector('#reload-button', {timeout: 20000});
         assert.match(await page.$eval('#status', status => status.textContent), /^A new build of the pages is here\./);
         await Promise.all([page.waitForNavigation(), page.click('#reload-button')]);
         await waitForProgram(page);
         assert.deepEqual(await shown(page), {build: third, mark: 'third'});

         // Without the server, the reload is the newest build from the cache.
         await page.waitForFunction(version => caches.keys().then(names => names.join() === `glyphora-pages-${version}`),
                                    {}, third);
         server.kill();
         await new Promise(resolve => server.once('exit', resolve));
         server = null;
         await page.reload();
         await waitForProgram(page);
         assert.deepEqual(await shown(page), {build: third, mark: 'third'});
         await closeProgram(page);
       } finally {
         server?.kill();
       }
     });
