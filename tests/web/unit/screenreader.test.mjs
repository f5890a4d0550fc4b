// What a screen reader hears in the page's live region (src/web/screenreader.js).
import assert from 'node:assert/strict';
import {test} from 'node:test';

import reader from '../../../src/web/screenreader.js';

test('texts are simplified with Qt\'s own blanks, no others', () => {
  const cases = [
    ['  Next  Problem ', 'Next Problem'],
    ['\tWhat is\n7 x 8?\r\n', 'What is 7 x 8?'],
    ['7\u00a0x\u202f8', '7 x 8'],
    ['\u3000\u2028Right!\u0085', 'Right!'],
    // Not blanks to Qt: a zero-width no-break space and a zero-width space.
    ['\ufeffa\u200bb', '\ufeffa\u200bb'],
    [' \t ', ''],
  ];
  for (const [text, said] of cases)
    assert.equal(reader.simplified(text), said, JSON.stringify(text));
});

test('the words of a focus: the name, then the description where there is one', () => {
  const cases = [
    [['Product:', ''], 'Product:'],
    [['Product:', 'Type the product of 7 and 8'], 'Product:. Type the product of 7 and 8'],
    [['', 'Type the product'], 'Type the product'],
    [['Check Answer', ' \n '], 'Check Answer'],
    [[' ', ''], ''],
  ];
  for (const [[name, description], said] of cases)
    assert.equal(reader.focusWords(name, description), said, JSON.stringify([name, description]));
});

test('a message box: its title, then its text, once where they are the same', () => {
  assert.equal(reader.alertWords('Numbrook', 'The file is damaged.'), 'Numbrook. The file is damaged.');
  assert.equal(reader.alertWords('Right!', 'Right!'), 'Right!');
});

// A live region of the page, as screenreader.js uses it.
function fakeRegion() {
  const region = {
    childNodes: [],
    get firstChild() { return this.childNodes[0]; },
    appendChild(node) { this.childNodes.push(node); },
    removeChild(node) { this.childNodes.splice(this.childNodes.indexOf(node), 1); },
  };
  globalThis.document = {
    getElementById: (id) => (id === 'speech' ? region : null),
    createElement: () => ({textContent: ''}),
  };
  return region;
}

test('each text is said once, the same words twice are said twice, blanks are not said', (t) => {
  t.after(() => { delete globalThis.document; });
  const region = fakeRegion();
  reader.speak('  7 x 8  ');
  reader.speak('7 x 8');
  reader.speak(' \n ');
  reader.speakFocus('Product:', 'Type the product');
  assert.deepEqual(region.childNodes.map((line) => line.textContent),
                   ['7 x 8', '7 x 8', 'Product:. Type the product']);
});

test('the live region keeps the latest 64 texts', (t) => {
  t.after(() => { delete globalThis.document; });
  const region = fakeRegion();
  for (let i = 1; i <= 70; ++i)
    reader.speak(`Problem ${i}`);
  assert.equal(region.childNodes.length, 64);
  assert.equal(region.childNodes[0].textContent, 'Problem 7');
  assert.equal(region.childNodes[63].textContent, 'Problem 70');
});
