// Every control within reach wherever the page is shown: on phones upright
// and turned, under 200 % and 400 % browser zoom, and in a window narrower
// than any phone. A screen reader's move to a control brings the program's
// picture of it into sight, drawn by the program: nothing inside Qt's
// windows scrolls, so its mirror of the controls never shows in their
// place. The keyboard's focus is followed too; a phone shows the drill
// across its width at first, and pinch-zooms.
import {openBrowser, ready, settled} from './browser.mjs';
import {commit, controlCentre, devices, enterKey, pinchOut, tap, turnOnMirror} from './devices.mjs';

const android = devices.find((d) => d.name === 'Android tablet');
const phone = {userAgent: android.userAgent.replace('SM-X210', 'Pixel 8') + ' Mobile', platform: android.platform};

// A phone is touch and mobile; browser zoom divides the CSS pixels of a
// 1280 x 800 laptop's window, and multiplies its device pixels.
export const screens = [
  {name: 'a phone 360 x 740', width: 360, height: 740, ratio: 3, phone: true},
  {name: 'a phone 390 x 844', width: 390, height: 844, ratio: 3, phone: true},
  {name: 'a phone 740 x 360, turned', width: 740, height: 360, ratio: 3, phone: true},
  {name: 'a phone 844 x 390, turned', width: 844, height: 390, ratio: 3, phone: true},
  {name: '200 % zoom', width: 640, height: 400, ratio: 2},
  {name: '400 % zoom', width: 320, height: 200, ratio: 4},
  {name: 'a window 280 pixels wide', width: 280, height: 420, ratio: 1},
];

// Each window's controls, by design name, that a reader can move to.
const terms = ['Label1', 'Text1', 'Option1', 'Option2', 'Command1', 'Command2'];
const drill = ['Label8', 'Option13', 'Option14', 'Option15', 'Option16', 'Label3', 'Label1', 'Label2', 'txtDiff',
               'cmdNext', 'cmdCheck', 'cmdStartOver', 'Command1', 'Command2', 'Label19'];
const generalHelp = ['Label1', 'lblLink', 'Label9'];
const about = ['lblTitle', 'lblLink', 'lblDisclaimer', 'cmdOK', 'cmdSysInfo'];

// Moves a screen reader's focus to the control's element (a reader's
// browse cursor asks the browser to scroll a text into view, centred where
// it is out of sight), then says
// what is wrong: the element out of sight, not over the program's picture,
// or a part of Qt's windows scrolled. Null where nothing is.
function readerMovesTo(page, name) {
  return page.evaluate(async (name) => {
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    const element = [...qtRoot.querySelectorAll('[id]')]
      .filter((e) => e.id.endsWith(`.${name}`) && e.getAttribute('aria-hidden') !== 'true')
      .filter((e) => e.getBoundingClientRect().width > 0).pop();
    if (!element)
      return `${name}: no element`;
    if (element.tabIndex >= 0 || /^(BUTTON|INPUT|A|TEXTAREA)$/.test(element.tagName))
      element.focus();
    else
      element.scrollIntoView({block: 'center', inline: 'center'});
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(r))));
    // In sight: as much of it as the part in sight can hold, all but a
    // sliver.
    const r = element.getBoundingClientRect();
    const view = window.visualViewport;
    const across = Math.min(r.right, view.offsetLeft + view.width) - Math.max(r.left, view.offsetLeft);
    const down = Math.min(r.bottom, view.offsetTop + view.height) - Math.max(r.top, view.offsetTop);
    if (across < 0.9 * Math.min(r.width, view.width) || down < 0.9 * Math.min(r.height, view.height))
      return `${name}: out of sight at ${Math.round(r.x)},${Math.round(r.y)}`;
    const x = r.x + r.width / 2;
    const y = r.y + r.height / 2;
    const canvases = [...qtRoot.querySelectorAll('canvas')].map((c) => c.getBoundingClientRect());
    if (!canvases.some((c) => x >= c.left && x <= c.right && y >= c.top && y <= c.bottom))
      return `${name}: not over the program's picture`;
    const scrolled = [...qtRoot.querySelectorAll('div')].filter((e) => e.scrollLeft !== 0 || e.scrollTop !== 0);
    if (scrolled.length)
      return `${name}: Qt's ${scrolled[0].className || scrolled[0].tagName} scrolled`;
    return null;
  }, name);
}

async function readerReaches(page, names) {
  const faults = [];
  for (const name of names) {
    const fault = await readerMovesTo(page, name);
    if (fault)
      faults.push(fault);
  }
  return faults;
}

// What keeps a phone's page from fitting its screen as it stands: a
// sideways scroll, the page shrunk below scale 1, a control of the windows
// on show reaching past the width. Empty where it fits.
function fitsTheWidth(page, where) {
  return page.evaluate((where, touch) => {
    const faults = [];
    const width = window.innerWidth;
    if (document.documentElement.scrollWidth > width)
      faults.push(`${where}: the page scrolls sideways, ${document.documentElement.scrollWidth} wide in ${width}`);
    if (Math.abs(window.visualViewport.scale - 1) > 0.01)
      faults.push(`${where}: shown at scale ${window.visualViewport.scale}`);
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    for (const element of qtRoot.querySelectorAll('[id]')) {
      if (element.closest('[aria-hidden="true"]'))
        continue;
      const r = element.getBoundingClientRect();
      if (r.width === 0 || r.height === 0 || !/\.(cmd|Command|Option|txt|Text|lbl|Label|Frame|mnu|Picture)/.test(element.id))
        continue;
      const name = element.id.split('.').pop();
      if (r.left < -1 || r.right > width + 1)
        faults.push(`${where}: ${name} at ${Math.round(r.left)}..${Math.round(r.right)} in a width of ${width}`);
    }
    return faults;
  }, where);
}

// Whether the control stands in sight as the page is, without a pan.
async function inSight(page, name) {
  const at = await controlCentre(page, name, false);
  return !!at && at.inSight;
}

async function open(url, screen, language = 'en-US') {
  const {page, close} = await openBrowser(language);
  const cdp = await page.createCDPSession();
  // As the window in front, whose elements hear of their focus.
  await cdp.send('Emulation.setFocusEmulationEnabled', {enabled: true});
  if (screen.phone) {
    await cdp.send('Emulation.setUserAgentOverride', phone);
    await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  }
  await page.setViewport({width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio,
                          isMobile: !!screen.phone, hasTouch: !!screen.phone});
  await page.goto(url);
  await ready(page);
  await turnOnMirror(page);
  return {page, cdp, close};
}

// Two fingers spread over the terms window of a page opened afresh: the
// page zooms in over the program's picture, and lets a browser zoom as far as
// it goes.
async function pinchZooms(url, screen, check) {
  const {page, cdp, close} = await open(url, screen);
  const zoom = () => page.evaluate(() => window.visualViewport.scale);
  const before = await zoom();
  const at = await controlCentre(page, 'Text1', false);
  await pinchOut(cdp, at.x, at.y);
  await settled(page);
  const after = await zoom();
  const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
  check(`${screen.name}: two fingers zoom the page in over the program's picture`,
        after > before * 1.3 && !/user-scalable=(0|no)|maximum-scale/.test(viewport),
        `scale ${before} to ${after}, viewport ${viewport}`);
  await close();
}

// Right to left, the page grows to the left: on a phone the terms window
// is first shown whole across, and nothing widens the page beyond it. The
// main window then grows to the welcome screen's width, and its menu's items,
// which stand at the bar's right end, are where the screen reader's view
// has them: a tap there on "Start" opens the drill.
async function rightToLeftOnAPhone(url, check) {
  const screen = screens.find((s) => s.phone);
  const {page, close} = await open(url, screen, 'ar');
  const fits = await page.evaluate(() => {
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    const frame = qtRoot.querySelector('.qt-window').getBoundingClientRect();
    const view = window.visualViewport;
    return {wide: document.documentElement.scrollWidth, layout: window.innerWidth, left: frame.left - view.offsetLeft,
            right: view.offsetLeft + view.width - frame.right};
  });
  check(`${screen.name} in Arabic: the terms window is first shown whole across, and the page no wider`,
        fits.wide === fits.layout && fits.left >= -1 && fits.right >= -1, JSON.stringify(fits));
  await tap(page, 'Option1');
  await tap(page, 'Command1');
  await settled(page);
  await tap(page, 'mnuStart');
  await settled(page);
  check(`${screen.name} in Arabic: a tap on "Start" where the screen reader's view has it opens the drill`,
        await controlCentre(page, 'cmdCheck', false) !== null);
  await close();
}

export async function withinReach(url, check, save) {
  for (const screen of screens) {
    const {page, cdp, close} = await open(url, screen);
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    const fitting = [];
    const fits = async (where) => {
      if (screen.phone)
        fitting.push(...await fitsTheWidth(page, where));
    };
    await fits('the terms');
    const faults = await readerReaches(page, terms);
    await tap(page, 'Option1');
    await tap(page, 'Command1');
    await settled(page);
    await tap(page, 'mnuStart');
    await settled(page);
    await fits('the drill');

    if (screen.phone && screen.height > screen.width) {
      const across = [];
      for (const name of ['Label1', 'Label2', 'txtDiff', 'cmdNext', 'cmdCheck'])
        across.push([name, await inSight(page, name)]);
      const cut = across.filter(([, shown]) => !shown).map(([name]) => name);
      check(`${screen.name}: the drill first shows its problem, box and buttons across the width`, cut.length === 0,
            `out of sight: ${cut.join(', ')}`);
      save(`reach-${screen.width}x${screen.height}.png`, await settled(page));
    }

    // Test mode, by taps; then the keyboard's focus moved by the program:
    // into the box by "Next Problem", onto "Next Problem" by a check.
    await tap(page, 'Command1');
    await settled(page);
    await tap(page, 'cmdNext');
    await settled(page);
    const boxShown = await inSight(page, 'txtDiff');
    await commit(cdp, '1');
    await enterKey(cdp);
    await settled(page);
    const nextShown = await inSight(page, 'cmdNext');
    check(`${screen.name}: the keyboard's focus is brought into sight, in the box and on "Next Problem"`,
          boxShown && nextShown, `box ${boxShown}, Next Problem ${nextShown}`);
    await fits('the drill in test mode');
    faults.push(...await readerReaches(page, drill));
    if (!screen.phone)
      save(`reach-${screen.name.replace(/\W+/g, '-')}.png`, await settled(page));

    await tap(page, 'mnuExit');
    await settled(page);
    await tap(page, 'mnuHelp');
    await settled(page);
    await fits('the general help');
    faults.push(...await readerReaches(page, generalHelp));
    await tap(page, 'mnuExit');
    await settled(page);
    await tap(page, 'mnuAbourt');
    await settled(page);
    await fits('the About box');
    faults.push(...await readerReaches(page, about));
    await tap(page, 'cmdOK');
    if (screen.phone)
      check(`${screen.name}: nothing scrolls sideways, the scale is 1, and every control of every window lies ` +
            'within the width', fitting.length === 0, fitting.join('; '));
    check(`${screen.name}: every control of the terms, the drill in test mode, the help and the About box ` +
          'comes into sight over the program\'s picture as a screen reader moves to it', faults.length === 0,
          faults.join('; '));
    check(`${screen.name}: no script error`, errors.length === 0, errors.join('; '));
    await close();
    if (screen.phone)
      await pinchZooms(url, screen, check);
  }
  await rightToLeftOnAPhone(url, check);
}
