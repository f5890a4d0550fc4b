/*
 * Filters the whole application's key events and rewrites the modifier flags of Alt, Shift,
 * Control and Meta themselves, so that each event carries its own key's state from before the
 * event.
 */
#include "web/modifierkeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace numbrook::web {
namespace {

class ModifierKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers own = modifierOf(key->key());
            // Read from the base class because QKeyEvent::modifiers() flips the key's own flag.
            // Pressing Shift with Control held, stored as Control+Shift, becomes Control, which
            // QKeyEvent then reports as Control+Shift.
            const Qt::KeyboardModifiers before = key->QInputEvent::modifiers();
            if (own != Qt::NoModifier)
                key->setModifiers(type == QEvent::KeyRelease ? before | own : before & ~own);
        }
        return QObject::eventFilter(receiver, event);
    }

private:
    static Qt::KeyboardModifiers modifierOf(int key)
    {
        switch (key) {
        case Qt::Key_Alt:
            return Qt::AltModifier;
        case Qt::Key_Shift:
            return Qt::ShiftModifier;
        case Qt::Key_Control:
            return Qt::ControlModifier;
        case Qt::Key_Meta:
            return Qt::MetaModifier;
        default:
            return Qt::NoModifier;
        }
    }
};

} // namespace

void mendModifierKeys()
{
    // The application must exist by now; it owns the filter.
    qApp->installEventFilter(new ModifierKeys(qApp));
}

} // namespace numbrook::web
