/*
 * Runs the program from the terms window to the main window and decides which child windows open
 * and close. The constructor registers how each child is made, start() opens the terms, and their
 * acceptance leads to loadMainWindow(). From then on, signals from the windows come back here and
 * become load and unload calls on the shared window manager.
 */
#include "shell/program.h"

#include "shell/agreementstore.h"
#include "shell/mainwindow.h"
#include "shell/termswindow.h"
#include "shell/welcomescreen.h"

#include "info/aboutbox.h"
#include "info/helpwindow.h"
#include "info/multiplicationhelpwindow.h"

#include "drill/drillwindow.h"

#include "app/handler.h"
#include "app/systemcontrast.h"
#include "app/systemtextscale.h"
#include "app/version.h"

#include <QTimer>

namespace numbrook {

Program::Program(Platform& platform, QString programDir)
    : m_context(platform, std::move(programDir)),
      m_userDataDir(AgreementStore::defaultUserDataDir())
{
    registerWindows();
}

Program::~Program()
{
    // The terms window has no parent to delete it. m_agree is null once Qt has deleted the window,
    // and deleting null does nothing.
    delete m_agree;
}

template <typename W>
W* Program::closedByUser(W* window)
{
    // W is the concrete class passed in, so a HelpWindow that asks to close unloads HelpWindow.
    onEvent(m_context, window, &ChildWindow::closeWanted, window, [this] { m_context.windows.unload<W>(); });
    return window;
}

void Program::registerWindows()
{
    WindowManager& windows = m_context.windows;
    windows.registerWindow<WelcomeScreen>([] { return new WelcomeScreen; });
    windows.registerWindow<DrillWindow>([this] {
        auto* drill = closedByUser(new DrillWindow(m_context, m_drill));
        onEvent(m_context, drill, &ChildWindow::helpWanted, drill,
                [this] { m_context.windows.load<MultiplicationHelpWindow>(); });
        return drill;
    });
    windows.registerWindow<HelpWindow>([this] { return closedByUser(new HelpWindow(m_context)); });
    windows.registerWindow<MultiplicationHelpWindow>(
        [this] { return closedByUser(new MultiplicationHelpWindow(m_context)); });
    // About does not go through closedByUser(), because closing it must also bring the welcome
    // screen back.
    windows.registerWindow<AboutBox>([this] {
        auto* about = new AboutBox(m_context);
        onEvent(m_context, about, &ChildWindow::closeWanted, about, [this] { closeAbout(); });
        return about;
    });
}

void Program::start()
{
    // The first window opens in the system's contrast colours and at its
    // text size where the system says at once what it wants; everything else
    // the system has to say about them waits until that window is on show.
    showContrastNow(m_context.platform, m_look);
    showTextScaleNow(m_context.platform, m_look);
    // The zero timer waits for the event loop. Its context object is the last member declared, so
    // it is destroyed first and the call cannot reach a dead m_look or m_context.
    QTimer::singleShot(0, &m_contrastFollower, [this] {
        followContrast(m_context.platform, m_look);
        followTextScale(m_context.platform, m_look);
    });
    runHandler(m_context, [this] {
        m_agree = new TermsWindow(m_context, AgreementStore(m_context, m_userDataDir));
        // Connected before formLoad(), which emits termsAccepted at once when the terms were
        // accepted earlier; connected later, that signal would be missed and no main window would
        // open.
        onEvent(m_context, m_agree.get(), &TermsWindow::termsAccepted, m_agree.get(),
                [this] { loadMainWindow(); });
        m_agree->formLoad();
    });
}

TermsWindow* Program::agreeWindow() const
{
    return m_agree;
}

void Program::loadMainWindow()
{
    if (m_main)
        return;
    // Its constructor gives the window manager the workspace, so it comes before the first load
    // below.
    m_main = std::make_unique<MainWindow>(m_context);
    WindowManager& windows = m_context.windows;
    onEvent(m_context, m_main.get(), &MainWindow::helpWanted, m_main.get(),
            [&windows] { windows.load<HelpWindow>(); });
    onEvent(m_context, m_main.get(), &MainWindow::drillWanted, m_main.get(),
            [&windows] { windows.load<DrillWindow>(); });
    onEvent(m_context, m_main.get(), &MainWindow::aboutWanted, m_main.get(), [this] { openAbout(); });

    // Only here is the version line written: a welcome screen that comes back
    // after the About box shows its design texts alone.
    windows.load<WelcomeScreen>();
    if (auto* welcome = windows.window<WelcomeScreen>())
        welcome->setVersionText(versionText());
    m_main->showMaximized();
}

void Program::openAbout()
{
    m_context.windows.unload<WelcomeScreen>();
    m_context.windows.load<AboutBox>();
}

void Program::closeAbout()
{
    m_context.windows.unload<AboutBox>();
    m_context.windows.load<WelcomeScreen>();
}

} // namespace numbrook
