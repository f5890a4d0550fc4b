#include "app/withinreach.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace numbrook {
namespace {

// How far a scroll bar moves so that the span [from, to) of the viewport's
// coordinates comes into [0, size): no further than needed, and the span's
// start first where it is longer than the room.
int shiftBy(int from, int to, int size)
{
    if (from < 0)
        return from;
    if (to > size)
        return std::min(from, to - size);
    return 0;
}

// Scrolls area so that control, inside its viewport, is in view, with a
// margin around it as far as the room allows.
void bringIntoView(QAbstractScrollArea* area, QWidget* control)
{
    QWidget* viewport = area->viewport();
    const QRect wanted =
        QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()).marginsAdded(QMargins(8, 8, 8, 8));
    const int dx = shiftBy(wanted.left(), wanted.right() + 1, viewport->width());
    const int dy = shiftBy(wanted.top(), wanted.bottom() + 1, viewport->height());
    // Under a right-to-left language a larger value shows what lies further left.
    QScrollBar* across = area->horizontalScrollBar();
    across->setValue(across->value() + (area->isRightToLeft() ? -dx : dx));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

} // namespace

void keepFocusInView(QAbstractScrollArea* area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (!now || !area->viewport()->isAncestorOf(now))
            return;
        // Once the events in hand are handled: a window just loaded sets its
        // scroll bars' range by them.
        QMetaObject::invokeMethod(
            area,
            [area, control = QPointer<QWidget>(now)] {
                if (control && area->viewport()->isAncestorOf(control))
                    bringIntoView(area, control);
            },
            Qt::QueuedConnection);
    });
}

QWidget* scrollingPage(QWidget* window, QSize designSize)
{
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* page = new QWidget;
    page->setMinimumSize(designSize);
    area->setWidget(page);
    keepFocusInView(area);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return page;
}

} // namespace numbrook
