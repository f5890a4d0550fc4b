/*
 * Styles an existing label, then connects its click; the label's own text serves as the address.
 */
#include "linklabel.h"

#include "appcontext.h"
#include "clickablelabel.h"
#include "colours.h"
#include "design.h"
#include "handler.h"

#include <QCoreApplication>

namespace numbrook {

void setUpLinkLabel(AppContext& context, ClickableLabel* label, const QString& address)
{
    label->setWordWrap(false);
    label->setText(address);
    setTextColour(label, kPureBlue);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    // Sized last, because the wrapping, text and font set above all affect the size needed.
    label->adjustSize();
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleDescription(QCoreApplication::translate("LinkLabel", "Link"));
    // The text is read at click time; context is held by reference and must outlive this
    // connection.
    onEvent(context, label, &ClickableLabel::clicked, label,
            [&context, label] { context.platform.openAddress(label->text().toStdString()); });
}

} // namespace numbrook
