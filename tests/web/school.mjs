// Numbrook's page as a school's devices and children meet it: a whole test
// round by taps and an on-screen keyboard on each device; the same round as
// a screen reader hears it through the page's accessibility tree and live
// region; and the page kept for use without the network, then replaced by a
// newly published build.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import crypto from 'node:crypto';
import zlib from 'node:zlib';
import {openBrowser, ready, serveFolder, settled} from './browser.mjs';
import {commit, controlCentre, devices, emulate, enterKey, spoken, tap, turnOnMirror} from './devices.mjs';

// Table 1 in order: the product is the multiplier. Wrong at 3 and 7.
export const roundAnswers = Array.from({length: 12}, (_, i) => (i === 2 || i === 6 ? i + 2 : i + 1));

// The terms accepted by taps, then the drill opened from the main menu.
async function tapToTheDrill(page) {
  await tap(page, 'Option1');
  await tap(page, 'Command1');
  await settled(page);
  await tap(page, 'mnuStart');
  await settled(page);
}

export async function touchRounds(url, check, save, facesOnShow) {
  for (const device of devices) {
    const {page, close} = await openBrowser('en-US');
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    const cdp = await emulate(page, device);
    await page.goto(url);
    await ready(page);
    await turnOnMirror(page);
    await tapToTheDrill(page);
    await tap(page, 'Command1'); // Test Me
    await tap(page, 'cmdNext');
    const viewport = page.viewport();
    let keyboardKind = '';
    for (let i = 0; i < 12; i++) {
      await tap(page, 'txtDiff');
      keyboardKind = await page.evaluate(() => document.activeElement?.getAttribute('inputmode'));
      // The fifth answer in Arabic-Indic digits, as an Arabic keyboard commits it.
      await commit(cdp, i === 4 ? '\u0665' : String(roundAnswers[i]));
      if (i % 2 === 0)
        await tap(page, 'cmdCheck');
      else
        await enterKey(cdp); // the keyboard's own Enter
      if (i < 11)
        await tap(page, 'cmdNext');
    }
    const round = await settled(page);
    save(`round-${device.name.replace(/ /g, '-')}.png`, round);
    const faces = facesOnShow(round.image);
    check(`${device.name}: a test round by taps and an on-screen keyboard, wrong at 3 and 7`,
          faces.strip === 'RRWRRRWRRRRR', `strip ${faces.strip}`);
    check(`${device.name}: a tap in the product's box asks for a number pad`, keyboardKind === 'numeric', String(keyboardKind));

    // With the lower 40 % of the screen under an on-screen keyboard, the
    // problem, the box and both buttons stay above it.
    await page.setViewport({...viewport, height: Math.round(viewport.height * 0.6), hasTouch: true});
    await settled(page);
    await tap(page, 'txtDiff');
    const inSight = [];
    for (const name of ['Label1', 'Label2', 'txtDiff', 'cmdCheck', 'cmdNext'])
      inSight.push([name, await controlCentre(page, name, false)]);
    const hidden = inSight.filter(([, at]) => !at || at.top < 0 || at.bottom > viewport.height * 0.6).map(([n]) => n);
    save(`keyboard-${device.name.replace(/ /g, '-')}.png`, await settled(page));
    check(`${device.name}: with the on-screen keyboard up, the problem, the box and the buttons stay in sight`,
          hidden.length === 0, `hidden: ${hidden.join(', ')}`);

    // With the keyboard down again, the drill closed from its own menu, then
    // the About box and its link, by taps.
    await page.setViewport({...viewport, hasTouch: true});
    await settled(page);
    await tap(page, 'mnuExit');
    await settled(page);
    await tap(page, 'mnuAbourt');
    await settled(page);
    const opened = await newTab(page, () => tap(page, 'lblLink'));
    check(`${device.name}: a tap on the About box's link opens the maker's page`, opened);
    await tap(page, 'cmdOK');
    await settled(page);
    check(`${device.name}: no script error`, errors.length === 0, errors.join('; '));
    await close();
  }
}

// Whether what act does opens the maker's page in a new tab.
async function newTab(page, act) {
  const opened = page.browser().waitForTarget((t) => /corvanel/.test(t.url()), {timeout: 10000});
  await act();
  const tab = await opened.catch(() => null);
  if (tab)
    await (await tab.page())?.close();
  await page.bringToFront();
  return tab !== null;
}

// The accessibility tree as Chromium gives it to a screen reader: each
// node's role, name and value (a label's text is its value).
async function accessibilityTree(page) {
  const cdp = await page.createCDPSession();
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored)
    .map((n) => ({role: n.role?.value, name: n.name?.value || '', value: String(n.value?.value ?? '')}));
}

// Chromium gives names with runs of blanks made one.
const has = (tree, role, name) => tree.some((n) => n.role === role && n.name === name.replace(/\s+/g, ' '));
// A text on show, whole, as a name or as a label's value.
const shows = (tree, pattern) => tree.some((n) => pattern.test(n.name.trim()) || pattern.test(n.value.trim()));

// The faces on show as a screen reader meets them, by touch or by its
// review: images in the accessibility tree with their names, each the
// mirror's element of a face (found by the face's design name, which ends
// its id: "Picture1(0)" the big face, "Picture1(1)" on the strip), where
// the face is drawn, with room a finger can find.
async function faces(page) {
  const tree = await accessibilityTree(page);
  const images = tree.filter((n) => n.role === 'image' || n.role === 'img').map((n) => n.name);
  const elements = await page.evaluate(() => {
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    return [...qtRoot.querySelectorAll('[role="img"]')]
      .filter((e) => e.getAttribute('aria-hidden') !== 'true' && getComputedStyle(e).display !== 'none')
      .map((e) => {
        const r = e.getBoundingClientRect();
        return {index: Number(/Picture1\((\d+)\)$/.exec(e.id)?.[1] ?? -1), name: e.getAttribute('aria-label'),
                width: r.width, height: r.height};
      })
      .sort((a, b) => a.index - b.index);
  });
  const sorted = (names) => [...names].sort().join(' | ');
  return {
    big: elements.find((e) => e.index === 0)?.name,
    strip: elements.filter((e) => e.index > 0).map((e) => e.name),
    inTree: sorted(images) === sorted(elements.map((e) => e.name)),
    touchable: elements.length > 0 && elements.every((e) => e.width >= 24 && e.height >= 24),
  };
}

// The screen reader's own way to follow a link: the link element clicked.
function followLink(page) {
  return page.evaluate(() => {
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    const links = [...qtRoot.querySelectorAll('[role="link"]')].filter((e) => e.getAttribute('aria-hidden') !== 'true');
    links[links.length - 1].click();
  });
}

// A whole test round by keyboard, as a blind child works it, heard through
// the page's live region; and every control named in the tree.
export async function screenReaderRound(url, check, language, words) {
  const {page, close} = await openBrowser(language === 'en' ? 'en-US' : language, null, ['--force-renderer-accessibility']);
  await page.goto(url);
  await ready(page);
  const first = await accessibilityTree(page);
  const firstFocusable = first.find((n) => ['button', 'link', 'textbox', 'menuitem', 'radio'].includes(n.role));
  check(`${language}: the first thing a screen reader meets turns on its view, in the language`,
        firstFocusable?.role === 'button' && firstFocusable.name === words.enable, JSON.stringify(firstFocusable));
  await turnOnMirror(page);
  const terms = await accessibilityTree(page);
  check(`${language}: the terms' option buttons are named`, has(terms, 'radio', words.accept), '');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await settled(page);
  // The drill opened from the menu by Alt, the arrow and Enter, each item
  // heard as it is reached.
  const beforeMenu = (await spoken(page)).length;
  await page.keyboard.press('Alt');
  await page.keyboard.press(words.nextItem || 'ArrowRight');
  await settled(page);
  const items = (await spoken(page)).slice(beforeMenu);
  check(`${language}: the live region says the menu items as Alt and the arrow reach them`,
        items.join(' / ') === [words.help, words.start].join(' / '), items.join(' / '));
  await page.keyboard.press('Enter');
  await settled(page);
  const drill = await accessibilityTree(page);
  for (const [role, name] of [['menuitem', words.help], ['button', words.checkAnswer], ['button', words.nextProblem],
                              ['radio', words.random], ['textbox', words.product]])
    check(`${language}: the drill's ${role} "${name}" is in the accessibility tree`, has(drill, role, name),
          drill.filter((n) => n.role === role).map((n) => n.name).join(' | '));

  const before = (await spoken(page)).length;
  // Test Me, then the round at a practised pace: digits and Enter twice.
  await tap(page, 'Command1');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  const [right, wrong] = words.faces;
  const named = (answers) => answers.map((a, i) => (a === i + 1 ? right : wrong));
  for (let i = 0; i < 12; i++) {
    await page.keyboard.type(String(roundAnswers[i]));
    await page.keyboard.press('Enter');
    // At the round's first wrong answer and at its last, right, answer: the
    // big face and the strip so far, as images named for what they show.
    if (i === 2 || i === 11) {
      await settled(page);
      const shown = await faces(page);
      const big = i === 2 ? wrong : right;
      const strip = named(roundAnswers.slice(0, i + 1));
      check(`${language}: after answer ${i + 1} the big face (${big}) and the strip's ${i + 1} are images with their names`,
            shown.inTree && shown.big === big && shown.strip.join(' | ') === strip.join(' | '), JSON.stringify(shown));
      check(`${language}: after answer ${i + 1} each face's image lies where the face is drawn, big enough to touch`,
            shown.touchable, JSON.stringify(shown));
    }
    if (i < 11)
      await page.keyboard.press('Enter');
  }
  await settled(page);
  const heard = (await spoken(page)).slice(before);
  const problems = heard.filter((t) => words.problem.test(t));
  const results = heard.filter((t) => words.result.test(t));
  check(`${language}: the live region says the mode`, heard.some((t) => words.mode.test(t)), heard.join(' / '));
  check(`${language}: the live region says each of the twelve problems once, in order`,
        problems.length === 12 && problems.every((t, i) => words.problemOf(i + 1).test(t)), problems.join(' / '));
  check(`${language}: the live region says each of the twelve results once, in order`,
        results.length === 12 && results.every((t, i) => words.resultOf(i + 1).test(t)), results.join(' / '));

  // The score, as the tree holds it after the round: right 10, wrong 2.
  const scored = await accessibilityTree(page);
  const texts = (pattern) => scored.filter((n) => pattern.test(n.value) || pattern.test(n.name)).length;
  for (const [caption, count] of words.score)
    check(`${language}: the score's "${caption.source}" and its count ${count.source} are in the accessibility tree`,
          shows(scored, caption) && shows(scored, count), `${texts(caption)} captions, ${texts(count)} counts`);

  // The drill's help window: its texts, and only its own menu. Then the
  // help and the drill closed from their menus.
  await tap(page, 'mnuHelp');
  await settled(page);
  const help = await accessibilityTree(page);
  check(`${language}: the help window's texts are in the accessibility tree`, shows(help, words.helpText),
        help.filter((n) => n.role === 'textbox').map((n) => n.value).join(' | '));
  const menu = help.filter((n) => n.role === 'menuitem').map((n) => n.name);
  check(`${language}: the reader finds only the menu on show, the help window's own`,
        menu.length === 1 && menu[0] === words.close, menu.join(' | '));
  await tap(page, 'mnuExit');
  await settled(page);
  await tap(page, 'mnuExit');
  await settled(page);

  // The About box: its texts, its buttons and its link.
  await tap(page, 'mnuAbourt');
  await settled(page);
  const about = await accessibilityTree(page);
  check(`${language}: the About box's title, version, buttons and link are in the accessibility tree`,
        shows(about, /^Numbrook$/) && shows(about, words.version) && has(about, 'button', words.ok)
        && about.some((n) => n.role === 'link' && /corvanel\.example/.test(n.name)),
        about.filter((n) => ['textbox', 'button', 'link'].includes(n.role)).map((n) => `${n.role}:${n.name || n.value}`).join(' | '));
  check(`${language}: a screen reader follows the About box's link to the maker's page`,
        await newTab(page, () => followLink(page)));
  await close();
}

// The page's folder served by a plain server that knows nothing of the
// precompressed copies beside the files: each file as it is.
export async function servePlainly(root) {
  const server = await serveFolder(root);
  return {base: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r))};
}

// Serves a copy of the page's folder, which the test can publish anew, with
// serve (servePlainly, or a web server of servers.mjs).
async function servedCopy(webDir, serve) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrook-site-'));
  fs.cpSync(webDir, root, {recursive: true});
  return {root, server: await serve(root)};
}

// A file of the published page written anew, with its precompressed copies
// where the page has them, as the build writes them.
function publishFile(file, content) {
  fs.writeFileSync(file, content);
  if (fs.existsSync(`${file}.br`))
    fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(content));
  if (fs.existsSync(`${file}.gz`))
    fs.writeFileSync(`${file}.gz`, zlib.gzipSync(content));
}

// A new build published: the page changed, and the worker that names it.
function publishAgain(root) {
  const page = path.join(root, 'numbrook.html');
  const republished = Buffer.concat([fs.readFileSync(page), Buffer.from('<!-- published again -->\n')]);
  publishFile(page, republished);
  const digest = crypto.createHash('sha256').update(republished).digest('hex');
  const worker = path.join(root, 'service-worker.js');
  publishFile(worker, Buffer.from(fs.readFileSync(worker, 'utf8')
    .replace(/'numbrook\.html': '[0-9a-f]+'/, `'numbrook.html': '${digest}'`)
    .replace(/const cacheName = 'numbrook-[0-9a-f]+'/, "const cacheName = 'numbrook-republished'")));
}

// The page kept for use without the network and worked offline, then a new
// build published and taken, then a kept file damaged and fetched again;
// served by serve, named by where in each check.
// encoding: how the browser is to receive the module ('br' from a server
// that sends the precompressed copies; none from a plain one).
export async function offline(webDir, check, playRound, {serve = servePlainly, where = '', encoding} = {}) {
  check = ((plain) => (name, ...rest) => plain(where ? `${where}: ${name}` : name, ...rest))(check);
  const {root, server} = await servedCopy(webDir, serve);
  const url = `${server.base}numbrook.html`;
  const {page, close} = await openBrowser('en-US');
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  const received = [];
  page.on('response', (response) => {
    if (response.url().endsWith('/numbrook.wasm') && !response.fromServiceWorker())
      received.push(response.headers()['content-encoding']);
  });
  await page.goto(url);
  await ready(page);
  check(`the module travels ${encoding ? `as ${encoding}` : 'as it is'}`,
        received.length > 0 && received.every((e) => e === encoding), received.join(', '));
  const kept = await page.waitForFunction(async () => {
    const names = await caches.keys();
    return navigator.serviceWorker.controller && names.length === 1 && (await (await caches.open(names[0])).keys()).length >= 8;
  }, {timeout: 60000, polling: 500}).then(() => true, () => false);
  check('the first visit keeps the page for use without the network', kept);

  const cdp = await page.createCDPSession();
  const {installabilityErrors: installability} = await cdp.send('Page.getInstallabilityErrors');
  check('Chromium finds the page installable as an app', installability.length === 0, JSON.stringify(installability));

  await page.setOfflineMode(true);
  await page.reload();
  await ready(page);
  await playRound(page, where ? `offline, ${where}` : 'offline');
  await page.setOfflineMode(false);

  publishAgain(root);
  await page.reload();
  const fresh = await page.waitForFunction(
    () => new XMLSerializer().serializeToString(document).includes('published again'), {timeout: 60000}).then(() => true, () => false);
  await ready(page).catch(() => null);
  const names = await page.evaluate(() => caches.keys());
  check('the next visit after a new build is published runs the new build', fresh);
  check('the old build\'s kept files are removed', names.length === 1 && names[0] === 'numbrook-republished', names.join(', '));

  // A kept file damaged on the device: the page fetches it again.
  await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    await cache.put('numbrook.js', new Response('/* damaged */', {headers: {'Content-Type': 'text/javascript'}}));
  });
  await page.goto('about:blank');
  await page.goto(url);
  const recovered = await ready(page).then(() => true, () => false);
  check('a damaged kept file is fetched again, and the page starts', recovered);
  check('no script error while offline or updating', errors.length === 0, errors.join('; '));
  await close();
  await server.close();
  fs.rmSync(root, {recursive: true, force: true});
}
