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

// Loads and unloads the program's child windows by name. Loading a window
// creates it, runs its load and shows it; loading one that is open does
// nothing at all. Unloading closes and discards it, so the next load starts
// it afresh from its design.
class WindowManager : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChildWindow*()>;

    void setArea(QMdiArea* area);
    // Called when the main window goes: its workspace and children go with it.
    void releaseArea();
    void registerWindow(const QString& name, Factory factory);

    void load(const QString& name);
    void unload(const QString& name);
    void unloadAll();

    bool isLoaded(const QString& name) const;
    ChildWindow* window(const QString& name) const;
    template <typename W>
    W* window(const QString& name) const { return qobject_cast<W*>(window(name)); }

    // The child whose menu the main window shows, or null.
    ChildWindow* activeWindow() const;

signals:
    void activeWindowChanged();

private:
    QMdiSubWindow* frameFor(ChildWindow* child);

    QMdiArea* m_area = nullptr;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QMdiSubWindow>> m_open;
};

} // namespace numbrook
