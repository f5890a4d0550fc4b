// The page's side of the room the program's windows get on it (pageroom.h):
// the least size of the program's screen and the width the page is laid out
// at, the part of the screen brought into sight, and the on-screen keyboard
// a box asks for. Linked into the program's script before its own code
// (--pre-js, CMakeLists.txt beside this file) as Module.numbrookPageRoom,
// which pageroom.cpp calls through emscripten::val; qtpage.js knows Qt's
// page. The arithmetic needs no page, and Node's tests load it
// (tests/web/unit/pageroom.test.mjs).
var numbrookPageRoom = (function () {
  'use strict';

  function qtPage() {
    return Module['numbrookQtPage'];
  }

  // The viewport's content for a screen that needs this width: one CSS pixel
  // to one of Qt's, zoomed as the user zooms, where the width fits the
  // device or where no finger points (a desktop's browser scrolls instead).
  // On a phone or a tablet narrower than that, the page is laid out that
  // wide and shown whole across at first, as a browser shows a page made for
  // a wider screen, and the child zooms in from there. A browser takes a new
  // initial scale only when the page loads: the largest scale for a moment
  // brings the page to it (now), and the width alone then keeps it there,
  // free to zoom (then: Chromium refuses a pinch to a page that names its
  // initial scale anew). The keyboard covers the page rather than shrinking
  // it.
  function viewportFor(width, screenWidth, touch) {
    var keyboard = ', interactive-widget=overlays-content';
    if (!(touch && width > screenWidth))
      return {now: 'width=device-width, initial-scale=1' + keyboard, then: null};
    var scale = Math.floor(screenWidth / width * 1000) / 1000;
    var fits = 'width=' + width;
    return {now: fits + ', initial-scale=' + scale + ', maximum-scale=' + scale + keyboard, then: fits + keyboard};
  }

  var fitWidth = null;

  // The least size of the program's screen, beyond which the page scrolls;
  // turned, the device is measured again.
  function giveScreenRoom(width, height) {
    var screen = document.getElementById('screen');
    if (!screen)
      return;
    screen.style.minWidth = width + 'px';
    screen.style.minHeight = height + 'px';
    var fit = function () {
      var meta = document.querySelector('meta[name="viewport"]');
      if (!meta)
        return;
      var content = viewportFor(width, window.screen.width, navigator.maxTouchPoints > 0);
      meta.setAttribute('content', content.now);
      if (content.then !== null) {
        requestAnimationFrame(function () {
          requestAnimationFrame(function () { meta.setAttribute('content', content.then); });
        });
      }
    };
    fit();
    // Qt measures its screen when the browser's window changes size, not
    // when its element does.
    window.dispatchEvent(new Event('resize'));
    if (!fitWidth)
      window.addEventListener('orientationchange', function () { fitWidth(); });
    fitWidth = fit;
  }

  // Where a part of the program's screen (x, y, width, height, and whether a
  // box in it is being typed into) is brought into sight, the part of the
  // page in sight being view (its width and height): the rectangle of the
  // screen to scroll into view, and how. What is larger than the part in
  // sight shows from its start: its top, and its left edge (its right one,
  // right to left). A box being typed into goes to the upper third of what
  // is in sight, where it fits there, so that the buttons below it that take
  // its answer show too.
  function markFor(shown, view, rightToLeft) {
    var third = Math.round(view.height / 3);
    var above = shown.typing && shown.height <= view.height - third ? third : 0;
    var top = Math.max(shown.y - above, 0);
    var width = Math.min(shown.width, Math.floor(view.width));
    var height = Math.min(shown.y + shown.height - top, Math.floor(view.height));
    return {
      left: Math.max(rightToLeft ? shown.x + shown.width - width : shown.x, 0),
      top: top,
      width: width,
      height: height,
      block: above ? 'start' : 'nearest',
    };
  }

  // The part of the screen that shows an element of Qt's mirror of the
  // controls, with a margin (control and screen as getBoundingClientRect
  // gives them): only a text box is typed into.
  function aroundControl(control, screen, tagName, type) {
    return {
      x: control.left - screen.left - 8,
      y: control.top - screen.top - 8,
      width: control.width + 16,
      height: control.height + 16,
      typing: tagName === 'INPUT' && type === 'text',
    };
  }

  // Made once the first time a part is to be brought into sight.
  var bringIntoSight = null;

  // Scrolls the page, as little as it takes, until the part of the screen is
  // in sight, zoomed in or not: where the keyboard's focus lands, and where a
  // screen reader moves its focus in Qt's mirror of the controls; and again
  // whenever the part in sight changes while a box being typed into has the
  // focus, as when an on-screen keyboard comes up over the lower part of the
  // page. Nothing moves under a child's fingers: a focus that a tap moves is
  // brought into sight once the finger is lifted.
  function followSight() {
    var screen = document.getElementById('screen');
    if (!screen)
      return null;
    if (bringIntoSight)
      return bringIntoSight;
    var mark = document.createElement('div');
    mark.setAttribute('aria-hidden', 'true');
    mark.style.cssText = 'position: absolute; pointer-events: none; visibility: hidden;';
    screen.appendChild(mark);
    var shown = null;
    var fingers = 0;
    var waiting = false;
    var place = function () {
      if (fingers > 0) {
        waiting = true;
        return;
      }
      var view = window.visualViewport || {width: window.innerWidth, height: window.innerHeight};
      var placed = markFor(shown, view, getComputedStyle(screen).direction === 'rtl');
      mark.style.left = placed.left + 'px';
      mark.style.top = placed.top + 'px';
      mark.style.width = placed.width + 'px';
      mark.style.height = placed.height + 'px';
      mark.scrollIntoView({block: placed.block, inline: 'nearest'});
      // Out of the page's way until the next time: a mark standing past the
      // screen's edge would widen the page.
      mark.style.width = mark.style.height = mark.style.left = mark.style.top = '0px';
    };
    var count = function (event) {
      fingers = event.touches.length;
      if (fingers === 0 && waiting) {
        waiting = false;
        place();
      }
    };
    ['touchstart', 'touchend', 'touchcancel'].forEach(function (type) {
      window.addEventListener(type, count, {capture: true, passive: true});
    });
    bringIntoSight = function (part) {
      shown = part;
      place();
    };
    // A pinch changes the part in sight too, and is left to the child.
    if (window.visualViewport) {
      var scale = window.visualViewport.scale;
      window.visualViewport.addEventListener('resize', function () {
        var pinched = window.visualViewport.scale !== scale || fingers > 0;
        scale = window.visualViewport.scale;
        if (shown && shown.typing && !pinched)
          place();
      });
    }
    var root = qtPage().root();
    if (root) {
      // After the browser's own scrolling to the element, which a control
      // wider than the part in sight leaves cut at its start; caught on its
      // way down, as Qt's elements keep their focus events to themselves.
      root.addEventListener('focusin', function (event) {
        var element = event.target;
        requestAnimationFrame(function () {
          var control = element.getBoundingClientRect();
          if (control.width > 0 && control.height > 0)
            bringIntoSight(aroundControl(control, screen.getBoundingClientRect(), element.tagName, element.type));
        });
      }, true);
    }
    return bringIntoSight;
  }

  function showOnScreen(x, y, width, height, typing) {
    var bring = followSight();
    if (bring)
      bring({x: x, y: y, width: width, height: height, typing: typing});
  }

  // Lets the browser pan and zoom over Qt's windows, and keeps it from
  // scrolling inside them; what Qt hides is out of the focus's reach; a
  // screen reader's focus is followed from now on.
  function keepQtWindowsStill() {
    qtPage().keepWindowsStill();
    qtPage().keepHiddenOutOfReach();
    followSight();
  }

  // What Qt's text input element, which the browser focuses while a text box
  // has the focus, tells the browser of the on-screen keyboard to open: a
  // number pad (where the browser offers one) or letters, with Enter to
  // take the answer, and nothing of the browser's own help with words.
  function keyboardAttributes(numbers) {
    return [
      ['inputmode', numbers ? 'numeric' : 'text'],
      ['enterkeyhint', 'enter'],
      ['autocomplete', 'off'],
      ['autocorrect', 'off'],
      ['autocapitalize', 'off'],
      ['spellcheck', 'false'],
    ];
  }

  function setKeyboardForNumbers(numbers) {
    var input = qtPage().textInput();
    if (!input)
      return;
    keyboardAttributes(numbers).forEach(function (attribute) {
      input.setAttribute(attribute[0], attribute[1]);
    });
  }

  return {viewportFor, giveScreenRoom, markFor, aroundControl, showOnScreen, keepQtWindowsStill,
          keyboardAttributes, setKeyboardForNumbers};
})();

if (typeof Module !== 'undefined')
  Module['numbrookPageRoom'] = numbrookPageRoom;
else if (typeof module !== 'undefined')
  module.exports = numbrookPageRoom;
