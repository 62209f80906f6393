// check_fnt.js FNT FONT PAGE: reads a BMFont text file with parse-bmfont-ascii
// and checks it against the font file it was made from: one char for each of
// the 138 codes with its Unicode id (code 127, the block cursor, as the full
// block U+2588), its own cell of the 20 x 7 grid, the glyph size and the
// code's advance width; the page named PAGE.
'use strict';
const fs = require('fs');
const parse = require('parse-bmfont-ascii');

// Codes 128..169 of the Kamenický page, as Unicode code points.
const czech = [
  0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, 0x011B, 0x011A, 0x0139,
  0x00CD, 0x013E, 0x013A, 0x00C4, 0x00C1, 0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3,
  0x016F, 0x00DA, 0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165, 0x00E1,
  0x00ED, 0x00F3, 0x00FA, 0x0148, 0x0147, 0x016E, 0x00D4, 0x0161, 0x0159,
];
const codePoint = (code) => {
  if (code === 127) return 0x2588;
  return code < 128 ? code : czech[code - 128];
};

const [fntPath, fontPath, pageName] = process.argv.slice(2);
const font = fs.readFileSync(fontPath);
const width = font[0];
const height = font[1];
const parsed = parse(fs.readFileSync(fntPath));
const faults = [];
const expect = (what, actual, wanted) => {
  if (actual !== wanted) faults.push(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(wanted)}`);
};

expect('pages', JSON.stringify(parsed.pages), JSON.stringify([pageName]));
expect('common.lineHeight', parsed.common.lineHeight, height);
expect('common.base', parsed.common.base, height);
expect('common.scaleW', parsed.common.scaleW, 20 * width);
expect('common.scaleH', parsed.common.scaleH, 7 * height);
expect('info.size', parsed.info.size, height);
expect('chars', parsed.chars.length, 138);
const seen = new Set();
parsed.chars.forEach((char, i) => {
  const code = 32 + i;
  const cell = code - 32;
  expect(`char ${i} id`, char.id, codePoint(code));
  expect(`char ${i} x`, char.x, width * (cell % 20));
  expect(`char ${i} y`, char.y, height * Math.floor(cell / 20));
  expect(`char ${i} width`, char.width, width);
  expect(`char ${i} height`, char.height, height);
  expect(`char ${i} xadvance`, char.xadvance, font[code - 30]);
  expect(`char ${i} page`, char.page, 0);
  const rectangle = `${char.x},${char.y}`;
  if (seen.has(rectangle)) faults.push(`char ${i} shares its rectangle`);
  seen.add(rectangle);
});
if (faults.length > 0) {
  console.error(faults.slice(0, 10).join('\n'));
  process.exit(1);
}
console.log(`${fntPath}: 138 chars as the font says`);
