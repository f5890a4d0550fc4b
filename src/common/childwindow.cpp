/*
 * Names a window and builds its menu list, whose actions belong to the window and keep the order
 * of their addMenuItem() calls.
 */
#include "childwindow.h"

namespace numbrook {

ChildWindow::ChildWindow(const QString& name, const QString& caption, WindowStyle style)
    : m_style(style)
{
    setObjectName(name);
    setWindowTitle(caption);
}

QAction* ChildWindow::addMenuItem(const char* name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    m_menuItems.append(action);
    return action;
}

} // namespace numbrook
