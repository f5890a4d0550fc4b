#pragma once

#include <QString>

// A screen reader in the browser hears the program as one on the desktop
// does. Qt mirrors the controls as elements of the page once the reader's
// user asks for it (its "Enable Screen Reader" button, which comes first in
// the page, in the user's language); the bridge gives those elements the
// names and states a reader needs, and says in the page's live region what a
// desktop reader says as the focus lands on a control (its name, and its
// description where it has one) and what the program announces (a new
// problem, a check's result, the mode, a window's texts), once each and in
// the order the program says them. The element that takes the keys carries
// the program's name. The page's side of it is screenreader.js.
namespace numbrook::web {

void startScreenReaderBridge(const QString& enableButtonText, const QString& programName);

// The language of the page's text, as a web page names it ("de", "pt-BR"),
// and whether it reads right to left: what a screen reader speaks it in.
void setPageLanguage(const QString& language, bool rightToLeft);

} // namespace numbrook::web
