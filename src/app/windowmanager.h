#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace numbrook {

class ChildWindow;

// Loads and unloads the program's child windows by their class: the program
// says which window it wants by type, so a window that does not exist is a
// build error. Loading a window creates it, runs its load and shows it;
// loading one that is open does nothing at all. Unloading closes and discards
// it, so the next load starts it afresh from its design.
class WindowManager : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChildWindow*()>;

    // touch: a finger is the pointer, so every window's controls flow at a
    // finger's size.
    void setArea(QMdiArea* area, bool touch = false);
    // Called when the main window goes: its workspace and children go with it.
    void releaseArea();

    template <typename W>
    void registerWindow(std::function<W*()> factory)
    {
        registerWindow(&W::staticMetaObject,
                       [factory = std::move(factory)]() -> ChildWindow* { return factory(); });
    }
    template <typename W>
    void load()
    {
        load(&W::staticMetaObject);
    }
    template <typename W>
    void unload()
    {
        unload(&W::staticMetaObject);
    }
    void unloadAll();

    template <typename W>
    bool isLoaded() const
    {
        return window(&W::staticMetaObject) != nullptr;
    }
    template <typename W>
    W* window() const
    {
        return qobject_cast<W*>(window(&W::staticMetaObject));
    }

    // The open window whose objectName, its design name, is name: for tests,
    // which find windows as they find controls.
    ChildWindow* window(const QString& name) const;

    // The child whose menu the main window shows, or null.
    ChildWindow* activeWindow() const;

signals:
    void activeWindowChanged();

private:
    using WindowType = const QMetaObject*;

    void registerWindow(WindowType type, Factory factory);
    void load(WindowType type);
    void unload(WindowType type);
    ChildWindow* window(WindowType type) const;
    QMdiSubWindow* frameFor(ChildWindow* child);
    void fitToRoom(QMdiSubWindow* frame);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMdiArea* m_area = nullptr;
    bool m_touch = false;
    QHash<WindowType, Factory> m_factories;
    QHash<WindowType, QPointer<QMdiSubWindow>> m_open;
};

} // namespace numbrook
