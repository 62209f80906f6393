// Lighthouse's performance score of every page of the site (the pinned 11.x
// line, in Debian's chromium), with its mobile preset (a phone, a slow
// network and a slow processor simulated) and its desktop preset: the median
// of several runs, with the first and largest contentful paint and the total
// blocking time behind it. Goal: >= 95 everywhere. The score rests on how fast
// the machine runs the page while Lighthouse watches, so a busy machine lowers
// it: measure on a quiet one. Exit status 1 when a page misses the goal.
//
//   node bench/web/measure_lighthouse.mjs SITE_URL SITE_DIR   (bench/web/measure_pages.sh runs it)
import {readdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import {loadavg} from 'node:os';

const require = createRequire(new URL('../../tests/web/browser/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const {default: lighthouse} = await import(require.resolve('lighthouse'));
const {default: desktopConfig} = await import(require.resolve('lighthouse/core/config/desktop-config.js'));

const [site, siteDir] = process.argv.slice(2);
const kRuns = 5;
const kGoal = 95;

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pages = readdirSync(siteDir).filter(name => name.endsWith('.html')).sort();
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
const port = Number(new URL(browser.wsEndpoint()).port);

console.log(`Lighthouse performance, median of ${kRuns} runs (load average ${loadavg()[0].toFixed(1)} at the start)\n`);
console.log('| page | preset | score | FCP | LCP | TBT | scores |');
console.log('|:---|:---|---:|---:|---:|---:|:---|');
let missed = false;
for (const name of pages) {
  for (const preset of ['mobile', 'desktop']) {
    const runs = [];
    for (let run = 0; run < kRuns; ++run) {
      const flags = {port, output: 'json', logLevel: 'error', onlyCategories: ['performance']};
      const {lhr} = await lighthouse(`${site}/${name}`, flags, preset === 'desktop' ? desktopConfig : undefined);
      if (lhr.runtimeError) throw new Error(`${name} ${preset}: ${JSON.stringify(lhr.runtimeError)}`);
      runs.push({
        score: Math.round(lhr.categories.performance.score * 100),
        fcp: lhr.audits['first-contentful-paint'].numericValue,
        lcp: lhr.audits['largest-contentful-paint'].numericValue,
        tbt: lhr.audits['total-blocking-time'].numericValue,
      });
    }
    const score = median(runs.map(run => run.score));
    const ms = key => `${Math.round(median(runs.map(run => run[key])))} ms`;
    missed ||= score < kGoal;
    console.log(`| ${name} | ${preset} | ${score}${score < kGoal ? ' (goal 95)' : ''} | ${ms('fcp')} | ${ms('lcp')} | ` +
                `${ms('tbt')} | ${runs.map(run => run.score).join(' ')} |`);
  }
}
await browser.close();
process.exit(missed ? 1 : 0);
