#include "shell/program.h"

#include "shell/agreementstore.h"
#include "info/frmabout.h"
#include "shell/frmagree.h"
#include "info/frmhelp.h"
#include "info/frmhelp4.h"
#include "drill/frmmultiply.h"
#include "shell/frmwelcome.h"
#include "app/handler.h"
#include "shell/mdiform.h"
#include "app/windownames.h"

namespace numbrook {

Program::Program(Platform& platform, QString programDir)
    : m_context(platform, std::move(programDir)),
      m_userDataDir(AgreementStore::defaultUserDataDir())
{
    WindowManager& manager = m_context.windows;
    manager.registerWindow(QString::fromLatin1(windows::kWelcome), [] { return new frmWelcome; });
    manager.registerWindow(QString::fromLatin1(windows::kMultiply),
                           [this] { return new frmMultiply(m_context, m_drill); });
    manager.registerWindow(QString::fromLatin1(windows::kGeneralHelp),
                           [this] { return new frmhelp(m_context); });
    manager.registerWindow(QString::fromLatin1(windows::kMultiplicationHelp),
                           [this] { return new frmHelp4(m_context); });
    manager.registerWindow(QString::fromLatin1(windows::kAbout),
                           [this] { return new frmAbout(m_context); });
}

Program::~Program()
{
    delete m_agree;
}

void Program::start()
{
    runHandler(m_context, [this] {
        m_agree = new frmAgree(m_context, AgreementStore(m_context, m_userDataDir),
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
    m_main->formLoad();
    m_main->showMaximized();
}

} // namespace numbrook
