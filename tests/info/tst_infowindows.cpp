/*
 * Starts the program in a ProgramFixture and checks its two help windows and its About box: what
 * they show, how they close and what remains afterwards. Tests open a window through the menu bar,
 * act on it with simulated clicks and keys, then look at the loaded windows and the menu texts.
 * Effects that leave the windows, such as opened addresses, started programs, messages and the end
 * of the program, are read from fixture->platform. The fixture is shared by the test methods but
 * rebuilt around each run, so no test may rely on an earlier one.
 */
#include "controls.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/welcomescreen.h"

#include "info/aboutbox.h"
#include "info/helpwindow.h"
#include "info/multiplicationhelpwindow.h"
#include "info/sysinfo.h"

#include "drill/drillwindow.h"

#include "widgets/clickablelabel.h"
#include "widgets/linecontrol.h"
#include "widgets/linklabel.h"

#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace numbrook;

namespace {

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Needs a window whose direct parent is its MDI frame. With another parent the cast gives null,
// which the callers would dereference at once.
QMdiSubWindow* frameOf(QWidget* window)
{
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

// Also used for picIcon, so the picture has to be a QLabel like the texts.
QLabel* label(const QWidget* window, const char* name)
{
    return control<QLabel>(window, QLatin1String(name));
}

QPushButton* button(const QWidget* window, const char* name)
{
    return control<QPushButton>(window, QLatin1String(name));
}

} // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generalHelpShowsItsMenuAndClosesByExit();
    void generalHelpLinkOpensTheMakersPage();
    void linksOpenByTabAndEnterOrSpace_data();
    void linksOpenByTabAndEnterOrSpace();
    void multiplicationHelpReturnsToTheDrillAsItWas();
    void aboutReplacesTheWelcomeScreenAtItsDesignSize();
    void aboutAgainLeavesTheBoxUnchanged();
    void okBringsTheWelcomeScreenBackWithoutTheVersion_data();
    void okBringsTheWelcomeScreenBackWithoutTheVersion();
    void systemInfo_data();
    void systemInfo();

private:
    AboutBox* openAbout();

    // Exists only between init and cleanup, which Qt Test runs around each data row as well as
    // around each test without data.
    std::unique_ptr<ProgramFixture> fixture;
};

void TestInfoWindows::init()
{
    fixture = std::make_unique<ProgramFixture>();
    fixture->start();
    // When a check fails in init, Qt Test skips the test itself, so the tests use mainWindow()
    // without checking it again.
    QVERIFY(fixture->mainWindow());
}

void TestInfoWindows::cleanup()
{
    // Without this the next init would build its fixture before the assignment destroyed the old
    // one, and two programs would exist at once. Cleanup also runs after a test that returned
    // early on a failed check.
    fixture.reset();
}

AboutBox* TestInfoWindows::openAbout()
{
    // QVERIFY returns without a value, so it cannot stand in a method that returns a pointer. Null
    // reports the failure instead, and each caller verifies the result.
    if (!fixture->chooseMenu(QStringLiteral("mnuAbourt")))
        return nullptr;
    return fixture->windows().window<AboutBox>();
}

void TestInfoWindows::generalHelpShowsItsMenuAndClosesByExit()
{
    QVERIFY(fixture->chooseMenu(QStringLiteral("mnuHelp")));
    auto* help = fixture->windows().window<HelpWindow>();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), "Help 1 -- General Information");
    QVERIFY(frameOf(help)->isMaximized());
    QCOMPARE(fixture->menuBarTexts(), QStringList{"Exit"});
    QCOMPARE(label(help, "Label3")->text(), "3. Other software is available at:  ");
    QCOMPARE(label(help, "Label4")->text(), "4. This program was designed by Corvanel Associates");
    QCOMPARE(label(help, "Label6")->text(), "Corvanel Associates");
    QVERIFY(label(help, "Label9")->text().startsWith(QStringLiteral("555")));

    // Help again while it is open changes nothing.
    fixture->windows().load<HelpWindow>();
    // The pointer is compared, not the contents: a second load has to keep the window that is
    // already open.
    QCOMPARE(fixture->windows().window<HelpWindow>(), help);

    // Exit belongs to the help window here: it must unload that window alone, with the welcome
    // screen still loaded and the program running.
    QVERIFY(fixture->chooseMenu(QStringLiteral("mnuExit")));
    QVERIFY(!fixture->windows().isLoaded<HelpWindow>());
    QVERIFY(fixture->windows().isLoaded<WelcomeScreen>());
    QVERIFY(!fixture->platform.ended);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(fixture->menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));
}

void TestInfoWindows::generalHelpLinkOpensTheMakersPage()
{
    QVERIFY(fixture->chooseMenu(QStringLiteral("mnuHelp")));
    auto* help = fixture->windows().window<HelpWindow>();
    QVERIFY(help);
    auto* link = control<LinkLabel>(help, QStringLiteral("lblLink"));
    const QString address = link->text();
    QVERIFY(address.startsWith(QStringLiteral("http://")));
    QVERIFY(address.endsWith(QStringLiteral(".example/corvanel/educat.php")));
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mouseClick(link, Qt::LeftButton);

    // Equal lists mean that one click opened one address, exactly as shown on the link.
    QCOMPARE(fixture->platform.openedAddresses, QStringList{address});
}

// Each link is reached by Tab after the controls before it, and Enter or
// Space opens it; the window around it stays as it was.
void TestInfoWindows::linksOpenByTabAndEnterOrSpace_data()
{
    QTest::addColumn<QString>("menu");
    // Object names in Tab order, beginning with the control that has the focus when the window
    // opens and ending with the link.
    QTest::addColumn<QStringList>("tabStops");
    QTest::addColumn<int>("key");

    // Three keys for two windows make six rows. Qt gives the main Enter key and the keypad's
    // separate codes, so a link that knew only one of them would fail.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        const char* keyName = key == Qt::Key_Space ? "Space"
            : key == Qt::Key_Enter                 ? "keypad Enter"
                                                   : "Enter";
        QTest::addRow("general help, %s", keyName) << "mnuHelp" << QStringList{"lblLink"} << key;
        QTest::addRow("About box, %s", keyName)
            << "mnuAbourt" << QStringList{"cmdOK", "cmdSysInfo", "lblLink"} << key;
    }
}

void TestInfoWindows::linksOpenByTabAndEnterOrSpace()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, tabStops);
    QFETCH(int, key);
    MainWindow* main = fixture->mainWindow();
    main->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the steps
    // below dereference it.
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(fixture->chooseMenu(menu));
    ChildWindow* window = fixture->windows().activeWindow();
    QVERIFY(window);
    auto* link = control<LinkLabel>(window, QStringLiteral("lblLink"));
    QVERIFY(link);

    // The focus goes round the window's stops by Tab, the link last.
    QStringList visited{QApplication::focusWidget()->objectName()};
    // The starting focus is already noted, so this makes one Tab fewer than two full rounds. With
    // three stops it presses Tab five times and notes six names; with one stop it presses once and
    // notes lblLink twice. Either way the focus ends on the link.
    for (int i = 1; i < tabStops.size() * 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, tabStops + tabStops);
    QCOMPARE(QApplication::focusWidget(), link);

    // Read as a link named by its address.
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(seen->role(), QAccessible::Link);
    QCOMPARE(seen->text(QAccessible::Name), link->text());

    QTest::keyClick(link, static_cast<Qt::Key>(key));
    QCOMPARE(fixture->platform.openedAddresses, QStringList{link->text()});
    QCOMPARE(fixture->windows().activeWindow(), window); // Enter on the link is not "OK"
    QVERIFY(!fixture->platform.ended);
}

void TestInfoWindows::multiplicationHelpReturnsToTheDrillAsItWas()
{
    QVERIFY(fixture->chooseMenu(QStringLiteral("mnuStart")));
    // Taken before help opens, so the later comparison holds whatever entries the drill's menu
    // has.
    const QStringList drillMenu = fixture->menuBarTexts();
    // The same menu name as on the welcome screen, but with the drill open it has to lead to the
    // multiplication help.
    QVERIFY(fixture->chooseMenu(QStringLiteral("mnuHelp")));
    auto* help = fixture->windows().window<MultiplicationHelpWindow>();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), "Help 4 Multiplication");
    QVERIFY(frameOf(help)->isMaximized());
    QVERIFY(!(frameOf(help)->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(label(help, "Label5")->text(), "Mulltiplication Help");
    QCOMPARE(fixture->menuBarTexts(), QStringList{"Exit"});

    QVERIFY(fixture->chooseMenu(QStringLiteral("mnuExit")));

    QVERIFY(!fixture->windows().isLoaded<MultiplicationHelpWindow>());
    QVERIFY(fixture->windows().isLoaded<DrillWindow>());
    QCOMPARE(fixture->menuBarTexts(), drillMenu);
    QVERIFY(!fixture->platform.ended);
}

void TestInfoWindows::aboutReplacesTheWelcomeScreenAtItsDesignSize()
{
    AboutBox* about = openAbout();
    QVERIFY(about);
    QVERIFY(!fixture->windows().isLoaded<WelcomeScreen>());
    QCOMPARE(about->windowTitle(), "About Numbrook");
    QVERIFY(!frameOf(about)->isMaximized());
    // The design size is in twips. A maximized box would fail here too.
    QCOMPARE(about->size(), twipsSize(5865, 4125));
    QCOMPARE(fixture->menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));

    QCOMPARE(label(about, "lblTitle")->text(), "Numbrook");
    QCOMPARE(label(about, "lblVersion")->text(), "Version 2.0.0");
    const QStringList block = label(about, "lblDescription")->text().split(QStringLiteral("\r\n"));
    // Guards the indexing below: a failed QCOMPARE leaves the test before a missing line is read.
    QCOMPARE(block.size(), 5);
    QCOMPARE(block[0], "© 2026 Corvanel Associates");
    QVERIFY(block[1].isEmpty());
    QCOMPARE(block[2], "CORVANEL ASSOCIATES");
    QVERIFY(!label(about, "lblDisclaimer")->text().isEmpty());
    QVERIFY(
        control<LinkLabel>(about, QStringLiteral("lblLink"))->text().startsWith(QStringLiteral("http://")));
    QCOMPARE(label(about, "picIcon")->pixmap().size(), QSize(83, 71));
    // Label and picture have the same size, so the icon is neither cropped nor surrounded by spare
    // room.
    QCOMPARE(label(about, "picIcon")->size(), QSize(83, 71));
    QVERIFY(control<LineControl>(about, QStringLiteral("Line1(0)")) &&
            control<LineControl>(about, QStringLiteral("Line1(1)")));
    QCOMPARE(button(about, "cmdSysInfo")->text(), "&System Info...");
    QVERIFY(button(about, "cmdOK")->isDefault());
    // Asks the box for its own focus widget, which, unlike QApplication::focusWidget(), does not
    // need an active window.
    QCOMPARE(about->focusWidget(), button(about, "cmdOK"));
}

void TestInfoWindows::aboutAgainLeavesTheBoxUnchanged()
{
    AboutBox* about = openAbout();
    QVERIFY(about);
    QVERIFY(fixture->chooseMenu(QStringLiteral("mnuAbourt")));
    QCOMPARE(fixture->windows().window<AboutBox>(), about);
    QVERIFY(!fixture->windows().isLoaded<WelcomeScreen>());
}

void TestInfoWindows::okBringsTheWelcomeScreenBackWithoutTheVersion_data()
{
    QTest::addColumn<int>("key"); // 0: a click on OK
    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestInfoWindows::okBringsTheWelcomeScreenBackWithoutTheVersion()
{
    QFETCH(int, key);
    AboutBox* about = openAbout();
    QVERIFY(about);

    // Both keys go to the OK button, where the focus is when the box opens, so Esc has to close
    // the box from there.
    if (key == 0)
        QTest::mouseClick(button(about, "cmdOK"), Qt::LeftButton);
    else
        QTest::keyClick(button(about, "cmdOK"), Qt::Key(key));

    QVERIFY(!fixture->windows().isLoaded<AboutBox>());
    auto* welcome = fixture->windows().window<WelcomeScreen>();
    QVERIFY(welcome);
    QVERIFY(label(welcome, "Label2")->text().isEmpty());
    QCOMPARE(label(welcome, "Label3")->text(), "Numbrook");
    QVERIFY(!fixture->platform.ended);
}

void TestInfoWindows::systemInfo_data()
{
    QTest::addColumn<bool>("viewerNamed");
    QTest::addColumn<bool>("viewerStarts");
    // In the last row viewerStarts is true, so the missing viewer is the only cause of the
    // message. The second row names a viewer that fails to start and expects the same message.
    QTest::addColumn<QString>("started"); // empty: the message instead

    const QString viewer = QStringLiteral("/usr/bin/sysviewer");
    QTest::newRow("viewer named") << true << true << viewer;
    QTest::newRow("viewer named, cannot start") << true << false << QString();
    QTest::newRow("no viewer") << false << true << QString();
}

void TestInfoWindows::systemInfo()
{
    QFETCH(bool, viewerNamed);
    QFETCH(bool, viewerStarts);
    QFETCH(QString, started);
    // Set up before the box opens, so the result does not depend on whether the viewer is looked
    // up on opening or on the click.
    TestPlatform& platform = fixture->platform;
    if (viewerNamed)
        platform.viewer = QStringLiteral("/usr/bin/sysviewer");
    if (!viewerStarts)
        platform.unstartablePrograms = {QStringLiteral("/usr/bin/sysviewer")};
    AboutBox* about = openAbout();
    QVERIFY(about);

    QTest::mouseClick(button(about, "cmdSysInfo"), Qt::LeftButton);

    if (started.isEmpty()) {
        QVERIFY(platform.startedPrograms.empty());
        QCOMPARE(platform.messages.size(), 1u);
        QCOMPARE(platform.messages[0].title, "Numbrook");
        QCOMPARE(platform.messages[0].text, kUnavailable);
    } else {
        // One click starts the viewer once, with no message beside it.
        QCOMPARE(platform.startedPrograms, QStringList{started});
        QVERIFY(platform.messages.empty());
    }
    QVERIFY(!platform.ended);
    QVERIFY(fixture->windows().isLoaded<AboutBox>());
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
