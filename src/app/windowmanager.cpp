#include "app/windowmanager.h"

#include "app/accessibleframe.h"
#include "app/childwindow.h"
#include "app/withinreach.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace numbrook {

void WindowManager::setArea(QMdiArea* area)
{
    installAccessibleFrames();
    m_area = area;
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    keepFocusInView(m_area);
    connect(m_area, &QMdiArea::subWindowActivated, this, &WindowManager::activeWindowChanged);
}

void WindowManager::releaseArea()
{
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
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
            child->setFixedSize(style.designClientSize);
        child->resize(style.designClientSize);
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
    // Its design needs the room its controls take, shown or hidden, once
    // its load has set them up, even maximized: where the workspace is
    // smaller, it scrolls.
    if (!child->style().fixedBorder && !child->style().designClientSize.isEmpty()) {
        const QSize border = frame->size() - child->size();
        child->setMinimumSize(child->designExtent());
        frame->setMinimumSize(child->minimumSize() + border);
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

void WindowManager::unload(WindowType type)
{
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
    frame->deleteLater();
    if (wasActive || !m_area->activeSubWindow())
        m_area->setActiveSubWindow(rest.isEmpty() ? nullptr : rest.last());
    emit activeWindowChanged();
}

void WindowManager::unloadAll()
{
    const QList<WindowType> types = m_open.keys();
    for (WindowType type : types)
        unload(type);
}

} // namespace numbrook
