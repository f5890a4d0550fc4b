#pragma once

#include "widgets/twips.h"

#include <QAction>
#include <QList>
#include <QWidget>

namespace numbrook {

// How a child window sits in the main window.
struct WindowStyle {
    bool opensMaximized = true;
    bool controlBox = false; // system menu and close button
    bool minimizeButton = false;
    bool maximizeButton = false;
    bool fixedBorder = false; // a dialog frame that cannot be resized
    QSize designClientSize;   // in logical pixels
};

// A window's client area of its design size in twips.
constexpr QSize designSize(int widthTwips, int heightTwips)
{
    return QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

// A child that opens maximized with neither control box nor minimize button,
// so it is closed only through its own menu or by the program.
constexpr WindowStyle maximizedWithoutControlBox(int widthTwips, int heightTwips)
{
    return {.designClientSize = designSize(widthTwips, heightTwips)};
}

// A child that opens maximized with the whole control box and a sizable
// border, as a document of the main window.
constexpr WindowStyle maximizedDocument(int widthTwips, int heightTwips)
{
    return {.controlBox = true,
            .minimizeButton = true,
            .maximizeButton = true,
            .designClientSize = designSize(widthTwips, heightTwips)};
}

// A dialog box of its design size, with a fixed border and no control box.
constexpr WindowStyle fixedDialog(int widthTwips, int heightTwips)
{
    return {.opensMaximized = false,
            .fixedBorder = true,
            .designClientSize = designSize(widthTwips, heightTwips)};
}

// A menu item named as in its design (objectName), owned by owner and
// appended to the menu bar items.
QAction* appendMenuItem(QList<QAction*>& items, QObject* owner, const char* name, const QString& caption);

// A window of the program that lives inside the main window. Its controls are
// built in the constructor from its design; formLoad() runs its load handler
// once it exists, before it is shown. A window never opens or closes a window
// itself, not even itself: it says what the user wants, and the program
// (shell/program.cpp) decides which windows load and unload.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    ChildWindow(const QString& name, const QString& caption, WindowStyle style);

    const WindowStyle& style() const { return m_style; }
    // The window's own menu bar, in place of the main window's while it is
    // active. Empty for a window without a menu.
    const QList<QAction*>& menuItems() const { return m_menuItems; }

    virtual void formLoad() { }

    // The room the design needs: its client area, and wherever its controls
    // reach beyond it, shown or hidden, as the design places them once the
    // window's load has set them up and they are fitted to their captions
    // (they may flow since).
    QSize designExtent() const;

    // The words a screen reader reads with the window's name when the window
    // itself has the focus, for a window where nothing else can take it.
    void setReading(const QString& text);

signals:
    // The user asked for the window's help.
    void helpWanted();
    // The user closed the window through its own menu or button.
    void closeWanted();

protected:
    QAction* addMenuItem(const char* name, const QString& caption);

private:
    WindowStyle m_style;
    QList<QAction*> m_menuItems;
};

} // namespace numbrook
