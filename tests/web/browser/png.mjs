// Reads the screen shots that glyphplay and chromium write: 8-bit PNGs,
// palette, RGB or RGBA (the alpha left out), not interlaced. Gives the pixels as RGB triples, row after row.
import {inflateSync} from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the row filters in place; `stride` bytes a row, `bpp` bytes a pixel.
function unfilter(data, width, height, bpp) {
  const stride = width * bpp;
  const out = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const type = data[y * (stride + 1)];
    const row = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= bpp ? out[at + x - bpp] : 0;
      const b = y > 0 ? out[at - stride + x] : 0;
      const c = x >= bpp && y > 0 ? out[at - stride + x - bpp] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][type];
      if (predictor === undefined) throw new Error(`PNG row ${y} has filter ${type}`);
      out[at + x] = (row[x] + predictor) & 0xff;
    }
  }
  return out;
}

export function readPngRgb(bytes) {
  const signature = [137, 80, 78, 71, 13, 10, 26, 10];
  if (!signature.every((v, i) => bytes[i] === v)) throw new Error('not a PNG file');
  let offset = 8, width = 0, height = 0, colourType = 0, palette = null;
  const idat = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, not interlaced PNGs');
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const bpp = {2: 3, 3: 1, 6: 4}[colourType];
  if (!bpp) throw new Error(`PNG colour type ${colourType} is not read here`);
  const pixels = unfilter(inflateSync(Buffer.concat(idat)), width, height, bpp);
  if (colourType === 2) return {width, height, rgb: pixels};
  if (colourType === 6) return {width, height, rgb: pixels.filter((_, i) => i % 4 !== 3)};
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0; i < width * height; ++i) rgb.set(palette.subarray(pixels[i] * 3, pixels[i] * 3 + 3), i * 3);
  return {width, height, rgb};
}
