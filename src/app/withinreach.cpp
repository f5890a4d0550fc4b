#include "app/withinreach.h"

#include "widgets/arrangement.h"
#include "widgets/design.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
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

constexpr char kShownWith[] = "numbrookShownWith";

QRect placeIn(QWidget* viewport, const QWidget* control)
{
    return QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()).marginsAdded(QMargins(8, 8, 8, 8));
}

// Scrolls area so that control, inside its viewport, is in view, with a
// margin around it as far as the room allows, and with the controls it is
// shown with where the room holds them all.
void bringIntoView(QAbstractScrollArea* area, QWidget* control)
{
    QWidget* viewport = area->viewport();
    QRect wanted = placeIn(viewport, control);
    QRect withOthers = wanted;
    for (QObject* other : control->property(kShownWith).value<QObjectList>()) {
        if (auto* widget = qobject_cast<QWidget*>(other); widget && widget->isVisible())
            withOthers |= placeIn(viewport, widget);
    }
    if (withOthers.height() <= viewport->height() && withOthers.width() <= viewport->width())
        wanted = withOthers;
    const int dx = shiftBy(wanted.left(), wanted.right() + 1, viewport->width());
    const int dy = shiftBy(wanted.top(), wanted.bottom() + 1, viewport->height());
    // Under a right-to-left language a larger value shows what lies further left.
    QScrollBar* across = area->horizontalScrollBar();
    across->setValue(across->value() + (area->isRightToLeft() ? -dx : dx));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

// At once, and again once the events in hand are handled: a window just
// loaded sets its scroll bars' range by them, and one that flowed anew asks
// for layouts as they are handled, so it waits for those too (later).
void bringLater(QAbstractScrollArea* area, QWidget* control, bool later = false)
{
    const auto bring = [area, control = QPointer<QWidget>(control)] {
        if (control && control->isVisible() && area->viewport()->isAncestorOf(control))
            bringIntoView(area, control);
    };
    bring();
    if (later)
        QTimer::singleShot(0, area,
                           [area, bring] { QMetaObject::invokeMethod(area, bring, Qt::QueuedConnection); });
    else
        QMetaObject::invokeMethod(area, bring, Qt::QueuedConnection);
}

// The area's room changed (a turned tablet, an on-screen keyboard): the
// focused control comes into view again.
class RoomWatch final : public QObject {
public:
    explicit RoomWatch(QAbstractScrollArea* area)
        : QObject(area),
          m_area(area)
    {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractScrollArea* m_area;
};

} // namespace

void showWithFocus(QWidget* control, const QList<QWidget*>& others)
{
    QObjectList list;
    for (QWidget* other : others)
        list.append(other);
    control->setProperty(kShownWith, QVariant::fromValue(list));
}

void bringFocusIntoView(QAbstractScrollArea* area)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && area->viewport()->isAncestorOf(focused))
        bringLater(area, focused, true);
}

bool RoomWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        bringFocusIntoView(m_area);
    return QObject::eventFilter(watched, event);
}

void keepFocusInView(QAbstractScrollArea* area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->viewport()->isAncestorOf(now))
            bringLater(area, now);
    });
    new RoomWatch(area);
}

bool flowsIn(QSize room, QSize design, int scrollBarWidth, bool touch)
{
    const int width = room.width() - (design.height() > room.height() ? scrollBarWidth : 0);
    return touch || width < design.width();
}

namespace {

// Follows the room of a scroll area's page: the page needs the design's size
// while its controls stand as designed, and the height of the flowing
// controls while they flow.
class PageRoom final : public QObject {
public:
    PageRoom(QScrollArea* area, QWidget* page, QSize designSize, bool touch)
        : QObject(area),
          m_area(area),
          m_page(page),
          m_designSize(designSize),
          m_touch(touch),
          m_arrangement(Arrangement::of(page))
    {
        m_arrangement->setTouchTargets(touch);
        connect(m_arrangement, &Arrangement::flowed, page,
                [page](int height) { page->setMinimumSize(0, height); });
        connect(m_arrangement, &Arrangement::redesigned, this, [this] { follow(); });
        area->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_area && event->type() == QEvent::Resize)
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        // The design at the text size of the moment.
        const QSize design = atTextScale(m_designSize);
        const bool flowing =
            flowsIn(m_area->size(), design,
                    m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area), m_touch);
        if (!flowing)
            m_page->setMinimumSize(design);
        m_arrangement->setFlowing(flowing);
    }

    QScrollArea* m_area;
    QWidget* m_page;
    QSize m_designSize;
    bool m_touch;
    Arrangement* m_arrangement;
};

} // namespace

QWidget* scrollingPage(QWidget* window, QSize designSize, bool touch)
{
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* page = new QWidget;
    page->setMinimumSize(atTextScale(designSize));
    area->setWidget(page);
    new PageRoom(area, page, designSize, touch);
    keepFocusInView(area);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return page;
}

} // namespace numbrook
