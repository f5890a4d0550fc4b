// Times Numbrook's page in Debian's Chromium, headless, on this machine:
//   node bench/web/startup.mjs BUILD_WASM_DIR [RUNS]
// - from navigation to the first frame that shows the main window, for
//   Numbrook (terms accepted) and for a bare Qt window built the same way;
// - from a key (Enter in the product's box) to the frame with the face;
// - the same start with the network cut, once the first visit has kept the
//   page for use without it;
// - the sizes of what a first visit fetches of Numbrook's page and of the
//   bare window (the module, its script, Qt's loader and the page), raw,
//   with gzip -9 and with brotli at its best, each file and together.
// A frame is the first draw into a window's canvas after the event (Qt 6.8
// puts each window's picture into a 2D canvas), to the next animation frame.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {clickMenu, openBrowser, ready, serveFolder, settled} from '../../tests/web/browser.mjs';

const [buildDir, runsText = '11'] = process.argv.slice(2);
const runs = Number(runsText);
const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];

// Records, in the page, when each draw into a canvas happens and when each
// frame is shown.
function watchFrames(page) {
  return page.evaluateOnNewDocument(() => {
    window.numbrookDraws = [];
    for (const [kind, names] of [[CanvasRenderingContext2D, ['putImageData', 'drawImage']]])
      for (const name of names) {
        const draw = kind.prototype[name];
        kind.prototype[name] = function (...args) {
          const now = performance.now();
          if (!window.numbrookDrawPending) {
            window.numbrookDrawPending = true;
            requestAnimationFrame((shown) => {
              window.numbrookDrawPending = false;
              window.numbrookDraws.push({drawn: now, shown});
            });
          }
          return draw.apply(this, args);
        };
      }
    window.addEventListener('keydown', (e) => { if (e.key === 'Enter') window.numbrookKey = performance.now(); }, true);
  });
}

async function firstFrame(page, url) {
  await page.goto(url);
  await ready(page);
  return page.evaluate(() => window.numbrookDraws[0].shown);
}

// Each file's size raw, with gzip -9 and with brotli's best quality and a
// window that holds the whole module, as the build's copies are made.
function sizesOf(folder, files) {
  const sizes = {};
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(folder, file));
    const brotli = zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                            [zlib.constants.BROTLI_PARAM_LGWIN]: 24}});
    sizes[file] = {raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length, brotli: brotli.length};
  }
  return sizes;
}

async function main() {
  const web = path.resolve(buildDir, 'web');
  const bare = path.resolve(buildDir, 'bench-web');
  const pages = {
    Numbrook: sizesOf(web, ['numbrook.wasm', 'numbrook.js', 'qtloader.js', 'numbrook.html']),
    'bare Qt window': sizesOf(bare, ['bare_window.wasm', 'bare_window.js', 'qtloader.js', 'bare_window.html']),
  };
  const server = await serveFolder(path.resolve(buildDir));
  const base = `http://127.0.0.1:${server.address().port}`;
  const {page, close} = await openBrowser('en-US');
  await watchFrames(page);

  // Terms accepted once, so that each run opens on the main window.
  await page.goto(`${base}/web/numbrook.html`);
  await ready(page);
  for (const key of ['Tab', 'Space', 'Tab', 'Space'])
    await page.keyboard.press(key);
  await settled(page);

  const numbrook = [];
  const floor = [];
  for (let i = 0; i < runs; i++) {
    numbrook.push(await firstFrame(page, `${base}/web/numbrook.html`));
    floor.push(await firstFrame(page, `${base}/bench-web/bare_window.html`));
  }
  // The first visits kept the page: the same start with the network cut.
  await page.waitForFunction(async () => (await caches.keys()).length > 0, {timeout: 60000});
  await page.setOfflineMode(true);
  const offline = [];
  for (let i = 0; i < runs; i++)
    offline.push(await firstFrame(page, `${base}/web/numbrook.html`));
  await page.setOfflineMode(false);

  // Key to face: the drill opened, then Enter after each typed answer.
  await page.goto(`${base}/web/numbrook.html`);
  await ready(page);
  await clickMenu(page, 1); // Start
  await page.keyboard.press('Enter'); // the first problem
  await settled(page);
  const keyToFace = [];
  for (let i = 1; i <= runs; i++) {
    await page.keyboard.type(String(i % 13));
    await page.evaluate(() => { window.numbrookDraws = []; });
    await page.keyboard.press('Enter');
    await settled(page);
    keyToFace.push(await page.evaluate(() => window.numbrookDraws.find((d) => d.drawn >= window.numbrookKey).shown - window.numbrookKey));
    await page.keyboard.press('Enter'); // the next problem
    await settled(page);
  }
  await close();
  server.close();

  const mb = (n) => (n < 1e5 ? `${(n / 1e3).toFixed(1)} kB` : `${(n / 1e6).toFixed(2)} MB (${(n / 2 ** 20).toFixed(2)} MiB)`);
  const line = (size) => `${mb(size.raw)}, ${mb(size.gzip)} with gzip -9, ${mb(size.brotli)} with brotli`;
  for (const [name, sizes] of Object.entries(pages)) {
    for (const [file, size] of Object.entries(sizes))
      console.log(`${name}: ${file}: ${line(size)}`);
    const total = (kind) => Object.values(sizes).reduce((sum, size) => sum + size[kind], 0);
    console.log(`${name}: the four together: ${line({raw: total('raw'), gzip: total('gzip'), brotli: total('brotli')})}`);
  }
  console.log(`navigation to the painted main window (median of ${runs}): Numbrook ${median(numbrook).toFixed(0)} ms, ` +
              `bare Qt window ${median(floor).toFixed(0)} ms, ratio ${(median(numbrook) / median(floor)).toFixed(3)}`);
  console.log(`navigation to the painted main window with the network cut (median of ${runs}): ${median(offline).toFixed(0)} ms`);
  console.log(`Enter to the painted face (median of ${runs}): ${median(keyToFace).toFixed(1)} ms`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
