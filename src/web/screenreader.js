// The page's side of the bridge to a screen reader (screenreader.h): what a
// reader hears in the page's live region, the names and states that Qt's
// mirror of the controls leaves out, Qt's button that turns the mirror on,
// and the language the page is read in. Linked into the program's script
// before its own code (--pre-js, CMakeLists.txt beside this file) as
// Module.numbrookScreenReader, which screenreader.cpp calls through
// emscripten::val; qtpage.js knows Qt's page. The words said need no page,
// and Node's tests load them (tests/web/unit/screenreader.test.mjs).
var numbrookScreenReader = (function () {
  'use strict';

  function qtPage() {
    return Module['numbrookQtPage'];
  }

  // Qt's white space (QChar::isSpace): the controls' texts come from Qt.
  var blanks = /[\t\n\v\f\r \u0085\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]+/g;

  // The text as a reader is given it: no blanks at its ends, and one for
  // each run of them inside (QString::simplified).
  function simplified(text) {
    return String(text).replace(blanks, ' ').replace(/^ | $/g, '');
  }

  // What a desktop reader says as the focus lands on a control: its name,
  // then its description, where it has one.
  function focusWords(name, description) {
    return [name, description].filter(function (part) { return simplified(part) !== ''; }).join('. ');
  }

  // A message box, as a desktop reader says one: its title, then its text.
  function alertWords(title, text) {
    return title === text ? text : [title, text].join('. ');
  }

  // The live region keeps this many of the latest texts.
  var kept = 64;

  // Heard once: each text is an element of its own in the live region, so
  // that the same words twice in a row are said twice. The oldest go. Only
  // blanks are not said.
  function speak(text) {
    var words = simplified(text);
    if (words === '')
      return;
    var region = document.getElementById('speech');
    if (!region)
      return;
    var line = document.createElement('div');
    line.textContent = words;
    region.appendChild(line);
    while (region.childNodes.length > kept)
      region.removeChild(region.firstChild);
  }

  function speakFocus(name, description) {
    speak(focusWords(name, description));
  }

  function speakAlert(title, text) {
    speak(alertWords(title, text));
  }

  // The language of the page's text, as a web page names it ("de",
  // "pt-BR"), and whether it reads right to left: what a screen reader
  // speaks it in.
  function setPageLanguage(language, rightToLeft) {
    document.documentElement.lang = language;
    document.documentElement.dir = rightToLeft ? 'rtl' : 'ltr';
  }

  // Qt's enable button, one for each top-level window until one is pressed,
  // is put first in the page with the user's words. Once the user presses
  // one, the program completes Qt's mirror (numbrook_mirror_turned_on) and
  // the keys go to it again, through Qt's text input element.
  function watchEnableButtons(label) {
    var root = qtPage().root();
    if (root) {
      var adopt = function () {
        Array.prototype.forEach.call(qtPage().enableButtons(), function (button) {
          button.innerText = label;
          document.body.insertBefore(button, document.body.firstChild);
        });
      };
      new MutationObserver(adopt).observe(root, {childList: true, subtree: true});
      adopt();
    }
    document.addEventListener('click', function (event) {
      if (!qtPage().isEnableButton(event.target))
        return;
      setTimeout(function () {
        Module['_numbrook_mirror_turned_on']();
        var input = qtPage().textInput();
        if (input)
          input.focus();
      }, 0);
    }, true);
  }

  // Qt's text input element, which holds the keyboard's focus on the page
  // while the program has it: named for a screen reader as the program, and
  // inside the page's main content with the program's windows, as a screen
  // reader looks for what a page is about. Qt places it at the text box
  // with the focus, by the screen's own coordinates, which it then keeps
  // when the page moves the screen.
  function adoptTextInput(name) {
    var input = qtPage().textInput();
    var screen = document.getElementById('screen');
    if (!input)
      return;
    input.setAttribute('aria-label', name);
    if (screen)
      screen.appendChild(input);
  }

  // What Qt's mirror leaves out: the accessible name of inputs (option
  // buttons, text boxes), whose content is no name, the typed text of a
  // box, the checked state of an option, and option groups of their own
  // frame. The newest element of the id: a window opened again has new ones.
  function completeInput(id, name, value, checked, group) {
    var element = qtPage().element(id);
    if (!element || element.tagName !== 'INPUT')
      return;
    element.setAttribute('aria-label', name);
    if (element.type === 'radio') {
      element.checked = checked;
      element.name = group;
    } else if (element.type === 'checkbox') {
      element.checked = checked;
    } else {
      element.value = value;
    }
  }

  // A link, which Qt's mirror leaves a plain element without a name: named
  // and made a link, whose activation by a screen reader presses the
  // program's link (numbrook_press), so the address opens as from a click.
  function completeLink(id, name, accessibleId) {
    var element = qtPage().element(id);
    if (!element)
      return;
    element.setAttribute('role', 'link');
    element.setAttribute('aria-label', name);
    if (element.numbrookPress === undefined) {
      element.numbrookPress = function () { Module['_numbrook_press'](accessibleId); };
      element.addEventListener('click', element.numbrookPress);
    }
  }

  // A picture (a face), which Qt's mirror leaves an element with no role and
  // no name: an image named as the program names it, where it is drawn.
  function completeImage(id, name) {
    var element = qtPage().element(id);
    if (!element)
      return;
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', name);
  }

  // A menu item's element, placed in its bar's element (x and y from the
  // bar's corner), and the bar's element sized to the bar.
  function placeMenuItem(id, x, y, width, height, barWidth) {
    var element = qtPage().element(id);
    if (!element)
      return;
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    if (element.parentElement)
      element.parentElement.style.width = barWidth + 'px';
  }

  return {simplified, focusWords, alertWords, speak, speakFocus, speakAlert, setPageLanguage,
          watchEnableButtons, adoptTextInput, completeInput, completeLink, completeImage, placeMenuItem};
})();

if (typeof Module !== 'undefined')
  Module['numbrookScreenReader'] = numbrookScreenReader;
else if (typeof module !== 'undefined')
  module.exports = numbrookScreenReader;
