#pragma once

#include <QLocale>
#include <QStringList>

namespace numbrook {

// The languages the program ships translations for, besides English.
QStringList shippedLanguages();

// Installs the program's translation, and Qt's own for its standard dialog
// texts, for the first of the user's languages that the program speaks.
// English, or a language it does not speak, leaves the English texts.
// Returns the language installed, or an empty text for English.
QString installTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());

// A path, web address or number set into a translated sentence, marked as a
// run of its own (Unicode's first-strong isolate): a right-to-left sentence
// then shows it whole, where "/usr/lib/numbrook/license.txt" would otherwise
// show its "/" at the far end.
QString isolated(const QString& run);

} // namespace numbrook
