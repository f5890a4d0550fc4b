// Times Numbrook's page in Debian's Chromium, headless, on this machine:
//   node bench/web/startup.mjs BUILD_WASM_DIR [RUNS]
// - from navigation to the first frame that shows the main window, for
//   Numbrook (terms accepted) and for a bare Qt window built the same way;
// - from a key (Enter in the product's box) to the frame with the face;
// - the same start with the network cut, once the first visit has kept the
//   page for use without it;
// - the sizes of the .wasm and .js files, raw and gzip-compressed.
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

async function main() {
  const web = path.resolve(buildDir, 'web');
  const bare = path.resolve(buildDir, 'bench-web');
  const sizes = {};
  for (const file of ['numbrook.wasm', 'numbrook.js']) {
    const bytes = fs.readFileSync(path.join(web, file));
    sizes[file] = {raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length};
  }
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

  const mb = (n) => (n / 1e6).toFixed(2);
  for (const [file, size] of Object.entries(sizes))
    console.log(`${file}: ${mb(size.raw)} MB, ${mb(size.gzip)} MB with gzip -9`);
  console.log(`together with gzip -9: ${mb(Object.values(sizes).reduce((s, v) => s + v.gzip, 0))} MB`);
  console.log(`navigation to the painted main window (median of ${runs}): Numbrook ${median(numbrook).toFixed(0)} ms, ` +
              `bare Qt window ${median(floor).toFixed(0)} ms, ratio ${(median(numbrook) / median(floor)).toFixed(3)}`);
  console.log(`navigation to the painted main window with the network cut (median of ${runs}): ${median(offline).toFixed(0)} ms`);
  console.log(`Enter to the painted face (median of ${runs}): ${median(keyToFace).toFixed(1)} ms`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
