/*
 * Extends a text label to report mouse clicks.
 */
#include "widgets/clickablelabel.h"

#include <QMouseEvent>

namespace numbrook {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing the button outside the label, after dragging off it, is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace numbrook
