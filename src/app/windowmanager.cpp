#include "app/windowmanager.h"

#include "app/accessibleframe.h"
#include "app/childwindow.h"
#include "app/withinreach.h"

#include "widgets/arrangement.h"
#include "widgets/design.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace numbrook {

void WindowManager::setArea(QMdiArea* area, bool touch)
{
    installAccessibleFrames();
    m_area = area;
    m_touch = touch;
    m_area->installEventFilter(this);
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    keepFocusInView(m_area);
    connect(m_area, &QMdiArea::subWindowActivated, this, &WindowManager::activeWindowChanged);
}

void WindowManager::releaseArea()
{
    if (m_area) {
        disconnect(m_area, nullptr, this, nullptr);
        m_area->removeEventFilter(this);
    }
    m_area = nullptr;
    m_open.clear();
}

void WindowManager::registerWindow(WindowType type, Factory factory)
{
    m_factories.insert(type, std::move(factory));
}

ChildWindow* WindowManager::window(WindowType type) const
{
    const QPointer<QMdiSubWindow> frame = m_open.value(type);
    // The guarded pointer turns null once the frame is deleted, so a stale entry counts as not
    // loaded.
    return frame ? qobject_cast<ChildWindow*>(frame->widget()) : nullptr;
}

ChildWindow* WindowManager::window(const QString& name) const
{
    for (const QPointer<QMdiSubWindow>& frame : m_open) {
        auto* child = frame ? qobject_cast<ChildWindow*>(frame->widget()) : nullptr;
        if (child && child->objectName() == name)
            return child;
    }
    return nullptr;
}

ChildWindow* WindowManager::activeWindow() const
{
    QMdiSubWindow* frame = m_area ? m_area->activeSubWindow() : nullptr;
    return frame ? qobject_cast<ChildWindow*>(frame->widget()) : nullptr;
}

static Qt::WindowFlags flagsFor(const WindowStyle& style)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The minimize and maximize buttons depend on the control box: without it, the style's
    // settings for them have no effect.
    if (style.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minimizeButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style.maximizeButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

QMdiSubWindow* WindowManager::frameFor(ChildWindow* child)
{
    const WindowStyle& style = child->style();
    QMdiSubWindow* frame = m_area->addSubWindow(child, flagsFor(style));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(child->windowTitle());
    frame->setAccessibleDescription(child->accessibleDescription());
    // The frame follows the caption that the window's load may set.
    connect(child, &QWidget::windowTitleChanged, frame, &QWidget::setWindowTitle);
    if (!style.designClientSize.isEmpty()) {
        // The workspace placed the frame at its first size; under a right-to-left
        // language its right edge is the placed one, so it grows to the left,
        // its right edge in sight where the workspace is scrolled.
        const int placedRight = frame->geometry().right();
        if (style.fixedBorder)
            child->setFixedSize(atTextScale(style.designClientSize));
        child->resize(atTextScale(style.designClientSize));
        frame->adjustSize();
        if (m_area->isRightToLeft()) {
            const int right = std::clamp(placedRight, frame->width() - 1, m_area->viewport()->width() - 1);
            frame->move(right - frame->width() + 1, frame->y());
        }
    }
    return frame;
}

void WindowManager::load(WindowType type)
{
    if (window(type))
        return;
    if (!m_area || !m_factories.contains(type))
        throw std::logic_error(std::string("No window registered as ") + type->className());

    ChildWindow* child = m_factories.value(type)();
    QMdiSubWindow* frame = frameFor(child);
    m_open.insert(type, frame);
    child->formLoad();
    // The load may have unloaded this very window.
    if (!window(type))
        return;
    // Once its load has set its controls up, the window takes the room it
    // needs, as designed or flowing.
    if (Arrangement* arrangement = Arrangement::find(child)) {
        connect(arrangement, &Arrangement::flowed, frame, [this, frame] {
            fitToRoom(frame);
            bringFocusIntoView(m_area);
        });
        connect(arrangement, &Arrangement::redesigned, frame, [this, frame] { fitToRoom(frame); });
        fitToRoom(frame);
    }
    // A frame that opens maximized shows, hides and shows again as the
    // workspace maximizes it; the window joins it once it stands, so that its
    // controls appear once, not three times, and the keyboard focus stays
    // where the load put it. (Each appearance is an event for every control
    // that a screen reader works through before it says the window.)
    child->hide();
    if (child->style().opensMaximized)
        frame->showMaximized();
    else
        frame->showNormal();
    child->show();
    m_area->setActiveSubWindow(frame);
    emit activeWindowChanged();
}

// A window whose design is wider than the workspace, or any window under a
// finger, flows into the workspace's width, taking the height its controls
// then need. Otherwise it needs the design's room, controls shown or hidden,
// even maximized. Where the workspace is smaller than what a window needs,
// the workspace scrolls.
void WindowManager::fitToRoom(QMdiSubWindow* frame)
{
    auto* child = qobject_cast<ChildWindow*>(frame->widget());
    Arrangement* arrangement = child ? Arrangement::find(child) : nullptr;
    const WindowStyle& style = child ? child->style() : WindowStyle{};
    if (!arrangement || style.designClientSize.isEmpty())
        return;
    // A child wider than its frame, as the frame has yet to follow it, has
    // no border to speak of.
    const QSize border = (frame->size() - child->size()).expandedTo(QSize(0, 0));
    const QSize design = child->designExtent();
    const int room = m_area->width() - 2 * m_area->frameWidth() - border.width();
    const int roomHeight = m_area->height() - 2 * m_area->frameWidth() - border.height();
    const int scrollBar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    const bool flowing = flowsIn(QSize(room, roomHeight), design, scrollBar, m_touch);
    arrangement->setTouchTargets(m_touch);
    arrangement->setFlowing(flowing);
    if (style.fixedBorder) {
        QSize size = atTextScale(style.designClientSize);
        if (flowing) {
            // Narrower by a scroll bar where the workspace scrolls it.
            for (const int width : {room, room - scrollBar}) {
                size.setWidth(std::min(design.width(), std::max(width, 1)));
                size.setHeight(arrangement->flowingHeight(size.width()));
                if (size.height() <= roomHeight)
                    break;
            }
        }
        if (child->size() != size || child->minimumSize() != size) {
            child->setFixedSize(size);
            frame->adjustSize();
        }
        // Within the workspace's width, where it can be.
        const int right = frame->x() + frame->width();
        if (right > m_area->viewport()->width())
            frame->move(std::max(0, m_area->viewport()->width() - frame->width()), frame->y());
        return;
    }
    const QSize needed = flowing ? QSize(0, arrangement->flowingHeight(child->width())) : design;
    if (child->minimumSize() != needed) {
        child->setMinimumSize(needed);
        frame->setMinimumSize(needed + border);
        // A maximized frame fills the workspace's view, and no more than it
        // needs: one that flowed taller shrinks back to it.
        if (frame->isMaximized())
            frame->resize(m_area->viewport()->size().expandedTo(frame->minimumSize()));
    }
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area && event->type() == QEvent::Resize) {
        for (const QPointer<QMdiSubWindow>& frame : std::as_const(m_open)) {
            if (frame)
                fitToRoom(frame);
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowManager::unload(WindowType type)
{
    // Taken out of the map first, so window() no longer finds the type while the removal sends its
    // signals.
    QPointer<QMdiSubWindow> frame = m_open.take(type);
    if (!frame)
        return;
    const bool wasActive = m_area->activeSubWindow() == frame;
    // The window active before this one, taken now: the removal activates
    // a window of the workspace's own choosing.
    QList<QMdiSubWindow*> rest = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    rest.removeAll(frame);
    m_area->removeSubWindow(frame);
    frame->hide();
    // Deletion waits for the event loop, so a window that unloads itself from formLoad() or a
    // handler can still return through its own code.
    frame->deleteLater();
    // The history lists the latest activated window last. If another window was active, it stays
    // so.
    if (wasActive || !m_area->activeSubWindow())
        m_area->setActiveSubWindow(rest.isEmpty() ? nullptr : rest.last());
    emit activeWindowChanged();
}

void WindowManager::unloadAll()
{
    // A copy of the keys, since unload() removes entries from m_open during the loop.
    const QList<WindowType> types = m_open.keys();
    for (WindowType type : types)
        unload(type);
}

} // namespace numbrook
