#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace numbrook {

// The control of window whose objectName is name: every control carries its
// design name ("cmdCheck", "Option14", "Picture1(3)", "mnuExit"). A name the
// window lacks stops the test program, naming both.
template <typename Control = QWidget>
Control* control(const QObject* window, const QString& name)
{
    Control* found = window->findChild<Control*>(name);
    if (!found)
        qFatal("%s has no control %s of that kind", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

} // namespace numbrook
