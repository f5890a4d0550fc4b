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
    QRect extent(QPoint(0, 0), m_style.designClientSize);
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            extent |= control->geometry();
    return extent.size().expandedTo(QSize(extent.right() + 1, extent.bottom() + 1));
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
