// A 320 x 200, 256-colour, uncompressed BMP glyph sheet for glyphcut: each
// cell of the 20 x 7 grid of `width` x `height` pixels holds a small pattern
// of its own, on a palette of grey ramps and a few colours.
export function makeGlyphSheet(width, height) {
  const kWidth = 320, kHeight = 200, kColours = 256;
  const headerBytes = 14 + 40 + kColours * 4;
  const bytes = Buffer.alloc(headerBytes + kWidth * kHeight);
  bytes.write('BM', 0, 'latin1');
  bytes.writeUInt32LE(bytes.length, 2);
  bytes.writeUInt32LE(headerBytes, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(kWidth, 18);
  bytes.writeInt32LE(kHeight, 22);
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(8, 28);
  bytes.writeUInt32LE(0, 30);
  bytes.writeUInt32LE(kWidth * kHeight, 34);
  bytes.writeUInt32LE(kColours, 46);
  for (let i = 0; i < kColours; ++i) {
    const at = 54 + i * 4;  // blue, green, red, reserved
    bytes[at] = (i * 37) & 0xff;
    bytes[at + 1] = (i * 11) & 0xff;
    bytes[at + 2] = 255 - i;
  }
  for (let y = 0; y < kHeight; ++y) {
    const row = headerBytes + (kHeight - 1 - y) * kWidth;  // bottom-up rows
    for (let x = 0; x < kWidth; ++x) {
      const cell = Math.floor(y / height) * 20 + Math.floor(x / width);
      const inCell = (x % width + y % height + cell) % 5 === 0;
      bytes[row + x] = inCell ? (cell * 7) % 256 : 3;
    }
  }
  return bytes;
}
