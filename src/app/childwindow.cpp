#include "app/childwindow.h"

#include <QMdiSubWindow>

namespace numbrook {

ChildWindow::ChildWindow(const QString& name, const QString& caption, WindowStyle style)
    : m_style(style)
{
    setObjectName(name);
    setWindowTitle(caption);
}

void ChildWindow::setReading(const QString& text)
{
    setAccessibleDescription(text);
    // Inside the main window it is the frame around the window that a screen
    // reader finds focused.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setAccessibleDescription(text);
}

QAction* ChildWindow::addMenuItem(const char* name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    m_menuItems.append(action);
    return action;
}

} // namespace numbrook
