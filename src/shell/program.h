#pragma once

#include "drill/drillstate.h"

#include "app/appcontext.h"

#include "widgets/look.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace numbrook {

class ChildWindow;
class MainWindow;
class TermsWindow;

// One run of the program: its shared context, the drill state and the main
// window. The program knows every window and decides what opens and closes:
// the windows only say what the user wants (ChildWindow's and MainWindow's
// signals).
class Program {
public:
    Program(Platform& platform, QString programDir);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the first window, the terms window, which passes on to the main
    // window. Failures end the program as in any handler.
    void start();
    // Creates the main window, shows the welcome screen with the version line
    // on it and shows the main window maximized.
    void loadMainWindow();

    AppContext& context() { return m_context; }
    const DrillState& drill() const { return m_drill; }
    MainWindow* mainWindow() const { return m_main.get(); }
    // The terms window while it is open, else null.
    TermsWindow* agreeWindow() const;

    // The user's own folder, where acceptance is recorded when the program
    // folder cannot be written. Set before start().
    void setUserDataDir(const QString& dir) { m_userDataDir = dir; }

private:
    void registerWindows();
    // Unloads window when the user closes it through its own menu or button.
    template <typename W>
    W* closedByUser(W* window);
    // The About box takes the welcome screen's place, and gives it back.
    void openAbout();
    void closeAbout();

    // How every window draws while the run lasts, following the system's
    // settings; it outlasts the windows, and gives the application back its
    // design as it goes.
    Look m_look;
    AppContext m_context;
    DrillState m_drill;
    std::unique_ptr<MainWindow> m_main;
    QPointer<TermsWindow> m_agree;
    QString m_userDataDir;
    // Starts the look following the system's contrast and text size
    // settings once the first window is on show, unless the run is over by
    // then.
    QObject m_contrastFollower;
};

} // namespace numbrook
