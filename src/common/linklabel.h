#pragma once

#include <QString>

namespace numbrook {

class ClickableLabel;
struct AppContext;

// Turns a label into a link: it sizes itself to the address it shows, in
// underlined pure blue, and a click hands the address to the user's browser.
void setUpLinkLabel(AppContext& context, ClickableLabel* label, const QString& address);

} // namespace numbrook
