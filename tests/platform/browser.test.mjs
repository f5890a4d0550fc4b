// The browser's side of the platform (src/platform/web/browser.js): the
// contrast setting's colours, read in the order the program keeps them.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

import browser from '../../src/platform/web/browser.js';

test('a computed colour as red, green and blue', () => {
  const cases = [
    ['rgb(0, 0, 255)', [0, 0, 255]],
    ['rgba(10, 20, 30, 0.5)', [10, 20, 30]],
    ['rgb(127.6, 0.4, 255)', [128, 0, 255]],
    ['', [0, 0, 0]],
    ['rgb(12)', [12, 0, 0]],
  ];
  for (const [computed, rgb] of cases)
    assert.deepEqual(browser.rgbOf(computed), rgb, computed);
});

test('the page\'s system colours come in the order of ContrastColours', () => {
  // Each member of ContrastColours (colours/contrastcolours.h) and the CSS
  // system colour a page in high contrast draws it with.
  const cssFor = {
    window: 'Canvas',
    windowText: 'CanvasText',
    button: 'ButtonFace',
    buttonText: 'ButtonText',
    link: 'LinkText',
    highlight: 'Highlight',
    highlightedText: 'HighlightText',
    disabledText: 'GrayText',
  };
  const header = readFileSync(new URL('../../src/colours/contrastcolours.h', import.meta.url), 'utf8');
  const struct = header.slice(header.indexOf('struct ContrastColours'));
  const members = [...struct.matchAll(/^\s*Rgb (\w+);/gm)].map((found) => found[1]);
  assert.deepEqual(members.map((member) => cssFor[member]), browser.contrastColourNames);
});

test('the browser\'s text size as a factor of its usual 16 pixels', () => {
  const cases = [
    ['16px', 1],
    ['32px', 2],
    ['20px', 1.25],
    ['0px', 1],
    ['', 1],
    ['medium', 1],
    ['-4px', 1],
  ];
  for (const [computed, factor] of cases)
    assert.equal(browser.textScaleOf(computed), factor, computed);
});
