// The language the page speaks while the program loads (src/web/page/pagetexts.js).
import assert from 'node:assert/strict';
import {test} from 'node:test';

import texts from '../../../src/web/page/pagetexts.js';

const translations = {
  ar: {language: 'ar'},
  de: {language: 'de'},
  fr: {language: 'fr'},
  pt_BR: {language: 'pt-BR'},
  zh_CN: {language: 'zh-CN'},
};

test('the first language wanted that the program speaks, as the program chooses it', () => {
  const cases = [
    [['de'], 'de'],
    [['de-AT'], 'de'],
    [['pt'], 'pt-BR'],
    [['pt-BR'], 'pt-BR'],
    [['pt_br'], 'pt-BR'],
    [['zh-Hans-CN'], 'zh-CN'],
    [['ja', 'fr-CA', 'de'], 'fr'],
    [['AR-eg'], 'ar'],
  ];
  for (const [wanted, language] of cases)
    assert.equal(texts.pageTranslationFor(translations, wanted)?.language, language, wanted.join(' '));
});

test('English, or no language the program speaks, stays English', () => {
  for (const wanted of [['en-GB', 'de'], ['ja', 'ko'], [], ['en']])
    assert.equal(texts.pageTranslationFor(translations, wanted), null, wanted.join(' '));
});
