#include "app/childwindow.h"

#include <QMdiSubWindow>

namespace numbrook {

ChildWindow::ChildWindow(const QString& name, const QString& caption, WindowStyle style)
    : m_style(style)
{
    setObjectName(name);
    setWindowTitle(caption);
}

QSize ChildWindow::designExtent() const
{
    if (m_designExtent.isValid())
        return m_designExtent;
    // A control's right and lower edges count; one that starts left of or
    // above the client area (a band across the window) needs no room there.
    QSize extent = m_style.designClientSize;
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect placed = control->geometry();
        if (!control->isWindow())
            extent = extent.expandedTo(QSize(placed.right() + 1, placed.bottom() + 1));
    }
    m_designExtent = extent;
    return extent;
}

void ChildWindow::setReading(const QString& text)
{
    setAccessibleDescription(text);
    // Inside the main window it is the frame around the window that a screen
    // reader finds focused.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setAccessibleDescription(text);
}

QAction* appendMenuItem(QList<QAction*>& items, QObject* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    items.append(action);
    return action;
}

QAction* ChildWindow::addMenuItem(const char* name, const QString& caption)
{
    return appendMenuItem(m_menuItems, this, name, caption);
}

} // namespace numbrook
