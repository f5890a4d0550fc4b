// Debian's Chromium, headless, driven through puppeteer-core: one profile
// per session, and what the page asks of the browser observed from inside
// it (each sound started through Web Audio). Qt draws the program's windows
// into 2D canvases, so no graphics driver or WebGL is needed.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {decodePng, menuItems} from './screen.mjs';

export const viewport = {width: 1280, height: 800};

// lacking: what the browser should lack: 'storage' (a private window that
// refuses it), 'webassembly', 'bigint' (as browsers before 2020), or
// 'webgl' (turned off, as on a machine whose graphics are blocklisted).
// extraArgs: more of Chromium's switches.
export async function openBrowser(language, lacking = null, extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrook-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.NUMBROOK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    defaultViewport: viewport,
    // Chromium's sandbox does not start for root, as in CI; a user's run keeps it.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
           ...(lacking === 'webgl' ? ['--disable-webgl', '--disable-3d-apis'] : []),
           `--lang=${language}`, `--accept-lang=${language}`, `--window-size=${viewport.width},${viewport.height}`,
           '--force-device-scale-factor=1', '--autoplay-policy=no-user-gesture-required', ...extraArgs],
    env: {...process.env, LANGUAGE: language},
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  await page.evaluateOnNewDocument((lacking) => {
    window.numbrookSounds = 0;
    // A buffer's sound has a start of its own; a tone's is its base's.
    for (const kind of [AudioScheduledSourceNode, AudioBufferSourceNode]) {
      const start = kind.prototype.start;
      kind.prototype.start = function (...when) {
        window.numbrookSounds++;
        return start.apply(this, when);
      };
    }
    if (lacking === 'storage')
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('Storage is turned off', 'SecurityError'); },
      });
    if (lacking === 'webassembly')
      delete window.WebAssembly;
    if (lacking === 'bigint') {
      delete window.BigInt;
      delete window.BigInt64Array;
    }
  }, lacking);
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser, page, close};
}

// Serves a folder on 127.0.0.1, at a free port, with the types a page's
// files need; resolves to the listening server.
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};
export function serveFolder(root) {
  const server = http.createServer((request, response) => {
    const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The page once Qt shows its screen with a window on it and the picture has
// stopped changing, as a decoded screenshot. Qt keeps its windows in a
// shadow tree of its own.
export async function ready(page, timeout = 60000) {
  await page.waitForFunction(() => {
    const screen = document.getElementById('screen');
    const qtRoot = document.getElementById('qt-shadow-container')?.shadowRoot;
    return screen && getComputedStyle(screen).visibility === 'visible' && qtRoot?.querySelector('canvas');
  }, {timeout});
  return settled(page);
}

export async function settled(page, timeout = 15000) {
  const until = Date.now() + timeout;
  let last = await page.screenshot();
  for (;;) {
    await new Promise((r) => setTimeout(r, 250));
    const shot = await page.screenshot();
    if (shot.equals(last) || Date.now() > until)
      return {png: shot, image: decodePng(shot)};
    last = shot;
  }
}

// The main window's menu bar, below the title bar the page draws for it. Its
// menus are clicked as a child clicks them: Help, Start, About and Exit, in
// the language's reading order.
export const menuBand = [28, 46];
export async function clickMenu(page, index, rightToLeft = false) {
  const {image} = await settled(page);
  const items = menuItems(image, ...menuBand);
  const x = rightToLeft ? items[items.length - 1 - index] : items[index];
  await page.mouse.click(x, (menuBand[0] + menuBand[1]) / 2);
  return settled(page);
}

// Keys by name; "Shift+Tab" holds Shift around Tab.
export async function press(page, ...keys) {
  for (const key of keys) {
    const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
    if (modifier)
      await page.keyboard.down(modifier);
    await page.keyboard.press(name);
    if (modifier)
      await page.keyboard.up(modifier);
  }
}
