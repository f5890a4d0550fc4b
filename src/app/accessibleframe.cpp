/*
 * Supplies Qt's accessibility layer with its own view of MDI frames. Once the factory is
 * registered, Qt hands it a class name and an object, and gets back an interface for a
 * QMdiSubWindow. That interface stores no state: title, flags, child and rectangle are read from
 * the live frame at each query.
 */
#include "app/accessibleframe.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMdiSubWindow>

namespace numbrook {
namespace {

// Says what Qt's own view of a frame says (its title as its name, the
// window inside as its one child), with the frame on the screen while any
// of it is in the workspace's view.
class AccessibleFrame final : public QAccessibleWidget {
public:
    explicit AccessibleFrame(QMdiSubWindow* frame)
        : QAccessibleWidget(frame, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return frame()->windowTitle().remove(QLatin1String("[*]"));
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        if (!frame()->isMaximized()) {
            state.movable = true;
            state.sizeable = true;
        }
        const QWidget* focus = QApplication::focusWidget();
        state.focused = focus == frame() || frame()->isAncestorOf(focus);
        state.invisible = !frame()->isVisible();
        // Both rectangles are in the parent's coordinates. In a view 800 wide, a frame starting at
        // x = 700 still overlaps and counts as on screen; one starting at 800 does not.
        if (const QWidget* view = frame()->parentWidget())
            state.offscreen = !view->contentsRect().intersects(frame()->geometry());
        state.disabled = !frame()->isEnabled();
        return state;
    }

    int childCount() const override { return frame()->widget() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        if (index != 0 || !frame()->widget())
            return nullptr;
        return QAccessible::queryAccessibleInterface(frame()->widget());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Without the object check, a child interface with no object would match an empty frame's
        // null widget and get index 0.
        return child && child->object() && child->object() == frame()->widget() ? 0 : -1;
    }

    QRect rect() const override
    {
        if (frame()->isHidden())
            return {};
        return {frame()->mapToGlobal(QPoint(0, 0)), frame()->size()};
    }

private:
    QMdiSubWindow* frame() const { return static_cast<QMdiSubWindow*>(object()); }
};

QAccessibleInterface* frameFor(const QString& className, QObject* object)
{
    // Null leaves the object to Qt's other factories.
    if (className != QLatin1String("QMdiSubWindow"))
        return nullptr;
    return new AccessibleFrame(static_cast<QMdiSubWindow*>(object));
}

} // namespace

void installAccessibleFrames()
{
    // The static initializer runs once, so repeated calls register nothing more.
    static const bool installed = (QAccessible::installFactory(frameFor), true);
    Q_UNUSED(installed);
}

} // namespace numbrook
