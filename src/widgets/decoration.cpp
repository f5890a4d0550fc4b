#include "widgets/decoration.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace numbrook {
namespace {

constexpr char kDecoration[] = "numbrookDecoration";

class Decoration final : public QAccessibleWidget {
public:
    explicit Decoration(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Separator)
    {
    }

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.offscreen = true;
        return state;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// Asked first for an object's own class, so it answers before Qt's factory
// would for the class the control is built on.
QAccessibleInterface* decorationFor(const QString&, QObject* object)
{
    if (!object->isWidgetType() || !object->property(kDecoration).toBool())
        return nullptr;
    return new Decoration(static_cast<QWidget*>(object));
}

} // namespace

void hideFromScreenReaders(QWidget* control)
{
    static const bool factoryInstalled = (QAccessible::installFactory(decorationFor), true);
    Q_UNUSED(factoryInstalled);
    control->setProperty(kDecoration, true);
    // A screen reader that is on may have met the control as it was made, as
    // the kind Qt gives it: that view goes, and the next look finds this one.
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(control);
    if (seen && !dynamic_cast<Decoration*>(seen))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(seen));
}

} // namespace numbrook
