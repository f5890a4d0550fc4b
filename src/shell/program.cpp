#include "shell/program.h"

#include "shell/agreementstore.h"
#include "shell/frmagree.h"
#include "shell/frmwelcome.h"
#include "shell/mdiform.h"

#include "info/frmabout.h"
#include "info/frmhelp.h"
#include "info/frmhelp4.h"

#include "drill/frmmultiply.h"

#include "app/handler.h"
#include "app/systemcontrast.h"
#include "app/version.h"

#include "widgets/contrast.h"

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
    delete m_agree;
    setHighContrast(std::nullopt);
}

template <typename W>
W* Program::closedByUser(W* window)
{
    onEvent(m_context, window, &ChildWindow::closeWanted, window, [this] { m_context.windows.unload<W>(); });
    return window;
}

void Program::registerWindows()
{
    WindowManager& windows = m_context.windows;
    windows.registerWindow<frmWelcome>([] { return new frmWelcome; });
    windows.registerWindow<frmMultiply>([this] {
        auto* drill = closedByUser(new frmMultiply(m_context, m_drill));
        onEvent(m_context, drill, &ChildWindow::helpWanted, drill,
                [this] { m_context.windows.load<frmHelp4>(); });
        return drill;
    });
    windows.registerWindow<frmhelp>([this] { return closedByUser(new frmhelp(m_context)); });
    windows.registerWindow<frmHelp4>([this] { return closedByUser(new frmHelp4(m_context)); });
    windows.registerWindow<frmAbout>([this] {
        auto* about = new frmAbout(m_context);
        onEvent(m_context, about, &ChildWindow::closeWanted, about, [this] { closeAbout(); });
        return about;
    });
}

void Program::start()
{
    // The first window opens in the system's contrast colours where the
    // system says at once that it wants them; everything else the system has
    // to say about contrast waits until that window is on show.
    showContrastNow(m_context.platform);
    QTimer::singleShot(0, &m_contrastFollower, [this] { followContrast(m_context.platform); });
    runHandler(m_context, [this] {
        m_agree = new frmAgree(m_context, AgreementStore(m_context, m_userDataDir));
        onEvent(m_context, m_agree.get(), &frmAgree::termsAccepted, m_agree.get(),
                [this] { loadMainWindow(); });
        m_agree->formLoad();
    });
}

frmAgree* Program::agreeWindow() const
{
    return m_agree;
}

void Program::loadMainWindow()
{
    if (m_main)
        return;
    m_main = std::make_unique<MDIForm>(m_context);
    WindowManager& windows = m_context.windows;
    onEvent(m_context, m_main.get(), &MDIForm::helpWanted, m_main.get(),
            [&windows] { windows.load<frmhelp>(); });
    onEvent(m_context, m_main.get(), &MDIForm::drillWanted, m_main.get(),
            [&windows] { windows.load<frmMultiply>(); });
    onEvent(m_context, m_main.get(), &MDIForm::aboutWanted, m_main.get(), [this] { openAbout(); });

    // Only here is the version line written: a welcome screen that comes back
    // after the About box shows its design texts alone.
    windows.load<frmWelcome>();
    if (auto* welcome = windows.window<frmWelcome>())
        welcome->setVersionText(versionText());
    m_main->showMaximized();
}

void Program::openAbout()
{
    m_context.windows.unload<frmWelcome>();
    m_context.windows.load<frmAbout>();
}

void Program::closeAbout()
{
    m_context.windows.unload<frmAbout>();
    m_context.windows.load<frmWelcome>();
}

} // namespace numbrook
