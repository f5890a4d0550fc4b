// What the platform asks of the browser, in the browser's own language: the
// site's storage, Web Audio, a new tab, the end page, the contrast setting,
// the pointer and the text size. Linked into the program's script before its own code (--pre-js,
// CMakeLists.txt beside this file) as Module.numbrookBrowser, which
// browser.cpp calls through emscripten::val. Each call stands a browser that
// refuses it (storage turned off in a private window, a blocked pop-up, no
// Web Audio): it then does nothing and says so. Node's tests load the parts
// that need no page (tests/platform/browser.test.mjs).
var numbrookBrowser = (function () {
  'use strict';

  // The site's local storage: the text kept under key, or null.
  function storedText(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  }

  function storeText(key, text) {
    try {
      window.localStorage.setItem(key, text);
      return true;
    } catch (e) {
      return false;
    }
  }

  // Web Audio, made once: the program's own sound, decoded once from the
  // WAV file's bytes (a view of the program's memory, copied here).
  var sound = null;

  function prepareSound(wav) {
    try {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context)
        return;
      if (!sound)
        sound = {context: new Context(), buffer: null, decoding: false};
      if (sound.context.state === 'suspended')
        sound.context.resume();
      if (!sound.buffer && !sound.decoding && wav.length > 0) {
        sound.decoding = true;
        sound.context.decodeAudioData(wav.slice().buffer).then(
            function (buffer) { sound.buffer = buffer; },
            function () { sound.decoding = false; });
      }
    } catch (e) {
      console.warn('Numbrook: no sound in this browser: ' + e);
    }
  }

  function playSound() {
    try {
      if (!sound)
        return false;
      var context = sound.context;
      if (context.state === 'suspended')
        context.resume();
      if (sound.buffer) {
        var source = context.createBufferSource();
        source.buffer = sound.buffer;
        source.connect(context.destination);
        source.start();
      } else {
        // Until the program's own beep is decoded: a short tone.
        var tone = context.createOscillator();
        var volume = context.createGain();
        tone.frequency.value = 880;
        volume.gain.value = 0.25;
        tone.connect(volume);
        volume.connect(context.destination);
        tone.start();
        tone.stop(context.currentTime + 0.15);
      }
      return true;
    } catch (e) {
      return false;
    }
  }

  // The page's own call rather than QDesktopServices::openUrl: Qt 6.8.2's
  // (qwasmservices.cpp) opens the tab without "noopener", which leaves the
  // maker's page a handle on this one.
  function openInNewTab(address) {
    try {
      window.open(address, '_blank', 'noopener');
    } catch (e) {
    }
  }

  // A plain page with these lines in place of the program.
  function showEndPage(heading, text) {
    var page = document.createElement('main');
    page.setAttribute('role', 'main');
    page.style.cssText = 'font: 20px sans-serif; margin: 3em auto; max-width: 40em; padding: 0 1em;';
    page.dir = 'auto';
    var title = document.createElement('h1');
    title.textContent = heading;
    page.appendChild(title);
    text.split('\n').forEach(function (line) {
      var paragraph = document.createElement('p');
      paragraph.textContent = line;
      page.appendChild(paragraph);
    });
    document.body.replaceChildren(page);
    document.title = heading;
  }

  // The system colours a page in high contrast draws with, in the order of
  // ContrastColours (colours/contrastcolours.h).
  var contrastColourNames = ['Canvas', 'CanvasText', 'ButtonFace', 'ButtonText', 'LinkText', 'Highlight',
                             'HighlightText', 'GrayText'];
  var contrastQueries = ['(forced-colors: active)', '(prefers-contrast: more)'];

  // A colour as getComputedStyle gives it ("rgb(0, 0, 255)") as its red,
  // green and blue, whole numbers; 0 for a component it does not name.
  function rgbOf(computed) {
    var parts = String(computed).match(/[0-9.]+/g) || [0, 0, 0];
    var rgb = [];
    for (var c = 0; c < 3; ++c)
      rgb.push(Math.round(Number(parts[c] === undefined ? 0 : parts[c])));
    return rgb;
  }

  // The contrast setting: while the page asks for high contrast (the system's
  // contrast theme or the browser's forced colours, or more contrast asked
  // for), the system colours' red, green and blue, one after another in the
  // order of contrastColourNames; else null. A probe element reads each
  // colour as the page would draw it; forced colours would paint over the
  // probe's own, so it opts out of them.
  function contrastColours() {
    try {
      var asked = contrastQueries.some(function (query) { return window.matchMedia(query).matches; });
      if (!asked)
        return null;
      var probe = document.createElement('span');
      probe.style.forcedColorAdjust = 'none';
      probe.style.display = 'none';
      document.body.appendChild(probe);
      var rgb = [];
      contrastColourNames.forEach(function (name) {
        probe.style.color = name;
        rgb = rgb.concat(rgbOf(getComputedStyle(probe).color));
      });
      probe.remove();
      return rgb;
    } catch (e) {
      return null;
    }
  }

  // From now on tells the program (contrast.cpp) of every change of either
  // feature.
  function watchContrast() {
    var report = function () { Module['_numbrook_contrast_changed'](); };
    contrastQueries.forEach(function (query) {
      try {
        window.matchMedia(query).addEventListener('change', report);
      } catch (e) {
        // A browser that knows neither feature never asks for high contrast.
      }
    });
  }

  // Whether a finger may be the pointer: a phone's or a tablet's screen, or
  // a laptop's touch screen beside its touchpad (Qt's page counts a touch
  // screen everywhere).
  function pointsByTouch() {
    try {
      return window.matchMedia('(any-pointer: coarse)').matches;
    } catch (e) {
      return false;
    }
  }

  // The text size the user set in the browser, as a factor of its usual
  // 16 pixels: the page's root font size, which zoom leaves alone. 1 where
  // the browser says nothing sensible.
  function textScaleOf(computedFontSize) {
    var pixels = parseFloat(computedFontSize);
    return pixels > 0 && isFinite(pixels) ? pixels / 16 : 1;
  }

  function textScale() {
    try {
      return textScaleOf(getComputedStyle(document.documentElement).fontSize);
    } catch (e) {
      return 1;
    }
  }

  return {storedText, storeText, prepareSound, playSound, openInNewTab, showEndPage,
          contrastColourNames, rgbOf, contrastColours, watchContrast, pointsByTouch, textScaleOf, textScale};
})();

if (typeof Module !== 'undefined')
  Module['numbrookBrowser'] = numbrookBrowser;
else if (typeof module !== 'undefined')
  module.exports = numbrookBrowser;
