// High contrast on the page: Chromium's emulated media features stand in for
// the system's setting. Under forced-colors: active, and under
// prefers-contrast: more, the welcome screen's light cyan gives way to the
// page's own window colour (CSS Canvas) at once; with the feature gone again,
// the screen is exactly the design's.
import {openBrowser, ready, settled} from './browser.mjs';
import {decodePng, difference} from './screen.mjs';

const lightCyan = [192, 255, 255];

function share(image, [r, g, b]) {
  let count = 0;
  for (let i = 0; i < image.data.length; i += 4)
    if (image.data[i] === r && image.data[i + 1] === g && image.data[i + 2] === b)
      count++;
  return count / (image.width * image.height);
}

// The page's window colour, read as the page draws it while forced colours
// would paint over the probe's own.
function canvasColour(page) {
  return page.evaluate(() => {
    const probe = document.createElement('span');
    probe.style.forcedColorAdjust = 'none';
    probe.style.color = 'Canvas';
    document.body.appendChild(probe);
    const rgb = getComputedStyle(probe).color.match(/\d+/g).slice(0, 3).map(Number);
    probe.remove();
    return rgb;
  });
}

// Screenshots until test holds of one, or 5 seconds; the shot and the time.
async function shownWithin(page, test) {
  const started = Date.now();
  for (;;) {
    const png = await page.screenshot();
    const image = decodePng(png);
    if (test(image) || Date.now() - started > 5000)
      return {png, image, ms: Date.now() - started, held: test(image)};
    await new Promise((r) => setTimeout(r, 50));
  }
}

export async function highContrast(url, check, save) {
  const {page, close} = await openBrowser('en-US');
  await page.goto(url);
  await ready(page);
  // The terms: Tab to "I accept", Space, Tab to "Next >", Space.
  for (const key of ['Tab', 'Space', 'Tab', 'Space'])
    await page.keyboard.press(key);
  const design = await settled(page);
  check('the welcome screen shows in its design\'s light cyan', share(design.image, lightCyan) > 0.3,
        `${(share(design.image, lightCyan) * 100).toFixed(1)} % light cyan`);
  const cdp = await page.createCDPSession();
  for (const feature of [{name: 'forced-colors', value: 'active'}, {name: 'prefers-contrast', value: 'more'}]) {
    const setting = `${feature.name}: ${feature.value}`;
    await cdp.send('Emulation.setEmulatedMedia', {features: [feature]});
    const canvas = await canvasColour(page);
    const contrast = await shownWithin(page, (image) => share(image, lightCyan) === 0 && share(image, canvas) > 0.3);
    check(`under ${setting} the page's window colour rgb(${canvas}) stands in for light cyan`, contrast.held,
          `${(share(contrast.image, lightCyan) * 100).toFixed(1)} % light cyan, ` +
          `${(share(contrast.image, canvas) * 100).toFixed(1)} % rgb(${canvas}) after ${contrast.ms} ms`);
    console.log(`  ${setting}: shown within ${contrast.ms} ms`);
    save(`high-contrast-${feature.name}.png`, await settled(page));
    await cdp.send('Emulation.setEmulatedMedia', {features: [{name: feature.name, value: ''}]});
    const back = await shownWithin(page, (image) => difference(image, design.image) === 0);
    check(`with ${setting} gone the screen is exactly the design's again`, back.held,
          `${(difference(back.image, design.image) * 100).toFixed(2)} % differ after ${back.ms} ms`);
    console.log(`  ${setting} gone: shown within ${back.ms} ms`);
  }
  await cdp.detach();
  await close();
}
