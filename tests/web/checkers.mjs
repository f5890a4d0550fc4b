// Numbrook's page as accessibility checkers see it: axe-core at each window
// a child meets (the terms of a first run, the welcome screen, the drill in
// test mode, a help window and the About box), both as the page stands and
// with the screen reader's view turned on; each window's tap targets, of 24
// by 24 CSS pixels or with room around them (WCAG 2.5.8); and Lighthouse's
// accessibility score of the page.
import {createRequire} from 'node:module';
import {navigation, snapshot} from 'lighthouse';
import {clickMenu, openBrowser, press, ready, settled, viewport} from './browser.mjs';
import {turnOnMirror} from './devices.mjs';

const require = createRequire(import.meta.url);
const axeSource = require.resolve('axe-core/axe.min.js');

// The rules of WCAG 2.0, 2.1 and 2.2 at levels A and AA, and axe's best practice.
const axeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// axe-core's violations on the page as it stands: each rule broken, with
// the elements that break it.
export async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object')))
    await page.addScriptTag({path: axeSource});
  const violations = await page.evaluate(async (tags) => {
    const results = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}, resultTypes: ['violations']});
    return results.violations.map((v) => ({id: v.id, targets: v.nodes.map((n) => n.target.flat().join(' > '))}));
  }, axeTags);
  return violations;
}

const describe = (violations) => violations
  .map((v) => `${v.id} x${v.targets.length} (${v.targets.slice(0, 3).join(', ')}${v.targets.length > 3 ? ', ...' : ''})`)
  .join('; ');

// The targets a finger or a pointer can press, in CSS pixels: the buttons
// of Qt's title bars, and each control of the program on show, where Qt's
// mirror of it for screen readers stands (the program draws its controls
// in a canvas, and the mirror has each one's place and size). Hidden
// elements, and those only a screen reader or the keyboard reaches (Qt's
// text input element, the enable button), are none.
function targetsOnShow(page) {
  return page.evaluate(() => {
    const qtRoot = document.getElementById('qt-shadow-container')?.shadowRoot;
    const pressable = 'button, a[href], input, [role="button"], [role="link"], [role="menuitem"], .title-bar .action-button';
    const all = [...document.querySelectorAll(pressable), ...(qtRoot ? qtRoot.querySelectorAll(pressable) : [])];
    const hidden = (element) => {
      for (let e = element; e && e.nodeType === Node.ELEMENT_NODE; e = e.parentElement) {
        const style = getComputedStyle(e);
        if (e.getAttribute('aria-hidden') === 'true' || style.display === 'none' || style.visibility === 'hidden' ||
            style.opacity === '0' || style.clipPath !== 'none')
          return true;
      }
      return false;
    };
    return all.filter((e) => !hidden(e) && !e.disabled).map((e) => {
      const r = e.getBoundingClientRect();
      return {name: e.id || e.getAttribute('title') || e.className || e.tagName, x: r.x, y: r.y, width: r.width, height: r.height};
    }).filter((t) => t.width > 0 && t.height > 0);
  });
}

// The targets that WCAG 2.5.8 (target size, minimum) refuses: smaller than
// 24 by 24, and a circle of 24 pixels across, centred on the target, meets
// another target or the circle of another small target.
export function crowdedTargets(targets) {
  const small = (t) => t.width < 24 || t.height < 24;
  const centre = (t) => ({x: t.x + t.width / 2, y: t.y + t.height / 2});
  const reach = (c, t) => Math.hypot(Math.max(t.x - c.x, 0, c.x - t.x - t.width), Math.max(t.y - c.y, 0, c.y - t.y - t.height));
  return targets.filter(small).filter((a) => {
    const c = centre(a);
    return targets.some((b) => b !== a &&
      (reach(c, b) < 12 || (small(b) && Math.hypot(c.x - centre(b).x, c.y - centre(b).y) < 24)));
  });
}

const smallest = (targets) => targets.reduce((s, t) => (!s || Math.min(t.width, t.height) < Math.min(s.width, s.height) ? t : s), null);
const size = (t) => `${t.name} ${Math.round(t.width)} x ${Math.round(t.height)}`;

// The windows in the order a first run meets them, each reached from the
// one before as a child reaches it: by the keyboard, or the main menu's
// items (Help, Start, About) clicked.
const screens = [
  ['the terms', async () => {}],
  ['the welcome screen', (page) => press(page, 'Tab', 'Space', 'Tab', 'Space')],
  ['the About box', (page) => clickMenu(page, 2)],
  // Its OK is the default button.
  ['the general help window', async (page) => {
    await press(page, 'Enter');
    await settled(page);
    await clickMenu(page, 0);
  }],
  // Closed from its own menu; then Start, and Test Me two steps back from the product's box.
  ['the drill in test mode', async (page) => {
    await clickMenu(page, 0);
    await clickMenu(page, 1);
    await press(page, 'Shift+Tab', 'Shift+Tab', 'Space');
  }],
];

// Layouts the measure of room must judge as WCAG 2.5.8 does: a title bar's
// two buttons of 18 pixels side by side, as Qt 6.8.2 draws them, and 6
// pixels apart; an option of 17 pixels high with the next 24 pixels below
// it, and with a box 2 pixels below it; and two large buttons that touch.
const roomCases = [
  ['buttons of 18 side by side', [[0, 0, 18, 18], [18, 0, 18, 18]], [0, 1]],
  ['buttons of 18, 6 apart', [[0, 0, 18, 18], [24, 0, 18, 18]], []],
  ['options 24 apart', [[0, 0, 65, 17], [0, 24, 65, 17]], []],
  ['an option with a box 2 pixels below', [[0, 0, 65, 17], [0, 19, 80, 30]], [0]],
  ['large buttons that touch', [[0, 0, 100, 40], [100, 0, 100, 40]], []],
];

function roomIsJudged(check) {
  for (const [layout, boxes, refused] of roomCases) {
    const targets = boxes.map(([x, y, width, height], i) => ({name: String(i), x, y, width, height}));
    const found = crowdedTargets(targets).map((t) => Number(t.name));
    check(`the measure of room around tap targets judges ${layout}`, found.join() === refused.join(),
          `refuses ${found.join(', ') || 'none'}`);
  }
}

export async function checkersPass(url, check) {
  roomIsJudged(check);
  for (const mirror of [false, true]) {
    const view = mirror ? 'with the screen reader\'s view' : 'as the page stands';
    const {page, close} = await openBrowser('en-US');
    await page.goto(url);
    await ready(page);
    if (mirror)
      await turnOnMirror(page);
    for (const [name, reach] of screens) {
      await reach(page);
      await settled(page);
      const violations = await axeViolations(page);
      check(`axe-core finds nothing at ${name}, ${view}`, violations.length === 0, describe(violations));
      const targets = await targetsOnShow(page);
      const crowded = crowdedTargets(targets);
      check(`every tap target at ${name}, ${view}, is 24 by 24 CSS pixels or has room around it`, crowded.length === 0,
            crowded.map(size).join('; '));
      const least = smallest(targets);
      console.log(`     ${name}, ${view}: ${targets.length} targets, the smallest ${least ? size(least) : 'none'}`);
    }
    await close();
  }
}

// Lighthouse's accessibility score: of a first visit as Lighthouse loads
// the page itself (on a phone's screen, as it emulates one), then, on the
// desktop's screen, of the terms and of the drill in test mode with the
// screen reader's view on.
const lighthouseConfig = (settings) => ({extends: 'lighthouse:default', settings: {onlyCategories: ['accessibility'], ...settings}});
const desktop = {formFactor: 'desktop', screenEmulation: {disabled: true}};

export async function lighthouseScores(url, check) {
  const {page, close} = await openBrowser('en-US');
  const scores = [];
  const judge = (where, result) => {
    const score = result.lhr.categories.accessibility.score;
    const failing = result.lhr.categories.accessibility.auditRefs.map((ref) => result.lhr.audits[ref.id])
      .filter((audit) => audit.score !== null && audit.score < 1);
    scores.push(`${where}: ${score}`);
    check(`Lighthouse gives the page 1.0 for accessibility at ${where}`, score === 1,
          `${score}: ${failing.map((audit) => audit.id).join(', ')}`);
  };
  judge('a first visit on a phone', await navigation(page, url, {config: lighthouseConfig({})}));
  await page.setViewport(viewport);
  await page.goto(url);
  await ready(page);
  judge('the terms', await snapshot(page, {config: lighthouseConfig(desktop)}));
  await turnOnMirror(page);
  await press(page, 'Tab', 'Space', 'Tab', 'Space');
  await settled(page);
  await clickMenu(page, 1);
  await press(page, 'Shift+Tab', 'Shift+Tab', 'Space');
  await settled(page);
  judge('the drill in test mode with the screen reader\'s view', await snapshot(page, {config: lighthouseConfig(desktop)}));
  console.log(`     Lighthouse accessibility: ${scores.join('; ')}`);
  await close();
}

// The page's first view on a phone, as Lighthouse measures it (its mobile
// run: a slow 4G network and a slowed processor, simulated), with the page
// served as the README's nginx lines serve it, brotli copies and all: 1.0
// for accessibility, best practices and search engines, and the layout
// shift at most 0.05. The performance score is printed against its aim of
// 0.9: Lighthouse takes the processor's time from the machine it runs on,
// so the score moves with the load of the machine that runs the tests.
export async function lighthouseFirstView(base, check) {
  const {page, close} = await openBrowser('en-US');
  const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
  const result = await navigation(page, `${base}numbrook.html`,
                                  {config: {extends: 'lighthouse:default', settings: {onlyCategories: categories}}});
  const {lhr} = result;
  const score = (id) => lhr.categories[id].score;
  const failing = (id) => lhr.categories[id].auditRefs.map((ref) => lhr.audits[ref.id])
    .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative')
    .map((audit) => audit.id).join(', ');
  const shift = lhr.audits['cumulative-layout-shift'].numericValue;
  console.log(`     Lighthouse mobile: ${categories.map((id) => `${id} ${score(id)}`).join(', ')}; ` +
              `layout shift ${shift.toFixed(3)}, speed index ${lhr.audits['speed-index'].displayValue}, ` +
              `largest paint ${lhr.audits['largest-contentful-paint'].displayValue}`);
  check('Lighthouse mobile, served by nginx: the layout shift of the first view is 0.05 or less', shift <= 0.05,
        shift.toFixed(3));
  console.log(`     Lighthouse mobile performance ${score('performance')} against an aim of 0.9` +
              (score('performance') < 0.9 ? `; short in ${failing('performance')}` : ''));
  for (const id of ['accessibility', 'best-practices', 'seo'])
    check(`Lighthouse mobile, served by nginx: ${id} 1.0`, score(id) === 1, `${score(id)}: ${failing(id)}`);
  await close();
}
