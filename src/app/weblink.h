#pragma once

#include <QString>

namespace numbrook {

struct AppContext;
class LinkLabel;

// Turns a link label to an address: it sizes itself to the address it shows,
// in underlined pure blue, and opening it hands the address to the user's
// browser.
void setUpLinkLabel(AppContext& context, LinkLabel* label, const QString& address);

} // namespace numbrook
