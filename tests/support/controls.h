#pragma once

#include "app/childwindow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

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

// The control of window whose objectName is name: every control carries its
// design name ("cmdCheck", "Option14", "Picture1(3)", "mnuExit"); a menu item
// is a QAction. A name the window lacks, or has twice, stops the test
// program, naming both.
template <typename Control = QWidget>
Control* control(const QObject* window, const QString& name)
{
    QList<Control*> own;
    for (Control* found : window->findChildren<Control*>(name)) {
        if (belongsTo(found, window))
            own.append(found);
    }
    if (own.size() != 1)
        qFatal("%s has %s control %s of that kind", qPrintable(window->objectName()),
               own.isEmpty() ? "no" : "more than one", qPrintable(name));
    return own.first();
}

} // namespace numbrook
