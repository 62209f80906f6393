// The README's sizes of the pages' .wasm files, as built and as the server
// sends them gzip-compressed, are the build's to within 5 %: each .wasm of
// the site is named there.
import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {test} from 'node:test';

import {root, siteDir} from './harness.mjs';

test("the README's .wasm sizes are the build's", () => {
  // The README's text runs over line ends.
  const readme = readFileSync(join(root, 'README.md'), 'utf8').replace(/\s+/g, ' ');
  const stated = new Map();
  for (const [, name, size, sent] of readme.matchAll(/`([\w-]+\.wasm)`[^`]*?: (\d+) KiB, (\d+) KiB sent/g)) {
    stated.set(name, {size: Number(size), sent: Number(sent)});
  }
  const built = readdirSync(siteDir).filter(name => name.endsWith('.wasm')).sort();
  assert.deepEqual([...stated.keys()].sort(), built, 'the .wasm files the README gives sizes of');
  const kib = bytes => Math.round(bytes / 1024);
  for (const name of built) {
    const bytes = readFileSync(join(siteDir, name));
    const actual = {size: kib(bytes.length), sent: kib(gzipSync(bytes, {level: 9}).length)};
    const close = (a, b) => Math.abs(a - b) <= 0.05 * b;
    assert.ok(close(stated.get(name).size, actual.size) && close(stated.get(name).sent, actual.sent),
              `${name}: the README says ${JSON.stringify(stated.get(name))} KiB, the build is ${JSON.stringify(actual)}`);
  }
});
