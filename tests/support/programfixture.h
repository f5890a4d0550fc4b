#pragma once

#include "testplatform.h"

#include "shell/program.h"

#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

namespace numbrook {

class ChildWindow;
class MainWindow;
class DrillWindow;

// A run of the program in a temporary program folder that holds copies of the
// real data files, with the test platform in place of the desktop.
class ProgramFixture {
public:
    // agreement: what agree.dat holds; an empty text leaves the file out.
    explicit ProgramFixture(const QByteArray& agreement = "yes\r\n");
    ~ProgramFixture();

    QString dir() const { return m_dir.path(); }
    // Stands in for the user's own application data folder; not created yet.
    QString userDataDir() const { return m_userDir.filePath(QStringLiteral("Numbrook")); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& content) const;
    QByteArray readFile(const QString& name) const;
    void removeFile(const QString& name) const;

    // Starts the program as main() does.
    void start();
    MainWindow* mainWindow() const { return program->mainWindow(); }
    WindowManager& windows() { return program->context().windows; }
    // Loads the child window whose design name is name, as the program loads
    // it, and returns it; null for a name the program has no window by.
    ChildWindow* loadWindow(const QString& name);
    // The texts of the main window's menu bar as shown now.
    QStringList menuBarTexts() const;
    // Chooses the menu item on show whose design name is objectName; false,
    // and the running test failed naming it, when there is none.
    bool chooseMenu(const QString& objectName);
    // Opens the drill, presses "Test Me" and answers one problem for each
    // entry, rightly or wrongly: every caption the drill writes is then filled.
    // Null, the running test failed, where a step could not be taken.
    DrillWindow* playTestRound(std::initializer_list<bool> rightAnswers);

    TestPlatform platform;
    std::unique_ptr<Program> program;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_userDir;
};

} // namespace numbrook
