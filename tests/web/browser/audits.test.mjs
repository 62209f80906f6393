// Every page of the site audited by Lighthouse (the pinned 11.x line, which
// still has the installable-app category) in the shared chromium, with its
// mobile preset (a phone, a slow network and a slow processor simulated) and
// its desktop preset. Each run prints its scores. The performance score is
// printed, not held to a floor here: it rests on how fast a busy machine runs
// the page, so its goal is measured by bench/web/measure_lighthouse.mjs.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {test} from 'node:test';

import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import {browser, site, sitePages, useBrowser, waitForProgram} from './harness.mjs';

// The least score of each category held to one (of 100).
const kLeast = {accessibility: 100, 'best-practices': 100, pwa: 100};
const kCategories = ['performance', ...Object.keys(kLeast)];

useBrowser();

// The audits of a category that fell short, with what Lighthouse says of them.
function shortfalls(result, category) {
  return result.categories[category].auditRefs
      .map(ref => result.audits[ref.id])
      .filter(audit => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative')
      .map(audit => `${audit.id} ${audit.score}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
}

for (const name of sitePages) {
  for (const preset of ['mobile', 'desktop']) {
    test(`${name}, ${preset}: accessibility, best practices and the installable app at their best`,
         async () => {
           const port = Number(new URL(browser.wsEndpoint()).port);
           const flags = {port, output: 'json', logLevel: 'error', onlyCategories: kCategories};
           const run = await lighthouse(`${site}/${name}`, flags, preset === 'desktop' ? desktopConfig : undefined);
           const result = run.lhr;
           assert.equal(result.runtimeError, undefined, JSON.stringify(result.runtimeError));
           const scores = Object.fromEntries(kCategories.map(
               category => [category, Math.round(result.categories[category].score * 100)]));
           console.log(`${name} ${preset}: ${Object.entries(scores).map(([category, score]) => `${category} ${score}`).join(', ')}`);
           for (const [category, least] of Object.entries(kLeast)) {
             assert.ok(scores[category] >= least,
                       `${category} ${scores[category]} < ${least}: ${shortfalls(result, category).join('; ')}`);
           }
         });
  }
}

// Lighthouse sees the browser's default scheme: the contrast of the page's
// text in the light and the dark scheme alike, by the same checker
// (axe-core, which Lighthouse brings), once the program has started.
const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
for (const name of sitePages) {
  test(`${name}: its text stands out at 4.5:1 or more in the light and the dark scheme`, async () => {
    for (const scheme of ['light', 'dark']) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
      await page.setViewport({width: 1280, height: 800});
      await page.goto(`${site}/${name}`, {waitUntil: 'load'});
      if (await page.evaluate(() => typeof GlyphWeb !== 'undefined' && GlyphWeb.state !== undefined)) await waitForProgram(page);
      await page.evaluate(axe);
      const found = await page.evaluate(async () => {
        const result = await self.axe.run(document, {runOnly: ['color-contrast']});
        return result.violations.flatMap(violation => violation.nodes.map(node => `${node.target.join(' ')}: ${node.failureSummary}`));
      });
      assert.deepEqual(found, [], `${scheme} scheme`);
      await context.close();
    }
  });
}
