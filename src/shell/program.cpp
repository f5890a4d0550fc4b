#include "program.h"

#include "frmmultiply.h"
#include "frmwelcome.h"
#include "handler.h"
#include "mdiform.h"
#include "windownames.h"

namespace numbrook {

Program::Program(Platform& platform, QString programDir)
    : m_context(platform, std::move(programDir)), m_drill(platform)
{
    WindowManager& manager = m_context.windows;
    manager.registerWindow(QString::fromLatin1(windows::kWelcome), [] { return new frmWelcome; });
    manager.registerWindow(QString::fromLatin1(windows::kMultiply),
                           [this] { return new frmMultiply(m_context, m_drill); });
}

Program::~Program() = default;

void Program::start()
{
    runHandler(m_context, [this] { loadMainWindow(); });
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
