/*
 * Watches the application's events and turns focus arrivals and notifications into the words a
 * screen reader would say, appended to heard in the order they come.
 */
#include "speechrecorder.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace numbrook {

SpeechRecorder::SpeechRecorder()
{
    qApp->installEventFilter(this);
}

SpeechRecorder::~SpeechRecorder()
{
    qApp->removeEventFilter(this);
}

bool SpeechRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::Show)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QAccessibleInterface* seen = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    // Objects that are not widgets, or have no accessible interface, have nothing to say.
    if (!seen)
        return false;
    const QString name = seen->text(QAccessible::Name);
    const QString description = seen->text(QAccessible::Description);
    if (event->type() == QEvent::FocusIn)
        heard << (description.isEmpty() ? name : name + QStringLiteral(". ") + description);
    else if (seen->role() == QAccessible::Notification)
        heard << name;
    // Returning false passes the event on, so recording does not swallow it.
    return false;
}

} // namespace numbrook
