#include "app/weblink.h"

#include "app/appcontext.h"
#include "app/handler.h"

#include "widgets/colours.h"
#include "widgets/contrast.h"
#include "widgets/design.h"
#include "widgets/linklabel.h"

namespace numbrook {

void setUpLinkLabel(AppContext& context, LinkLabel* label, const QString& address)
{
    label->setWordWrap(false);
    label->setText(address);
    setDesignColour(label, ColourRole::Link, kPureBlue);
    // Underlined, and otherwise the window's font, whose size follows the
    // user's text size.
    QFont underlined;
    underlined.setUnderline(true);
    label->setFont(underlined);
    label->adjustSize();
    // An address wider than the room its window has, at a large text size,
    // goes on after a slash rather than being cut off.
    label->setWordWrap(true);
    label->setCursor(Qt::PointingHandCursor);
    onEvent(context, label, &ClickableLabel::clicked, label,
            [&context, label] { context.platform.openAddress(label->text()); });
}

} // namespace numbrook
