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
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->adjustSize();
    label->setCursor(Qt::PointingHandCursor);
    onEvent(context, label, &ClickableLabel::clicked, label,
            [&context, label] { context.platform.openAddress(label->text()); });
}

} // namespace numbrook
