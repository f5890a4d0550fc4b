// The screen reader's view of the program as windows come and go: each
// control on show has an element of its own, of its kind and under its own
// design names, never one left behind by a control of a window that has
// closed. Windows opened and closed again and again give the browser's
// memory every chance to hand a new control the place of a gone one.
import {openBrowser, ready, settled} from './browser.mjs';
import {devices, emulate, tap, turnOnMirror} from './devices.mjs';

// The elements on show: tag and id (the object names from the application
// down to the control).
function elementsOnShow(page) {
  return page.evaluate(() => {
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    return [...qtRoot.querySelectorAll('[id]')]
      .filter((e) => e.getAttribute('aria-hidden') !== 'true' && e.getBoundingClientRect().width > 0)
      .map((e) => ({tag: e.tagName, id: e.id}));
  });
}

// What is wrong with the view while only these windows are open, and these
// controls must show as elements of these kinds.
function faults(elements, windows, controls) {
  const wrong = elements.filter((e) => {
    const names = e.id.split('.');
    return names.some((n) => /^frm/.test(n)) && !windows.some((w) => names.includes(w));
  }).map((e) => `${e.tag} ${e.id} left over`);
  for (const [name, tag] of Object.entries(controls))
    if (!elements.some((e) => e.id.endsWith(`.${name}`) && e.tag === tag))
      wrong.push(`no ${tag} for ${name}`);
  return wrong;
}

// Waits until the control of this design name is on show, or 10 seconds.
function onShow(page, name) {
  return page.waitForFunction((name) => {
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    return [...qtRoot.querySelectorAll('[id]')].some((e) => e.id.endsWith(`.${name}`)
      && e.getAttribute('aria-hidden') !== 'true' && e.getBoundingClientRect().width > 0);
  }, {timeout: 10000, polling: 100}, name).catch(() => null);
}

export async function windowsComeAndGo(url, check, cycles = 12) {
  const {page, close} = await openBrowser('en-US');
  await emulate(page, devices[0]);
  await page.goto(url);
  await ready(page);
  await turnOnMirror(page);
  await tap(page, 'Option1');
  await tap(page, 'Command1');
  await onShow(page, 'mnuStart');
  const found = [];
  for (let cycle = 1; cycle <= cycles && found.length === 0; cycle++) {
    await tap(page, 'mnuStart');
    await onShow(page, 'cmdCheck');
    await tap(page, 'Command1'); // Test Me: the score and the strip on show too
    await settled(page, 2000);
    found.push(...faults(await elementsOnShow(page), ['frmMultiply', 'frmWelcome'],
                         {cmdCheck: 'BUTTON', cmdNext: 'BUTTON', txtDiff: 'INPUT', Option1: 'INPUT'})
      .map((f) => `drill, round ${cycle}: ${f}`));
    await tap(page, 'mnuExit');
    await onShow(page, 'mnuAbourt');
    await tap(page, 'mnuAbourt');
    await onShow(page, 'cmdOK');
    await settled(page, 2000);
    found.push(...faults(await elementsOnShow(page), ['frmAbout'], {cmdOK: 'BUTTON', cmdSysInfo: 'BUTTON'})
      .map((f) => `About box, round ${cycle}: ${f}`));
    await tap(page, 'cmdOK');
    await onShow(page, 'Label3');
  }
  check(`the screen reader's view of windows opened and closed ${cycles} times holds each control's own element`,
        found.length === 0, found.join('; '));
  await close();
}
