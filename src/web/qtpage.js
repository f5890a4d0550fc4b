// What the program's page relies on of the page that Qt builds, in one
// place, for the program's other scripts (pageroom.js, screenreader.js),
// as Module.numbrookQtPage. Read from Qt 6.8.2's wasm platform plugin
// (qwasmscreen.cpp, qwasmaccessibility.cpp, qwasminputcontext.cpp); the
// build stops on any other Qt than 6.8 (CMakeLists.txt beside this file),
// and a new Qt is checked against these names first. The stylesheet of
// page/numbrook.html.in names the enable button's class too.
// - Qt keeps its windows, and its mirror of their controls for screen
//   readers, in the shadow tree of an element of the id shadowHostId.
// - Until a reader's user presses it, each window has a button of the class
//   enableButtonClass that turns the mirror on.
// - A control's element has the id that QAccessibleBridgeUtils::accessibleId
//   gives it: the object names from the application down to the control;
//   a window opened again adds new elements under the same ids.
// - The element that takes the keyboard's text is an input element with the
//   property inputContextProperty, which Qt makes a child of the body (the
//   program moves it into the page's main content, where Qt's screen is).
var numbrookQtPage = {
  shadowHostId: 'qt-shadow-container',
  enableButtonClass: 'hidden-visually-read-by-screen-reader',
  inputContextProperty: 'data-qinputcontext',

  // Qt's shadow tree, or null before Qt has made it.
  root: function() {
    var host = document.getElementById(this.shadowHostId);
    return host ? host.shadowRoot : null;
  },

  // The newest element of the control with this id, or null.
  element: function(id) {
    var root = this.root();
    var found = root ? root.querySelectorAll('[id="' + CSS.escape(id) + '"]') : [];
    return found.length ? found[found.length - 1] : null;
  },

  isEnableButton: function(element) {
    return !!(element && element.classList && element.classList.contains(this.enableButtonClass));
  },

  enableButtons: function() {
    var root = this.root();
    return root ? root.querySelectorAll('button.' + this.enableButtonClass) : [];
  },

  // Qt's windows take no touch gesture for the browser (touch-action: none)
  // and clip what lies outside them with overflow: hidden, which a browser
  // still scrolls to bring a focused element of the mirror into view: the
  // picture then slides away and the mirror shows. The page pans and
  // pinch-zooms over them instead, and nothing scrolls inside them. Qt
  // focuses its text input element at every tap, and the browser would
  // scroll the page to that element, wherever it stands, under the finger:
  // the program brings its focus into sight itself.
  windowClasses: ['qt-screen', 'qt-window', 'qt-window-contents'],
  keepWindowsStill: function() {
    var root = this.root();
    if (!root || root.getElementById('numbrook-still'))
      return;
    var style = document.createElement('style');
    style.id = 'numbrook-still';
    var selectors = this.windowClasses.map(function(name) { return '.' + name; });
    style.textContent = selectors.join(', ') + ' { overflow: clip !important; }\n' +
        selectors.map(function(s) { return s + ', ' + s + ' *'; }).join(', ') +
        ' { touch-action: pan-x pan-y pinch-zoom !important; }';
    root.appendChild(style);
    var input = this.textInput();
    if (input) {
      var focus = input.focus;
      input.focus = function(options) {
        focus.call(this, Object.assign({}, options, {preventScroll: true}));
      };
    }
  },

  // Qt marks the element of a control it hides aria-hidden, yet leaves it
  // where the keyboard and a screen reader's focus can reach it (a menu
  // item of the main window while a child window's menu is on show): such
  // an element is made inert while it is hidden.
  keepHiddenOutOfReach: function() {
    var root = this.root();
    if (!root || root.numbrookInert)
      return;
    root.numbrookInert = true;
    var follow = function(element) {
      if (element.getAttribute('aria-hidden') === 'true')
        element.setAttribute('inert', '');
      else
        element.removeAttribute('inert');
    };
    Array.prototype.forEach.call(root.querySelectorAll('[aria-hidden]'), follow);
    new MutationObserver(function(changes) {
      changes.forEach(function(change) {
        if (change.type === 'attributes')
          follow(change.target);
        else
          Array.prototype.forEach.call(change.addedNodes, function(node) {
            if (node.nodeType === 1 && node.hasAttribute('aria-hidden'))
              follow(node);
          });
      });
    }).observe(root, {subtree: true, childList: true, attributes: true, attributeFilter: ['aria-hidden']});
  },

  textInput: function() {
    var property = this.inputContextProperty;
    return Array.prototype.find.call(document.getElementsByTagName('input'), function(element) {
      return element[property] !== undefined;
    }) || null;
  },
};

if (typeof Module !== 'undefined')
  Module['numbrookQtPage'] = numbrookQtPage;
else if (typeof module !== 'undefined')
  module.exports = numbrookQtPage;
