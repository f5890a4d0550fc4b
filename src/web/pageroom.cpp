#include "web/pageroom.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

namespace numbrook::web {
namespace {

// The page's side of the room: pageroom.js.
emscripten::val script()
{
    return emscripten::val::module_property("numbrookPageRoom");
}

// The room the content of a scroll area needs with nothing to scroll: a
// scrolling page's least size, or the workspace's windows, a maximized one
// at its least size. Other areas (a text box) scroll by their nature.
QSize contentNeed(const QAbstractScrollArea* area)
{
    if (const auto* scroll = qobject_cast<const QScrollArea*>(area))
        return scroll->widget() ? scroll->widget()->minimumSize() : QSize();
    QSize need;
    if (const auto* workspace = qobject_cast<const QMdiArea*>(area)) {
        for (const QMdiSubWindow* frame : workspace->subWindowList()) {
            if (!frame->isVisible())
                continue;
            if (frame->isMaximized())
                need = need.expandedTo(frame->minimumSize());
            else
                need = need.expandedTo(QSize(frame->geometry().right() + 1, frame->geometry().bottom() + 1));
        }
    }
    return need;
}

bool isOutermostScrollArea(const QAbstractScrollArea* area, const QWidget* window)
{
    for (const QWidget* above = area->parentWidget(); above && above != window;
         above = above->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(above))
            return false;
    }
    return true;
}

// The size a window needs, its frame included, for its scroll areas to
// show their content whole. A maximized window has the screen's size, so
// only what lies around its areas counts with their content; any other keeps
// at least its own size.
QSize roomFor(const QWidget* window)
{
    QSize need = window->isMaximized() || window->isFullScreen() ? QSize() : window->size();
    for (const QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
        const QSize content = contentNeed(area);
        // A window that flows needs a height and no width of its own.
        if ((content.width() <= 0 && content.height() <= 0) || !area->isVisible() ||
            !isOutermostScrollArea(area, window))
            continue;
        QSize around = window->size() - area->viewport()->size();
        if (area->verticalScrollBar()->isVisible())
            around.rwidth() -= area->verticalScrollBar()->width();
        if (area->horizontalScrollBar()->isVisible())
            around.rheight() -= area->horizontalScrollBar()->height();
        need = need.expandedTo(around + content);
    }
    return need + (window->frameGeometry().size() - window->size());
}

bool isOwnWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

class PageRoom final : public QObject {
public:
    explicit PageRoom(QObject* parent)
        : QObject(parent)
    {
        m_measure.setSingleShot(true);
        m_measure.setInterval(0);
        connect(&m_measure, &QTimer::timeout, this, &PageRoom::measure);
        connect(qApp, &QApplication::focusChanged, this, &PageRoom::followFocus);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { fitWindows(true); });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            // Once the events in hand are handled, however many came.
            if (receiver->isWidgetType() && !m_measure.isActive())
                m_measure.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(receiver, event);
    }

private:
    void measure()
    {
        QSize need;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (isOwnWindow(window))
                need = need.expandedTo(roomFor(window));
        }
        if (need != m_given) {
            m_given = need;
            script().call<void>("giveScreenRoom", need.width(), need.height());
        }
        fitWindows(false);
    }

    // A window shown smaller than it needs, on a screen that was smaller
    // than it, takes its room once the screen has grown, centred as a new
    // window is; so does one whose frame the screen cut. Once the screen has
    // grown, every window is drawn anew: what its vanished scroll bars
    // covered is not otherwise.
    void fitWindows(bool screenChanged)
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!isOwnWindow(window))
                continue;
            if (screenChanged)
                window->update();
            if (window->isMaximized() || window->isFullScreen())
                continue;
            const QSize frame = window->frameGeometry().size() - window->size();
            const QSize size =
                (roomFor(window) - frame).boundedTo(room.size() - frame).expandedTo(window->size());
            if (size == window->size() && room.contains(window->frameGeometry()))
                continue;
            const QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size + frame, room);
            const QPoint frameToClient = window->geometry().topLeft() - window->frameGeometry().topLeft();
            window->setGeometry(QRect(placed.topLeft() + frameToClient, size));
        }
    }

    // Once the control is placed and the page laid out anew.
    void followFocus(QWidget*, QWidget* now)
    {
        if (!now)
            return;
        QTimer::singleShot(0, this, [control = QPointer<QWidget>(now)] {
            if (!control || !control->isVisible() || !control->screen())
                return;
            const QPoint at = control->mapToGlobal(QPoint(0, 0)) - control->screen()->geometry().topLeft();
            const QRect shown = QRect(at, control->size()).marginsAdded(QMargins(8, 8, 8, 8));
            const bool typing = control->testAttribute(Qt::WA_InputMethodEnabled);
            script().call<void>("showOnScreen", shown.x(), shown.y(), shown.width(), shown.height(), typing);
        });
    }

    QTimer m_measure;
    QSize m_given;
};

// An on-screen keyboard that fits the box with the focus: a number pad for
// a box that takes a number.
void fitKeyboard(QObject* focus)
{
    const auto* box = qobject_cast<QWidget*>(focus);
    constexpr Qt::InputMethodHints numbers = Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly;
    script().call<void>("setKeyboardForNumbers", box && (box->inputMethodHints() & numbers));
}

} // namespace

void giveWindowsRoom()
{
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, fitKeyboard);
    script().call<void>("keepQtWindowsStill");
    new PageRoom(qApp);
}

} // namespace numbrook::web
