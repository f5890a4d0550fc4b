// The page's own words: while the program loads, where the browser cannot
// run it, and where it stops. Each is marked for the translation files (the
// context WebPage of translations/numbrook_*.ts); the page's build puts
// every language's words, its tag and its direction beside them in
// pageTranslations (pagetranslations.py). %1 is the program's name. Plain
// old JavaScript, so that a browser too old for the program still reads it.

// The translation the page speaks of translations, for a reader of the
// languages wanted, most wanted first (the browser's, "de-AT", "pt"), or
// null for English: the first of them that the program speaks, chosen as
// the program chooses: "de-AT" falls back to "de", "pt" is the "pt_BR" the
// program ships, and English, or a language it does not ship, stays
// English.
function pageTranslationFor(translations, wanted) {
  var chosen = null;
  for (var i = 0; i < wanted.length && !chosen; i++) {
    var parts = String(wanted[i]).split(/[-_]/);
    var language = parts[0].toLowerCase();
    if (language === "en")
      break;
    var region = parts.length > 1 && /^[A-Za-z]{2}$/.test(parts[parts.length - 1]) ? parts[parts.length - 1].toUpperCase() : "";
    if (region && translations[language + "_" + region])
      chosen = translations[language + "_" + region];
    else if (translations[language])
      chosen = translations[language];
    else if (!region) {
      for (var name in translations) {
        if (name.split("_")[0] === language)
          chosen = translations[name];
      }
    }
  }
  return chosen;
}

if (typeof module === "object" && module.exports) {
  // Node's tests take the choice alone (tests/web/unit/pagetexts.test.mjs).
  module.exports = {pageTranslationFor: pageTranslationFor};
} else {
  var pageTexts = (function (translations, programName) {
    var chosen = pageTranslationFor(translations, navigator.languages || [navigator.language || "en"]);
    function qsTranslate(context, text) {
      var words = chosen && chosen.texts[text];
      return (words || text).replace(/%1/g, programName);
    }
    return {
      language: chosen ? chosen.language : "en",
      rightToLeft: !!chosen && chosen.direction === "RTL",
      //: Shown while the web page fetches and starts the program.
      loading: qsTranslate("WebPage", "Loading..."),
      //: Shown where the web browser cannot run programs compiled for the web (WebAssembly). %1 is the program's name.
      noWebAssembly: qsTranslate("WebPage", "This browser cannot run %1: it has no WebAssembly. Open this page in an up-to-date web browser, or ask the person who looks after this computer."),
      //: Shown where the web browser is too old for the program's page. %1 is the program's name.
      tooOld: qsTranslate("WebPage", "This browser cannot run %1: it is too old. Open this page in an up-to-date web browser, or ask the person who looks after this computer."),
      //: Shown where the program's files could not be fetched while the computer is offline. %1 is the program's name.
      offline: qsTranslate("WebPage", "%1 could not be loaded: this computer is offline, and %1 needs the network once to keep itself for later. Connect to the network and reload the page."),
      //: Shown where the program's files could not be fetched. %1 is the program's name.
      notLoaded: qsTranslate("WebPage", "%1 could not be loaded. Reload the page to try again."),
      //: Shown where the program stopped with an error in the web browser. %1 is the program's name, %2 the error's own words (or "an error").
      crashed: qsTranslate("WebPage", "%1 could not go on here: %2. Reload the page to start it again."),
      //: Stands for the words of an error that has none, in "could not go on here: %2".
      anError: qsTranslate("WebPage", "an error"),
      //: The page's description, which search engines show under its name. %1 is the program's name.
      description: qsTranslate("WebPage", "%1: practise the times tables from 0 to 12. Type the product, check it, and see a happy or a sad face; tests of twelve questions keep the score.")
    };
  })(pageTranslations, "@PROGRAM_NAME@");
  document.querySelector('meta[name="description"]').setAttribute("content", pageTexts.description);
  document.documentElement.lang = pageTexts.language;
  document.documentElement.dir = pageTexts.rightToLeft ? "rtl" : "ltr";
}
