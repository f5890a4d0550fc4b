// The arithmetic of the room the program's windows get on the page
// (src/web/pageroom.js): the width the page is laid out at, and the part of
// the program's screen brought into sight.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import room from '../../../src/web/pageroom.js';

const keyboard = ', interactive-widget=overlays-content';

test('the page is laid out at the device\'s width where the program fits it or no finger points', () => {
  const deviceWidth = {now: 'width=device-width, initial-scale=1' + keyboard, then: null};
  assert.deepEqual(room.viewportFor(1200, 390, false), deviceWidth, 'a desktop browser scrolls instead');
  assert.deepEqual(room.viewportFor(360, 390, true), deviceWidth);
  assert.deepEqual(room.viewportFor(390, 390, true), deviceWidth);
});

test('a phone narrower than the program is shown the whole width first, then left free to zoom', () => {
  assert.deepEqual(room.viewportFor(780, 390, true), {
    now: 'width=780, initial-scale=0.5, maximum-scale=0.5' + keyboard,
    then: 'width=780' + keyboard,
  });
  // The scale is cut to thousandths, never rounded up: the page is never
  // shown wider than the screen.
  assert.equal(room.viewportFor(800, 390, true).now, 'width=800, initial-scale=0.487, maximum-scale=0.487' + keyboard);
});

test('the part of the screen brought into sight', () => {
  const view = {width: 390.5, height: 600};
  const cases = [
    ['a button shows where it is', {x: 40, y: 500, width: 120, height: 40, typing: false}, false,
     {left: 40, top: 500, width: 120, height: 40, block: 'nearest'}],
    ['a box being typed into goes to the upper third', {x: 40, y: 500, width: 120, height: 40, typing: true}, false,
     {left: 40, top: 300, width: 120, height: 240, block: 'start'}],
    ['near the top the third above is what there is', {x: 40, y: 100, width: 120, height: 40, typing: true}, false,
     {left: 40, top: 0, width: 120, height: 140, block: 'start'}],
    ['a box too tall for the two thirds below shows as it is', {x: 0, y: 500, width: 100, height: 450, typing: true},
     false, {left: 0, top: 500, width: 100, height: 450, block: 'nearest'}],
    ['what is wider than the view shows from its left edge', {x: 10, y: 20, width: 1000, height: 900, typing: false},
     false, {left: 10, top: 20, width: 390, height: 600, block: 'nearest'}],
    ['right to left, from its right edge', {x: 10, y: 20, width: 1000, height: 30, typing: false}, true,
     {left: 620, top: 20, width: 390, height: 30, block: 'nearest'}],
    ['never before the screen\'s corner', {x: -8, y: -8, width: 50, height: 30, typing: false}, false,
     {left: 0, top: 0, width: 50, height: 22, block: 'nearest'}],
  ];
  for (const [what, shown, rightToLeft, mark] of cases)
    assert.deepEqual(room.markFor(shown, view, rightToLeft), mark, what);
});

test('a control of Qt\'s mirror is shown with a margin, and only a text box is typed into', () => {
  const screen = {left: 100, top: 50};
  const control = {left: 150, top: 250, width: 80, height: 24};
  assert.deepEqual(room.aroundControl(control, screen, 'INPUT', 'text'),
                   {x: 42, y: 192, width: 96, height: 40, typing: true});
  assert.equal(room.aroundControl(control, screen, 'INPUT', 'radio').typing, false);
  assert.equal(room.aroundControl(control, screen, 'BUTTON', undefined).typing, false);
});

test('the keys a box asks for: a number pad for numbers, with Enter, and no help with words', () => {
  const numbers = Object.fromEntries(room.keyboardAttributes(true));
  const letters = Object.fromEntries(room.keyboardAttributes(false));
  assert.equal(numbers.inputmode, 'numeric');
  assert.equal(letters.inputmode, 'text');
  for (const attributes of [numbers, letters]) {
    assert.equal(attributes.enterkeyhint, 'enter');
    for (const name of ['autocomplete', 'autocorrect', 'autocapitalize'])
      assert.equal(attributes[name], 'off', name);
    assert.equal(attributes.spellcheck, 'false');
  }
});
