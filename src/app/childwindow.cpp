#include "app/childwindow.h"

#include "widgets/arrangement.h"
#include "widgets/design.h"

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
    // A control's right and lower edges count, where the design places it
    // (it may flow since); one that starts left of or above the client area
    // (a band across the window) needs no room there.
    const Arrangement* arrangement = Arrangement::find(this);
    QSize extent = atTextScale(m_style.designClientSize);
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        QRect placed = arrangement ? arrangement->designedPlace(control) : QRect();
        if (placed.isNull())
            placed = control->geometry();
        extent = extent.expandedTo(QSize(placed.right() + 1, placed.bottom() + 1));
    }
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
