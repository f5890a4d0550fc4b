// Reading Numbrook's page from the screen: Qt for WebAssembly draws each
// window into a canvas and, until a screen reader's view is turned on, tells
// the page nothing of its controls, so what the program shows is read from
// screenshots.
import fs from 'node:fs';
import {PNG} from 'pngjs';

export function decodePng(buffer) {
  return PNG.sync.read(buffer);
}

// A 24-bit bottom-up BMP, as the face pictures are, as {width, height, data}
// with RGBA rows from the top.
export function readBmp(path) {
  const file = fs.readFileSync(path);
  const offset = file.readUInt32LE(10);
  const width = file.readInt32LE(18);
  const height = file.readInt32LE(22);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    const row = offset + (height - 1 - y) * stride;
    for (let x = 0; x < width; x++) {
      const at = (y * width + x) * 4;
      data[at] = file[row + x * 3 + 2];
      data[at + 1] = file[row + x * 3 + 1];
      data[at + 2] = file[row + x * 3];
      data[at + 3] = 255;
    }
  }
  return {width, height, data};
}

function close(a, ai, b, bi) {
  return Math.abs(a[ai] - b[bi]) <= 12 && Math.abs(a[ai + 1] - b[bi + 1]) <= 12 &&
         Math.abs(a[ai + 2] - b[bi + 2]) <= 12;
}

// Every place where picture stands in the screenshot, as {x, y}: all but a
// few of its pixels match.
export function findPicture(shot, picture) {
  const found = [];
  const {width: pw, height: ph} = picture;
  const probes = [[0, 0], [pw - 1, 0], [pw >> 1, ph >> 1], [0, ph - 1], [pw - 1, ph - 1], [pw >> 2, ph >> 2]];
  for (let y = 0; y + ph <= shot.height; y++) {
    for (let x = 0; x + pw <= shot.width; x++) {
      if (!probes.every(([px, py]) => close(shot.data, ((y + py) * shot.width + x + px) * 4,
                                            picture.data, (py * pw + px) * 4)))
        continue;
      let wrong = 0;
      for (let py = 0; py < ph && wrong <= pw * ph / 50; py++)
        for (let px = 0; px < pw; px++)
          if (!close(shot.data, ((y + py) * shot.width + x + px) * 4, picture.data, (py * pw + px) * 4))
            wrong++;
      if (wrong <= pw * ph / 50) {
        found.push({x, y});
        x += pw - 1;
      }
    }
  }
  return found;
}

// The share of pixels that differ between two screenshots of one size.
export function difference(a, b) {
  let differ = 0;
  for (let i = 0; i < a.data.length; i += 4)
    if (!close(a.data, i, b.data, i))
      differ++;
  return differ / (a.width * a.height);
}

// Where the dark pixels (text) of a band of rows lie, as the mean x over the
// width: under 0.5 for text on the left, over it for text on the right.
export function inkCentre(shot, top, bottom) {
  let sum = 0;
  let count = 0;
  for (let y = top; y < bottom; y++)
    for (let x = 0; x < shot.width; x++) {
      const i = (y * shot.width + x) * 4;
      if (shot.data[i] + shot.data[i + 1] + shot.data[i + 2] < 200) {
        sum += x;
        count++;
      }
    }
  return count ? sum / count / shot.width : NaN;
}

// The items of the menu bar (the band of rows from top to bottom), left to
// right, each as the x of its middle: runs of dark pixels with no gap wider
// than a space between letters.
export function menuItems(shot, top, bottom) {
  const dark = [];
  for (let x = 0; x < shot.width; x++) {
    let any = false;
    for (let y = top; y < bottom && !any; y++) {
      const i = (y * shot.width + x) * 4;
      any = shot.data[i] + shot.data[i + 1] + shot.data[i + 2] < 300;
    }
    dark.push(any);
  }
  const items = [];
  let start = -1;
  let lastDark = -100;
  for (let x = 0; x <= shot.width; x++) {
    if (x < shot.width && dark[x]) {
      if (x - lastDark > 10) {
        if (start >= 0)
          items.push((start + lastDark) / 2);
        start = x;
      }
      lastDark = x;
    }
  }
  if (start >= 0)
    items.push((start + lastDark) / 2);
  return items;
}
