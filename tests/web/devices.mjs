// The school devices a page must serve, as Chromium emulates them: the
// browser's name for itself, the platform it reports, and a touch screen.
// Taps land on the controls where Qt's mirror of them for screen readers
// stands, found by design name, and text comes as an on-screen keyboard
// commits it.
export const devices = [
  {
    name: 'touch Chromebook',
    userAgent: 'Mozilla/5.0 (X11; CrOS x86_64 15917.71.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Safari/537.36',
    platform: 'Linux x86_64',
  },
  {
    name: 'Android tablet',
    userAgent: 'Mozilla/5.0 (Linux; Android 14; SM-X210) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Safari/537.36',
    platform: 'Linux armv8l',
  },
  {
    // An iPad's Safari calls itself a Mac, and only its touch points tell.
    name: 'iPad',
    userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15',
    platform: 'MacIntel',
  },
];

export async function emulate(page, device) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setUserAgentOverride', {userAgent: device.userAgent, platform: device.platform});
  await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  await page.setViewport({width: 1280, height: 800, hasTouch: true, isMobile: false});
  return cdp;
}

// Presses Qt's button that turns its mirror of the controls on.
export async function turnOnMirror(page) {
  await page.waitForSelector('button.hidden-visually-read-by-screen-reader');
  await page.evaluate(() => document.querySelector('button.hidden-visually-read-by-screen-reader').click());
  await page.waitForFunction(() => !document.querySelector('button.hidden-visually-read-by-screen-reader'));
  // The mirror's option buttons and boxes get their names just after.
  await page.waitForFunction(() => document.getElementById('qt-shadow-container').shadowRoot.querySelector('input[aria-label]'));
}

// The centre of the shown control of this design name, or null, in the
// page's coordinates, where a tap lands, and whether it stands in the part
// of the page in sight. A control out of sight is first panned into it, as
// a child pans the page, unless asked where it stands as it is.
export function controlCentre(page, name, pan = true) {
  return page.evaluate((name, pan) => {
    const qtRoot = document.getElementById('qt-shadow-container').shadowRoot;
    const shown = [...qtRoot.querySelectorAll('[id]')]
      .filter((e) => (e.id === name || e.id.endsWith(`.${name}`)) && e.getAttribute('aria-hidden') !== 'true')
      .filter((e) => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; });
    if (shown.length === 0)
      return null;
    const element = shown[shown.length - 1];
    const view = window.visualViewport;
    const inSight = (r) => r.left >= view.offsetLeft - 1 && r.top >= view.offsetTop - 1 &&
      r.right <= view.offsetLeft + view.width + 1 && r.bottom <= view.offsetTop + view.height + 1;
    if (pan && !inSight(element.getBoundingClientRect()))
      element.scrollIntoView({block: 'center', inline: 'center'});
    const r = element.getBoundingClientRect();
    return {x: r.x + r.width / 2, y: r.y + r.height / 2, top: r.y, bottom: r.bottom, inSight: inSight(r)};
  }, name, pan);
}

export async function tap(page, name) {
  const at = await controlCentre(page, name);
  if (!at)
    throw new Error(`no control ${name} on show`);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

// Two fingers spread apart around a point of the page in sight, as a child
// zooms in.
export async function pinchOut(cdp, x, y) {
  const fingers = (apart) => [{x: x - apart, y, id: 1}, {x: x + apart, y, id: 2}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(20)});
  for (let apart = 30; apart <= 140; apart += 10) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(apart)});
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

// Text as an on-screen keyboard commits it into the focused element.
export async function commit(cdp, text) {
  await cdp.send('Input.insertText', {text});
}

// The keyboard's Enter (or Go) key, sent to the focused element.
export async function enterKey(cdp) {
  for (const type of ['keyDown', 'keyUp'])
    await cdp.send('Input.dispatchKeyEvent', {type, key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13,
                                              ...(type === 'keyDown' ? {text: '\r'} : {})});
}

// What the page's live region has said, in order.
export function spoken(page) {
  return page.evaluate(() => [...document.getElementById('speech').childNodes].map((n) => n.textContent));
}
