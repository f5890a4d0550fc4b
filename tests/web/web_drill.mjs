// Numbrook's page in a real browser, worked by keyboard as a child would:
//   node web_drill.mjs PAGE_URL DATA_DIR SCREENSHOT_DIR
// The terms accepted and kept over a reload (and asked again where storage
// is refused; declined, the run ends), a test round by digits and Enter with its faces read from the
// screen and its beeps counted, the link opening in a new tab, the end of
// the run, a failure's message box and the end after it, the
// right-to-left layout under Arabic, the page in German and Chinese, a round
// with WebGL turned off, what accessibility checkers find (checkers.mjs),
// every control within reach on phones and under browser zoom (reach.mjs),
// high contrast (contrast.mjs), a plain message in the browser's language
// where it lacks WebAssembly or is too old, and the page served by nginx and
// Apache with its precompressed copies, online and offline. Prints a line
// per check.
import fs from 'node:fs';
import path from 'node:path';
import {clickMenu, menuBand, openBrowser, press, ready, settled} from './browser.mjs';
import {difference, findPicture, inkCentre, readBmp} from './screen.mjs';
import {windowsComeAndGo} from './mirror.mjs';
import {withinReach} from './reach.mjs';
import {highContrast} from './contrast.mjs';
import {offline, roundAnswers, screenReaderRound, touchRounds} from './school.mjs';
import {checkersPass, lighthouseFirstView, lighthouseScores} from './checkers.mjs';
import {checkEncodings, readmeGivesTheLines, serveWithApache, serveWithNginx} from './servers.mjs';

const [url, dataDir, shots, webDir] = process.argv.slice(2);
fs.mkdirSync(shots, {recursive: true});
const happy = readBmp(path.join(dataDir, 'gsmile.bmp'));
const sad = readBmp(path.join(dataDir, 'bsmile.bmp'));

let failures = 0;
function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${!ok && detail ? `: ${detail}` : ''}`);
  if (!ok)
    failures++;
}
const save = (name, shot) => fs.writeFileSync(path.join(shots, name), shot.png);

// One key whose character is not on a US keyboard, as another layout sends it.
async function typeKey(page, character) {
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key: character, text: character, unmodifiedText: character});
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: character});
  await cdp.detach();
}

// Digits from the numeric keypad, with Num Lock on, as a keypad sends them.
async function typeOnKeypad(page, digits) {
  const cdp = await page.createCDPSession();
  for (const digit of digits) {
    const key = {key: digit, code: `Numpad${digit}`, location: 3, isKeypad: true, windowsVirtualKeyCode: 96 + Number(digit)};
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', ...key, text: digit, unmodifiedText: digit});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...key});
  }
  await cdp.detach();
}

// The faces on show, top row first, as "R" (happy) and "W" (sad): the strip
// of a test round, then the big face of the last check, which stands right
// of the strip (left of it under a right-to-left language).
function facesOnShow(image, rightToLeft = false) {
  const faces = [...findPicture(image, happy).map((p) => ({...p, face: 'R'})),
                 ...findPicture(image, sad).map((p) => ({...p, face: 'W'}))];
  if (faces.length === 0)
    return {strip: '', last: ''};
  const outer = rightToLeft ? Math.min(...faces.map((f) => f.x)) : Math.max(...faces.map((f) => f.x));
  const last = faces.find((f) => f.x === outer);
  const strip = faces.filter((f) => f !== last)
    .sort((a, b) => a.y - b.y || (rightToLeft ? b.x - a.x : a.x - b.x));
  return {strip: strip.map((f) => f.face).join(''), last: last.face};
}

// Terms: Tab to "I accept", Space, Tab to "Next >", Space.
const acceptTerms = (page) => press(page, 'Tab', 'Space', 'Tab', 'Space');

const openDrill = (page, rightToLeft = false) => clickMenu(page, 1, rightToLeft);

async function termsKeptOverReload() {
  const {page, close} = await openBrowser('en-US');
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  const terms = await ready(page);
  save('terms.png', terms);
  await acceptTerms(page);
  const welcome = await settled(page);
  save('welcome.png', welcome);
  check('accepting the terms brings the welcome screen', difference(terms.image, welcome.image) > 0.05);
  const stored = await page.evaluate(() => localStorage.getItem('numbrook/user-data'));
  check('the acceptance is in the browser\'s storage', /agree\.dat/.test(stored || ''), String(stored));

  await page.reload();
  const again = await ready(page);
  save('after-reload.png', again);
  check('after a reload the welcome screen comes without the terms',
        difference(again.image, welcome.image) < 0.01, `${(difference(again.image, welcome.image) * 100).toFixed(1)} % differ`);

  await roundByKeyboard(page);
  await linkOpensInANewTab(page);
  await page.reload();
  await ready(page);
  await clickMenu(page, 3); // Exit
  await page.waitForFunction(() => /has ended/.test(document.body.innerText), {timeout: 10000})
    .then(() => check('Exit leaves a page that says the program has ended', true),
          () => check('Exit leaves a page that says the program has ended', false));
  check('no script error on the page', errors.length === 0, errors.join('; '));
  await close();
}

// A test round at a practised child's pace: each key as soon as the last is
// sent, two answers wrong, one typed in Arabic-Indic digits and the last
// three on the numeric keypad.
async function roundByKeyboard(page) {
  save('drill.png', await openDrill(page));
  // Shift+Tab twice from the product's box reaches "Test Me"; Tab twice
  // brings the focus back, and Enter there brings the first problem.
  await press(page, 'Shift+Tab', 'Shift+Tab', 'Space', 'Tab', 'Tab', 'Enter');
  const wrong = new Set([3, 7]);
  const sounds = await page.evaluate(() => window.numbrookSounds);
  for (let multiplier = 1; multiplier <= 12; multiplier++) {
    // Table 1, in order: the product is the multiplier.
    const answer = wrong.has(multiplier) ? multiplier + 1 : multiplier;
    if (multiplier === 5)
      await typeKey(page, '\u0665'); // five in Arabic-Indic digits, as an Arabic keyboard types it
    else if (multiplier >= 10)
      await typeOnKeypad(page, String(answer));
    else
      await page.keyboard.type(String(answer));
    await press(page, 'Enter');
    if (multiplier < 12)
      await press(page, 'Enter');
  }
  const round = await settled(page);
  save('round.png', round);
  const faces = facesOnShow(round.image);
  check('the strip shows the round: wrong at 3 and 7', faces.strip === 'RRWRRRWRRRRR', `strip ${faces.strip}`);
  check('the big face shows the last check', faces.last === 'R', `last ${faces.last}`);
  const beeps = (await page.evaluate(() => window.numbrookSounds)) - sounds;
  check('each wrong answer beeps through Web Audio', beeps === 2, `${beeps} sounds`);
}

async function linkOpensInANewTab(page) {
  // In the About box (the third menu) Tab goes to "System Info...", then the link.
  await page.reload();
  await ready(page);
  await clickMenu(page, 2);
  const opened = page.browser().waitForTarget((t) => /corvanel/.test(t.url()), {timeout: 10000});
  await press(page, 'Tab', 'Tab', 'Enter');
  const tab = await opened.catch(() => null);
  check('the About box\'s link opens in a new tab', tab !== null);
  if (tab)
    await (await tab.page())?.close();
  await page.bringToFront();
}

// "I do not accept terms", then "Next >": the run ends with the plain page.
async function decliningEndsTheRun() {
  const {page, close} = await openBrowser('en-US');
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  await ready(page);
  await press(page, 'Tab', 'ArrowDown', 'Tab', 'Space');
  const ended = await page.waitForFunction(() => /has ended/.test(document.body.innerText), {timeout: 10000})
    .then(() => true, () => false);
  check('declining the terms leaves the page that says the program has ended', ended);
  check('no script error on declining', errors.length === 0, errors.join('; '));
  await close();
}

async function storageRefused() {
  const {page, close} = await openBrowser('en-US', 'storage');
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  const terms = await ready(page);
  await acceptTerms(page);
  const welcome = await settled(page);
  check('without storage the terms can still be accepted', difference(terms.image, welcome.image) > 0.05);
  await page.reload();
  const again = await ready(page);
  check('without storage the terms are asked again on the next visit', difference(again.image, terms.image) < 0.01);
  check('no script error without storage', errors.length === 0, errors.join('; '));
  await close();
}

// The acceptance kept in the browser's storage, damaged there (an empty
// file): the program meets it at its start, before any window, as the
// desktop meets an empty agreement file. Its message box names the file and
// is said in the live region; the page waits for it to be read, and its OK
// ends the run with the end page, which repeats the message.
async function damagedStorageFailsPlainly() {
  const {page, close} = await openBrowser('en-US');
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.evaluateOnNewDocument(() => localStorage.setItem('numbrook/user-data', JSON.stringify({'agree.dat': ''})));
  await page.goto(url);
  const shown = await ready(page);
  save('failure.png', shown);
  const failure = /Cannot read the file "[^"]*\/numbrook\/agree\.dat[^"]*": reading past the end of the file\./;
  const said = await page.waitForFunction((pattern) => [...document.getElementById('speech').childNodes]
    .some((n) => new RegExp(pattern).test(n.textContent)), {timeout: 10000}, failure.source).then(() => true, () => false);
  check('a damaged acceptance in the browser\'s storage shows a message box naming the file, said in the live region',
        said, (await page.evaluate(() => document.getElementById('speech').innerText)).slice(0, 300));
  check('the page stays until the message is read', !/has ended/.test(await page.evaluate(() => document.body.innerText)));
  await press(page, 'Enter');
  const text = await page.waitForFunction(() => /has ended/.test(document.body.innerText) && document.body.innerText,
                                          {timeout: 10000}).then((h) => h.jsonValue(), () => '');
  check('its OK ends the run with the end page, which repeats the message', failure.test(text), text.slice(0, 300));
  check('no script error on a failure', errors.length === 0, errors.join('; '));
  await close();
}

// Chromium with WebGL and every 3D interface turned off, as a school machine
// whose graphics are blocklisted: the page runs as anywhere else.
async function withoutWebGL() {
  const {page, close} = await openBrowser('en-US', 'webgl');
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  await ready(page);
  check('Chromium with WebGL turned off has no WebGL',
        await page.evaluate(() => !document.createElement('canvas').getContext('webgl')));
  await roundFromTheStart(page, 'with WebGL turned off');
  check('no script error with WebGL turned off', errors.length === 0, errors.join('; '));
  await close();
}

// The page's own words come in the browser's language, and the page says
// which it is, before the program has loaded.
async function plainMessageWhere(lacking, words, language = 'en-US', rightToLeft = false) {
  const {page, close} = await openBrowser(language, lacking);
  await page.goto(url);
  const text = await page.waitForFunction((words) => document.body.innerText.includes(words) && document.body.innerText,
                                          {timeout: 20000}, words).then((h) => h.jsonValue(), () => '');
  const {lang, dir} = await page.evaluate(() => ({lang: document.documentElement.lang, dir: document.documentElement.dir}));
  check(`a browser without ${lacking} shows a plain message under ${language}, in its language`,
        text.includes(words) && lang === (language.startsWith('en') ? 'en' : language) &&
          dir === (rightToLeft ? 'rtl' : 'ltr'),
        `${text.slice(0, 200)} lang="${lang}" dir="${dir}"`);
  await close();
}

// The main menu's first two items in each language tried here.
const menuWords = {de: ['Hilfe', 'Start'], ar: ['مساعدة', 'ابدأ'], 'zh-CN': ['帮助', '开始']};

async function inLanguage(language, rightToLeft) {
  const {page, close} = await openBrowser(language);
  await page.goto(url);
  save(`terms-${language}.png`, await ready(page));
  const {lang, dir} = await page.evaluate(() => ({lang: document.documentElement.lang, dir: document.documentElement.dir}));
  check(`under ${language} the page says it is in ${language}, read ${rightToLeft ? 'right to left' : 'left to right'}`,
        lang === language && dir === (rightToLeft ? 'rtl' : 'ltr'), `lang="${lang}" dir="${dir}"`);
  await acceptTerms(page);
  await settled(page);
  // Alt, then the second menu ("Start") and Enter, as on the desktop: each
  // item is heard as it is reached, without the screen reader's view turned
  // on, and the drill opens with the focus in the product's box, whose
  // problem is heard.
  const said = () => page.evaluate(() => [...document.getElementById('speech').childNodes].map((n) => n.textContent));
  const before = (await said()).length;
  await press(page, 'Alt', rightToLeft ? 'ArrowLeft' : 'ArrowRight');
  await settled(page);
  const items = (await said()).slice(before);
  check(`under ${language} Alt and the arrow say the menu items as they are reached`,
        items.join(' / ') === menuWords[language].join(' / '), items.join(' / '));
  await press(page, 'Enter');
  await settled(page);
  const heard = (await said()).slice(before + items.length);
  check(`under ${language} Alt opens the menus: Start by the keyboard opens the drill`,
        heard.some((t) => /\d\s*$/.test(t)), heard.join(' / '));
  const drill = await openDrill(page, rightToLeft);
  save(`drill-${language}.png`, drill);
  const menu = inkCentre(drill.image, ...menuBand);
  check(`the menu bar under ${language} stands on the ${rightToLeft ? 'right' : 'left'}`,
        rightToLeft ? menu > 0.5 : menu < 0.5, `ink centre at ${menu.toFixed(2)} of the width`);
  await close();
}

// A number in the digits of Latin script or of Arabic script (٠ to ٩), as
// a pattern.
const number = (n) => `(?:${n}|${String(n).replace(/[0-9]/g, (d) => String.fromCharCode(0x660 + Number(d)))})`;
const isolated = (pattern) => `[\u2066-\u2069\u200e\u200f]*${pattern}[\u2066-\u2069\u200e\u200f]*`;
// What the reader says in the drill: the problem and each check's result, each
// on its own, after the name of the control the focus lands on.
const screenReaderWords = {
  en: {
    enable: 'Read Numbrook with a screen reader', accept: 'I accept terms of the  License.', help: 'Help', start: 'Start',
    checkAnswer: 'Check Answer', nextProblem: 'Next Problem', random: 'Random', product: 'Product',
    mode: /Test mode/, problem: /^1 times \d+$/, result: /^(Right|Wrong): /, faces: ['Right', 'Wrong'],
    problemOf: (n) => new RegExp(`^1 times ${n}$`),
    resultOf: (n) => new RegExp(`^(Right|Wrong): 1 times ${n} is ${n}\\.`),
    score: [[/^Right$/, /^10$/], [/^Wrong$/, /^2$/], [/^Total$/, /^12$/]],
    helpText: /^2\. Put the answer in the Product box\.$/, close: 'Exit', version: /^Version 2\.\d+\.\d+$/, ok: 'OK',
  },
  ar: {
    enable: 'قراءة Numbrook بقارئ الشاشة', accept: 'أوافق على شروط الترخيص.', help: 'مساعدة', start: 'ابدأ',
    nextItem: 'ArrowLeft',
    checkAnswer: 'تحقق من الإجابة', nextProblem: 'السؤال التالي', random: 'عشوائيًا', product: 'الناتج',
    mode: /وضع الاختبار/, problem: /^\S+ ضرب \S+$/, result: /^(صح|خطأ): /, faces: ['صح', 'خطأ'],
    problemOf: (n) => new RegExp(`^${isolated(number(1))} ضرب ${isolated(number(n))}$`),
    resultOf: (n) => new RegExp(`^(صح|خطأ): ${isolated(number(1))} ضرب ${isolated(number(n))} يساوي ${isolated(number(n))}`),
    score: [[/^صح$/, new RegExp(`^${isolated(number(10))}$`)], [/^خطأ$/, new RegExp(`^${isolated(number(2))}$`)]],
    helpText: /^2\. اكتب إجابتك في خانة «الناتج»\.$/, close: 'إغلاق', version: /^الإصدار \S+$/, ok: 'موافق',
  },
};

// A test round by digits and Enter, from the main window, for a page opened
// afresh: the terms accepted on the way where they are asked.
async function roundFromTheStart(page, where) {
  await acceptTerms(page).catch(() => null);
  await settled(page);
  await openDrill(page);
  await press(page, 'Shift+Tab', 'Shift+Tab', 'Space', 'Tab', 'Tab', 'Enter');
  for (let i = 0; i < 12; i++) {
    await page.keyboard.type(String(roundAnswers[i]));
    await press(page, 'Enter');
    if (i < 11)
      await press(page, 'Enter');
  }
  const faces = facesOnShow((await settled(page)).image);
  check(`a whole test round ${where}`, faces.strip === 'RRWRRRWRRRRR', `strip ${faces.strip}`);
}

try {
  await touchRounds(url, check, save, facesOnShow);
  await screenReaderRound(url, check, 'en', screenReaderWords.en);
  await screenReaderRound(url, check, 'ar', screenReaderWords.ar);
  await offline(webDir, check, roundFromTheStart);
  readmeGivesTheLines(check);
  for (const [name, serve] of [['nginx', serveWithNginx], ['Apache', serveWithApache]]) {
    const probe = await serve(webDir);
    await checkEncodings(probe.base, webDir, (what, ...rest) => check(`${name}: ${what}`, ...rest));
    if (name === 'nginx')
      await lighthouseFirstView(probe.base, check);
    await probe.close();
    await offline(webDir, check, roundFromTheStart, {serve, where: `served by ${name}`, encoding: 'br'});
  }
  await termsKeptOverReload();
  await decliningEndsTheRun();
  await storageRefused();
  await damagedStorageFailsPlainly();
  await withoutWebGL();
  await windowsComeAndGo(url, check);
  await withinReach(url, check, save);
  await highContrast(url, check, save);
  await checkersPass(url, check);
  await lighthouseScores(url, check);
  await plainMessageWhere('webassembly', 'it has no WebAssembly');
  await plainMessageWhere('bigint', 'it is too old');
  await plainMessageWhere('webassembly', 'Er kennt kein WebAssembly', 'de');
  await plainMessageWhere('bigint', 'إنه قديم جدًا', 'ar', true);
  await inLanguage('de', false);
  await inLanguage('ar', true);
  await inLanguage('zh-CN', false);
} catch (error) {
  console.log(`FAIL ${error.stack || error}`);
  failures++;
}
console.log(failures ? `${failures} checks failed` : 'all checks passed');
process.exit(failures ? 1 : 0);
