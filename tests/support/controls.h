#pragma once

#include "app/childwindow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

#include <source_location>
#include <type_traits>

namespace numbrook {

// Whether object is window's own, not a control of another window inside it
// (a child window in the main window's workspace, with its own "mnuExit").
inline bool belongsTo(const QObject* object, const QObject* window)
{
    for (const QObject* up = object->parent(); up && up != window; up = up->parent()) {
        if (qobject_cast<const ChildWindow*>(up))
            return false;
    }
    return true;
}

// The controls of window of that kind whose objectName is name, those of
// windows inside it left out; none where there is no window.
template <typename Control = QWidget>
QList<Control*> ownControls(const QObject* window, const QString& name)
{
    QList<Control*> own;
    if (!window)
        return own;
    for (Control* found : window->findChildren<Control*>(name)) {
        if (belongsTo(found, window))
            own.append(found);
    }
    return own;
}

// The control of window whose objectName is name: every control carries its
// design name ("cmdCheck", "Option14", "Picture1(3)", "mnuExit"); a menu item
// is a QAction. A name the window lacks, or has twice, or a window that is
// not there (null), fails the running test, naming both and the line that
// asked; what comes back then is a stand-in that belongs to no window (null
// for a kind that cannot be made without arguments), so the test goes on to
// its end without a crash, its later checks fail on the stand-in, and the
// next tests run as usual.
template <typename Control = QWidget>
Control* control(const QObject* window, const QString& name,
                 const std::source_location where = std::source_location::current())
{
    const QList<Control*> own = ownControls<Control>(window, name);
    if (own.size() == 1)
        return own.first();
    const QString problem = !window
        ? QStringLiteral("the window is not open to find %1").arg(name)
        : QStringLiteral("%1 has %2 control %3 of that kind")
              .arg(window->objectName(),
                   own.isEmpty() ? QStringLiteral("no") : QStringLiteral("more than one"), name);
    QTest::qFail(qPrintable(problem), where.file_name(), int(where.line()));
    if constexpr (std::is_default_constructible_v<Control>)
        return new Control; // left for the end of the test program: only a failed test makes one
    else
        return nullptr;
}

} // namespace numbrook
