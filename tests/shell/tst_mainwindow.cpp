/*
 * Drives the started program through its main window and checks the frame's title, menus and
 * ending. Each test builds and starts its own ProgramFixture, so no window or recorded ending
 * carries over to the next. Menu choices go in through the fixture, and the outcome is read from
 * the window title, the loaded windows and what the test platform recorded.
 */
#include "controls.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/welcomescreen.h"

#include "drill/drillwindow.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace numbrook;

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void opensMaximizedWithTheWelcomeScreen();
    void titleFollowsTheMaximizedChildOnShow();
    void exitEndsTheProgramAtOnce();
    void closingTheMainWindowEndsTheProgram();
};

void TestMainWindow::opensMaximizedWithTheWelcomeScreen()
{
    ProgramFixture fixture;
    fixture.start();
    MainWindow* main = fixture.mainWindow();
    // QVERIFY leaves the test on failure, so the lines below never use a null window.
    QVERIFY(main);
    QVERIFY(main->windowTitle().startsWith(QStringLiteral("Numbrook")));
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QCOMPARE(fixture.menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));
    QCOMPARE(fixture.program->context().messageTitle(), "Numbrook");

    auto* welcome = fixture.windows().window<WelcomeScreen>();
    QVERIFY(welcome);
    QCOMPARE(welcome->windowTitle(), "Welcome");
    const auto label = [welcome](const char* name) { return control<QLabel>(welcome, QLatin1String(name)); };
    QCOMPARE(label("Label3")->text(), "Numbrook");
    QCOMPARE(label("Label2")->text(), "Version 2.0.0");
    QCOMPARE(label("Label4")->text(), "Copyright © 2026 Corvanel Associates");
    QCOMPARE(label("Label1")->text(), "Corvanel Associates Software");
    // The child is checked through its MDI frame, since the maximized state and the title bar
    // buttons belong to the frame, not to the widget inside it.
    QMdiSubWindow* frame = control<QMdiArea>(main, QStringLiteral("workspace"))->activeSubWindow();
    QVERIFY(frame && frame->widget() == welcome);
    QVERIFY(frame->isMaximized());
    QVERIFY(!(frame->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(frame->windowFlags() & Qt::WindowSystemMenuHint));
}

void TestMainWindow::titleFollowsTheMaximizedChildOnShow()
{
    ProgramFixture fixture;
    fixture.start();
    MainWindow* main = fixture.mainWindow();
    // The bracketed part is there only while the active child is maximized.
    QCOMPARE(main->windowTitle(), "Numbrook - [Welcome]");
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuStart")));
    QCOMPARE(main->windowTitle(), "Numbrook - [Multiplication]");
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuExit"))); // the drill window's own Exit
    QCOMPARE(main->windowTitle(), "Numbrook - [Welcome]");
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuAbourt"))); // the About box opens at its own size
    QCOMPARE(main->windowTitle(), "Numbrook");
}

void TestMainWindow::exitEndsTheProgramAtOnce()
{
    ProgramFixture fixture;
    fixture.start();
    // With the welcome screen in front this ends the program; with the drill open, the same menu
    // name closes just the drill.
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuExit")));
    QVERIFY(fixture.platform.ended);
    QCOMPARE(fixture.platform.exitCode, 0);
    QVERIFY(fixture.platform.messages.empty());
}

void TestMainWindow::closingTheMainWindowEndsTheProgram()
{
    ProgramFixture fixture;
    fixture.start();
    // The drill is opened first so that closing the main window has a loaded child to unload.
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuStart")));
    fixture.mainWindow()->close();
    QVERIFY(fixture.platform.ended);
    QVERIFY(!fixture.windows().isLoaded<DrillWindow>());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
