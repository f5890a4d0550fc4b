// What the program's page relies on of the page that Qt builds, in one
// place. Read from Qt 6.8.2's wasm platform plugin (qwasmscreen.cpp,
// qwasmaccessibility.cpp, qwasminputcontext.cpp); the build stops on any
// other Qt than 6.8 (CMakeLists.txt beside this file), and a new Qt is
// checked against these names first. The stylesheet of numbrook.html.in
// names the enable button's class too.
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
Module['numbrookQtPage'] = {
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

  textInput: function() {
    var property = this.inputContextProperty;
    return Array.prototype.find.call(document.getElementsByTagName('input'), function(element) {
      return element[property] !== undefined;
    }) || null;
  },
};
