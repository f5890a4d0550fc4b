// Every control of every window within reach, on the screens and at the
// scale factors that children's computers use, and at the text sizes their
// users ask for: each control that the keyboard can focus, focused as Tab
// focuses it, then stands whole on the screen, shown by its window (scrolled
// there where the window's design is larger than its room). Each row runs
// this program again with its screen and scale, since a scale factor holds
// for a whole run.
#include "controls.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/termswindow.h"

#include "info/aboutbox.h"
#include "info/multiplicationhelpwindow.h"

#include "drill/drillwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace numbrook;

namespace {

constexpr char kProbe[] = "--reach-probe";

// The part of control on show, in the screen's coordinates: clipped by every
// widget that holds it and by the screen's room for windows.
QRect partOnShow(const QWidget* control)
{
    QRect part = control->rect();
    const QWidget* widget = control;
    for (; !widget->isWindow(); widget = widget->parentWidget())
        part = part.translated(widget->pos()) & widget->parentWidget()->rect();
    part.translate(widget->mapToGlobal(QPoint(0, 0)));
    return part & widget->screen()->availableGeometry();
}

// Beyond the scale factors that screens ask for, a control may be larger
// than the whole screen: it is then within reach when some of it shows.
bool wholeControls = true;
// The text size the user asks for.
double textScale = 1;

// Focuses each control of window that Tab can reach and prints each that is
// not then on the screen, or that the window has none where it should.
void reportOutOfReach(const QString& stage, QWidget* window, bool hasControls = true)
{
    if (!window) {
        std::printf("%s: the window did not open\n", qPrintable(stage));
        return;
    }
    QWidget* top = window->window();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top))
        std::printf("%s: the window never became active\n", qPrintable(stage));
    int checked = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(top) || !control->isEnabled() ||
            control->objectName().isEmpty() || !belongsTo(control, window))
            continue;
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ++checked;
        const QRect whole(control->mapToGlobal(QPoint(0, 0)), control->size());
        const QRect shown = partOnShow(control);
        if (wholeControls ? shown != whole : shown.isEmpty())
            std::printf("%s: %s out of reach\n", qPrintable(stage), qPrintable(control->objectName()));
    }
    if (checked == 0 && hasControls)
        std::printf("%s: no control to focus\n", qPrintable(stage));
    // Up and down only: a window too wide for its room flows into it.
    QAbstractScrollArea* area = top->findChild<QMdiArea*>();
    if (!area)
        area = top->findChild<QScrollArea*>();
    if (area && area->horizontalScrollBar()->maximum() > 0)
        std::printf("%s: scrolls sideways by %d px\n", qPrintable(stage),
                    area->horizontalScrollBar()->maximum());
}

void probe()
{
    {
        ProgramFixture fixture("no\r\n");
        fixture.platform.text = {textScale, false};
        fixture.start();
        reportOutOfReach(QStringLiteral("terms"), fixture.program->agreeWindow());
    }
    ProgramFixture fixture;
    fixture.platform.text = {textScale, false};
    fixture.start();
    fixture.chooseMenu(QStringLiteral("mnuStart"));
    reportOutOfReach(QStringLiteral("drill"), fixture.windows().window<DrillWindow>());
    fixture.windows().unload<DrillWindow>();
    DrillWindow* round =
        fixture.playTestRound({true, true, false, true, true, true, true, true, true, true, true});
    reportOutOfReach(QStringLiteral("drill in test mode"), round);
    reportOutOfReach(QStringLiteral("multiplication help"), fixture.loadWindow(QStringLiteral("frmHelp4")),
                     false);
    fixture.windows().unload<MultiplicationHelpWindow>();
    fixture.windows().unload<DrillWindow>();
    reportOutOfReach(QStringLiteral("general help"), fixture.loadWindow(QStringLiteral("frmhelp")));
    fixture.chooseMenu(QStringLiteral("mnuExit"));
    fixture.chooseMenu(QStringLiteral("mnuAbourt"));
    reportOutOfReach(QStringLiteral("About box"), fixture.windows().window<AboutBox>());
}

} // namespace

class TestReach : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsWithinReach_data();
    void everyControlIsWithinReach();
};

void TestReach::everyControlIsWithinReach_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    const QString designText = QStringLiteral("1");
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
        for (const char* scale : {"1", "1.25", "1.5", "1.75", "2"})
            QTest::addRow("%dx%d at %s", screen.width(), screen.height(), scale)
                << screen << QString::fromLatin1(scale) << designText << true;
    // Beyond what screens ask for: a control may be taller than the room
    // (the terms' box), but every window flows into the width.
    QTest::newRow("1366x768 at 3") << QSize(1366, 768) << QStringLiteral("3") << designText << false;
    QTest::newRow("1920x1080 at 4") << QSize(1920, 1080) << QStringLiteral("4") << designText << false;
    QTest::newRow("1280x720 at 4, 320 px wide")
        << QSize(1280, 720) << QStringLiteral("4") << designText << false;
    // Text alone larger (GNOME's text scaling, Windows' "Make text bigger"):
    // 200 %, Windows' largest, and GNOME's largest, also with the screen's
    // scale on top.
    for (const char* text : {"1.5", "2", "2.25"})
        QTest::addRow("1366x768, text at %s", text)
            << QSize(1366, 768) << QStringLiteral("1") << QString::fromLatin1(text) << true;
    QTest::newRow("1366x768, text at 3")
        << QSize(1366, 768) << QStringLiteral("1") << QStringLiteral("3") << false;
    QTest::newRow("1920x1080 at 2, text at 2")
        << QSize(1920, 1080) << QStringLiteral("2") << QStringLiteral("2") << false;
}

void TestReach::everyControlIsWithinReach()
{
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    config.close();

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    // By its name in the working folder: the platform's options are split
    // at colons, as a Windows path has one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=screen.json"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(folder.path());
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kProbe), whole ? QStringLiteral("whole") : QStringLiteral("shown"), text});
    QVERIFY(run.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(run.readAllStandardOutput());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(output.isEmpty(), qPrintable(output));
}

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kProbe) == 0) {
        wholeControls = qstrcmp(argv[2], "whole") == 0;
        textScale = QByteArray(argv[3]).toDouble();
        QApplication app(argc, argv);
        probe();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestReach test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reach.moc"
