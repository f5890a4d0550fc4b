/*
 * Sets up a throwaway program folder, builds the program on it with the test platform, and gives
 * tests ways to drive it. The constructor only prepares; start() runs the start-up, and the menu
 * methods work on the main window after that. playTestRound() joins the pieces, opening the drill
 * from the menu and then handing the presses and answers to a DrillDriver.
 */
#include "programfixture.h"

#include "drilldriver.h"

#include "shell/mainwindow.h"
#include "shell/welcomescreen.h"

#include "info/aboutbox.h"
#include "info/helpwindow.h"
#include "info/multiplicationhelpwindow.h"

#include "drill/drillwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

#include <utility>

namespace numbrook {

ProgramFixture::ProgramFixture(const QByteArray& agreement)
{
    // Points Qt's writable standard locations at test folders before Program is built and could
    // ask for one.
    QStandardPaths::setTestModeEnabled(true);
    const QDir data(QStringLiteral(NUMBROOK_DATA_DIR));
    for (const QString& name :
         {QStringLiteral("license.txt"), QStringLiteral("gsmile.bmp"), QStringLiteral("bsmile.bmp")})
        if (!QFile::copy(data.filePath(name), m_dir.filePath(name)))
            QTest::qFail(qPrintable(QStringLiteral("cannot copy %1 into the program folder").arg(name)),
                         __FILE__, __LINE__);
    if (!agreement.isEmpty())
        writeFile(QStringLiteral("agree.dat"), agreement);
    program = std::make_unique<Program>(platform, m_dir.path());
    program->setUserDataDir(userDataDir());
}

ProgramFixture::~ProgramFixture()
{
    // Members are destroyed in reverse order of declaration, so without this the temporary folders
    // would be removed while the program still existed.
    program.reset();
    // Windows unloaded during the test are deleted later; let that happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramFixture::writeFile(const QString& name, const QByteArray& content) const
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write the test file %s", qPrintable(name));
}

QByteArray ProgramFixture::readFile(const QString& name) const
{
    QFile file(m_dir.filePath(name));
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramFixture::removeFile(const QString& name) const
{
    QFile::remove(m_dir.filePath(name));
}

void ProgramFixture::start()
{
    program->start();
}

ChildWindow* ProgramFixture::loadWindow(const QString& name)
{
    using Load = void (WindowManager::*)();
    static const std::pair<const char*, Load> kLoads[] = {
        {"frmWelcome",  &WindowManager::load<WelcomeScreen>           },
        {"frmMultiply", &WindowManager::load<DrillWindow>             },
        {"frmhelp",     &WindowManager::load<HelpWindow>              },
        {"frmHelp4",    &WindowManager::load<MultiplicationHelpWindow>},
        {"frmAbout",    &WindowManager::load<AboutBox>                },
    };
    for (const auto& [designName, load] : kLoads) {
        if (name == QLatin1String(designName)) {
            (windows().*load)();
            return windows().window(name);
        }
    }
    return nullptr;
}

QStringList ProgramFixture::menuBarTexts() const
{
    QStringList texts;
    if (mainWindow()) {
        for (const QAction* action : mainWindow()->menuBar()->actions())
            texts << action->text();
    }
    return texts;
}

bool ProgramFixture::chooseMenu(const QString& objectName)
{
    // Only the menu bar's own actions are searched, not those inside submenus, and the main window
    // must be open.
    for (QAction* action : mainWindow()->menuBar()->actions()) {
        if (action->objectName() == objectName) {
            action->trigger();
            return true;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("no menu item %1 on show").arg(objectName)), __FILE__, __LINE__);
    return false;
}

DrillWindow* ProgramFixture::playTestRound(std::initializer_list<bool> rightAnswers)
{
    if (!chooseMenu(QStringLiteral("mnuStart")))
        return nullptr;
    const DrillDriver drill(*this);
    if (!drill.window())
        return nullptr;
    drill.testMe();
    for (const bool right : rightAnswers) {
        // This comes first because answer() reads the product of the problem then on show. With
        // {true, false} and the problems 7x1 and 3x4, the product's box gets 7, then 13.
        drill.next();
        drill.answer(right);
    }
    // A control missing during the round fails the test without stopping the loop, so it is caught
    // here; an earlier failure in the same test also gives null.
    return QTest::currentTestFailed() ? nullptr : drill.window();
}

} // namespace numbrook
