// Reads the 8-bit RGB(A) PNGs that Chromium's screenshots are, so a test can look at pixels.
import { inflateSync } from 'node:zlib';

export function decodePng(file) {
  const width = file.readUInt32BE(16);
  const height = file.readUInt32BE(20);
  const [depth, type] = [file[24], file[25]];
  if (depth !== 8 || (type !== 2 && type !== 6)) throw new Error(`unexpected PNG: depth ${depth}, type ${type}`);
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < file.length; ) {
    const length = file.readUInt32BE(at);
    if (file.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(file.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rgba = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? line[x - channels] : 0;
      const up = previous[x];
      const corner = x >= channels ? previous[x - channels] : 0;
      const p = left + up - corner;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
      const paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      const add = [0, left, up, (left + up) >> 1, paeth][filter];
      line[x] = (line[x] + add) & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let c = 0; c < 4; c++) rgba[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
    }
    previous = line;
  }
  return { width, height, rgba };
}

// How many pixels of the rectangle differ between two pictures of the same size.
export function changedPixels(a, b, { x = 0, y = 0, width = a.width, height = a.height } = {}) {
  let changed = 0;
  for (let row = y; row < y + height; row++) {
    for (let col = x; col < x + width; col++) {
      const i = (row * a.width + col) * 4;
      if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) changed++;
    }
  }
  return changed;
}

// The largest difference of one channel between two pictures of the same size.
export function largestDifference(a, b) {
  let largest = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    for (let c = 0; c < 3; c++) largest = Math.max(largest, Math.abs(a.rgba[i + c] - b.rgba[i + c]));
  }
  return largest;
}

// The number of distinct colours: a blank or failed canvas has one or two.
export function colourCount(picture) {
  const seen = new Set();
  for (let i = 0; i < picture.rgba.length; i += 4) seen.add(picture.rgba.readUInt32BE(i));
  return seen.size;
}
