// High contrast: while the system asks for it, every window draws with the
// system's colours in place of its design's, at once and in every open
// window; once it no longer asks, every colour is exactly the design's again.
#include "contrastratio.h"
#include "controls.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/termswindow.h"

#include "drill/drillwindow.h"

#include "app/childwindow.h"

#include "widgets/contrast.h"
#include "widgets/look.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace numbrook;

namespace {

// A dark contrast theme whose every colour differs from every design colour
// and from every other, so that a colour shown tells which role it came from.
const ContrastColours kContrast{
    {0,   0,   0  },
    {255, 255, 255},
    {16,  16,  64 },
    {255, 255, 128},
    {255, 255, 0  },
    {26,  235, 255},
    {0,   0,   16 },
    {63,  242, 0  },
};

QColor colour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The kit's roles, to tell a widget it gave colours of its own.
constexpr ColourRole kEveryColourRole[] = {ColourRole::Back, ColourRole::FrameBack, ColourRole::BoxBack,
                                           ColourRole::Text, ColourRole::Link,      ColourRole::Workspace};

// Where a colour of a design shows.
enum class Ground {
    Back,      // the widget's back (QPalette::Window)
    Box,       // a text box's ground (QPalette::Base)
    Ink,       // its text, or a line (QPalette::WindowText and QPalette::Text)
    Workspace, // the main window's workspace, behind the child windows
};

// The colours of a design, written out here from the designs themselves: a
// colour, the controls it is given to, where it shows, and the system's
// colour that stands in for it in high contrast.
struct DesignedColour {
    const char* window;   // the design name of the window
    const char* controls; // its controls' design names; the window's own for the window
    Ground ground;
    QColor design;
    QColor contrast;
};

// The desktop's palette as it was before any run, whose button face and
// application workspace colours some designs name.
QPalette desktop;

// Every colour of every design, for every control that the design gives one:
// a control whose colour comes from another role of the kit, or a role that
// shows another of the system's colours, fails against this table.
QList<DesignedColour> designedColours()
{
    const QColor buttonFace = desktop.color(QPalette::Button);
    const QColor applicationWorkspace = desktop.color(QPalette::Dark);
    const QColor lightCyan(192, 255, 255);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor pictureGrey(192, 192, 192);
    const QColor midGrey(128, 128, 128);
    const QColor blue(0, 0, 255);
    const QColor systemWindow = colour(kContrast.window);
    const QColor systemText = colour(kContrast.windowText);
    const QColor systemButton = colour(kContrast.button);
    const QColor systemLink = colour(kContrast.link);
    QList<DesignedColour> table;
    const auto add = [&table](const char* window, const char* controls, Ground ground, const QColor& design,
                              const QColor& contrast) {
        table.append({window, controls, ground, design, contrast});
    };
    // The terms window: the page its controls stand on has no design name.
    add("frmAgree", "", Ground::Back, buttonFace, systemWindow);
    add("frmAgree", "Label1", Ground::Back, buttonFace, systemWindow);
    add("frmAgree", "Label2", Ground::Back, white, systemWindow);
    add("frmAgree", "Text1", Ground::Box, white, systemWindow);
    add("MDIForm", "workspace", Ground::Workspace, applicationWorkspace, systemWindow);
    add("frmWelcome", "frmWelcome Label1 Label2 Label3 Label4", Ground::Back, lightCyan, systemWindow);
    add("frmMultiply",
        "frmMultiply Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8 Label10 Label11 Label12 Label13 "
        "Label14 Label15 Label16 Label17 Label18 Label19 Picture1(0) Picture1(1) Picture1(2) Picture1(3) "
        "Picture1(4) Picture1(5) Picture1(6) Picture1(7) Picture1(8) Picture1(9) Picture1(10) Picture1(11) "
        "Picture1(12)",
        Ground::Back, lightCyan, systemWindow);
    add("frmMultiply", "Frame1 Frame2", Ground::Back, buttonFace, systemButton);
    add("frmMultiply", "txtDiff txtAnswer", Ground::Box, white, systemWindow);
    add("frmMultiply", "txtAnswer", Ground::Ink, black, systemText);
    add("frmhelp", "frmhelp Label1 Label3 Label4 Label5 Label6 Label7 Label8 Label9 lblLink", Ground::Back,
        white, systemWindow);
    add("frmhelp", "lblLink", Ground::Ink, blue, systemLink);
    add("frmHelp4", "frmHelp4 Label1 Label2 Label3 Label4 Label5", Ground::Back, white, systemWindow);
    add("frmAbout", "frmAbout lblTitle lblVersion lblDescription lblLink lblDisclaimer", Ground::Back,
        buttonFace, systemWindow);
    add("frmAbout", "picIcon", Ground::Back, pictureGrey, systemWindow);
    add("frmAbout", "lblTitle lblDescription lblDisclaimer", Ground::Ink, black, systemText);
    add("frmAbout", "lblLink", Ground::Ink, blue, systemLink);
    add("frmAbout", "Line1(0)", Ground::Ink, white, systemText);
    add("frmAbout", "Line1(1)", Ground::Ink, midGrey, systemText);
    return table;
}

// The design name of the window that widget is part of: its child window's,
// or its window's.
QString windowOf(const QWidget* widget)
{
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        if (qobject_cast<const ChildWindow*>(up))
            return up->objectName();
    }
    return widget->window()->objectName();
}

// What widget shows where ground is, in every group of its palette; a
// colour that differs between the groups comes back invalid.
QColor shownColour(const QWidget* widget, Ground ground)
{
    if (ground == Ground::Workspace) {
        const auto* workspace = qobject_cast<const QMdiArea*>(widget);
        return workspace ? workspace->background().color() : QColor();
    }
    QList<QPalette::ColorRole> roles{QPalette::Window};
    if (ground == Ground::Box)
        roles = {QPalette::Base};
    else if (ground == Ground::Ink)
        roles = {QPalette::WindowText, QPalette::Text};
    const QColor shown = widget->palette().color(QPalette::Active, roles.first());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : roles) {
            if (widget->palette().color(group, role) != shown)
                return {};
        }
    }
    return shown;
}

bool hasDesignColours(const QWidget* widget)
{
    return std::any_of(std::begin(kEveryColourRole), std::end(kEveryColourRole),
                       [widget](ColourRole role) { return designColour(widget, role).isValid(); });
}

// Whether widget, of the window named window, is one of row's controls. A
// control without a design name (the terms window's page) is the one of
// its window that the kit gave colours.
bool isOneOf(const DesignedColour& row, const QString& window, const QWidget* widget)
{
    if (window != QLatin1String(row.window))
        return false;
    const QStringList controls = QString::fromLatin1(row.controls).split(u' ', Qt::SkipEmptyParts);
    if (controls.isEmpty())
        return widget->objectName().isEmpty() && hasDesignColours(widget);
    return controls.contains(widget->objectName());
}

// Every widget of the run that the design kit gave colours of its own is in
// the table, every control the table names in the windows on show is there,
// and each shows its colours as the table says: the design's (contrast off)
// or the system's (on). The number of colours checked, which a window with
// design colours makes more than none; -1, with a warning, for a colour that
// is not as the table says, a widget that it leaves out, or one it names
// that is not there.
int checkEveryDesignColour(bool contrastOn)
{
    const QList<DesignedColour> table = designedColours();
    QStringList openWindows;
    QStringList found; // each a window and a control, as "frmAbout/lblLink"
    int checked = 0;
    for (const QWidget* widget : QApplication::allWidgets()) {
        const QString window = windowOf(widget);
        const QString name = widget->objectName();
        if (name == window && widget->isVisible())
            openWindows << window;
        bool inTable = false;
        for (const DesignedColour& row : table) {
            if (!isOneOf(row, window, widget))
                continue;
            inTable = true;
            found << window + u'/' + name;
            const QColor expected = contrastOn ? row.contrast : row.design;
            if (shownColour(widget, row.ground) != expected) {
                qWarning() << window << name << "ground" << static_cast<int>(row.ground) << "shows"
                           << shownColour(widget, row.ground) << "instead of" << expected;
                return -1;
            }
            ++checked;
        }
        if (hasDesignColours(widget) && !inTable) {
            qWarning() << window << name << "has design colours that the table leaves out";
            return -1;
        }
    }
    for (const DesignedColour& row : table) {
        const QString window = QLatin1String(row.window);
        if (!openWindows.contains(window))
            continue;
        QStringList controls = QString::fromLatin1(row.controls).split(u' ', Qt::SkipEmptyParts);
        if (controls.isEmpty())
            controls << QString();
        for (const QString& control : controls) {
            if (!found.contains(window + u'/' + control)) {
                qWarning() << window << control << "is not there with design colours";
                return -1;
            }
        }
    }
    return checked;
}

// Everything a widget draws with: every colour of its palette in every group,
// which roles it sets itself, whether it fills its back, and a workspace's
// ground. Two snapshots of the same widgets compare equal only when every
// colour is the same.
QStringList snapshot(QWidget* top)
{
    QStringList lines;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        QString line = widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className());
        const QPalette palette = widget->palette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                line += u' ' +
                    palette
                        .color(static_cast<QPalette::ColorGroup>(group),
                               static_cast<QPalette::ColorRole>(role))
                        .name(QColor::HexArgb);
            }
        }
        line +=
            QStringLiteral(" mask %1 fill %2").arg(palette.resolveMask()).arg(widget->autoFillBackground());
        if (auto* workspace = qobject_cast<QMdiArea*>(widget))
            line += u' ' + workspace->background().color().name();
        lines << line;
    }
    return lines;
}

QStringList applicationSnapshot()
{
    QStringList lines;
    const QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            lines << palette
                         .color(static_cast<QPalette::ColorGroup>(group),
                                static_cast<QPalette::ColorRole>(role))
                         .name(QColor::HexArgb);
        }
    }
    lines << QString::number(palette.resolveMask())
          << QString::number(QCoreApplication::testAttribute(Qt::AA_SetPalette));
    return lines;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aRoundTripGivesBackExactlyTheDesignsColours_data();
    void aRoundTripGivesBackExactlyTheDesignsColours();
    void highContrastDrawsWithTheSystemsColours_data();
    void highContrastDrawsWithTheSystemsColours();
    void aChangeWhileRunningReachesEveryWindowAtOnce();
    void theFacesStayAsTheyAre();
    void theFocusFrameStaysVisible_data();
    void theFocusFrameStaysVisible();
    void theSettingIsReadWithoutWaitingAtStart();
    void aSystemThatAnswersAtOnceOpensTheFirstWindowInContrast();

private:
    // Opens the window named by its design name: "frmAgree" is the terms
    // window shown at a first run, "frmMultiply" the drill in test mode with
    // a full strip; every other name is loaded as the program loads it.
    QWidget* open(const QString& name);

    std::unique_ptr<ProgramFixture> fixture;
    QStringList applicationBeforeAnyRun;
};

void TestContrast::initTestCase()
{
    applicationBeforeAnyRun = applicationSnapshot();
    desktop = QApplication::palette();
}

void TestContrast::cleanup()
{
    fixture.reset();
    // The program's look goes with it, and gives the application back the
    // palette it had before the run, whatever the run's contrast was.
    QVERIFY(!Look::current());
    QCOMPARE(applicationSnapshot(), applicationBeforeAnyRun);
}

QWidget* TestContrast::open(const QString& name)
{
    if (name == QLatin1String("frmAgree")) {
        fixture = std::make_unique<ProgramFixture>(QByteArray("no\r\n"));
        fixture->start();
        QCoreApplication::processEvents();
        return fixture->program->agreeWindow();
    }
    fixture = std::make_unique<ProgramFixture>();
    fixture->start();
    QCoreApplication::processEvents();
    if (name == QLatin1String("frmMultiply"))
        return fixture->playTestRound(
            {true, false, true, true, false, true, true, true, false, true, true, true});
    if (name == QLatin1String("frmWelcome"))
        return fixture->windows().activeWindow();
    return fixture->loadWindow(name);
}

void TestContrast::aRoundTripGivesBackExactlyTheDesignsColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("terms") << "frmAgree";
    QTest::newRow("welcome screen") << "frmWelcome";
    QTest::newRow("drill in test mode") << "frmMultiply";
    QTest::newRow("general help") << "frmhelp";
    QTest::newRow("multiplication help") << "frmHelp4";
    QTest::newRow("About box") << "frmAbout";
}

void TestContrast::aRoundTripGivesBackExactlyTheDesignsColours()
{
    QFETCH(QString, window);
    QWidget* shown = open(window);
    QVERIFY(shown);
    QWidget* top = shown->window();
    const QStringList before = snapshot(top);
    const QStringList applicationBefore = applicationSnapshot();
    // On the way every colour of the design stands as the table has it.
    const int designColours = checkEveryDesignColour(false);
    QVERIFY(designColours > 0);

    fixture->platform.setContrast(kContrast);
    QVERIFY(snapshot(top) != before);
    QCOMPARE(checkEveryDesignColour(true), designColours);
    fixture->platform.setContrast(std::nullopt);

    QCOMPARE(snapshot(top), before);
    QCOMPARE(checkEveryDesignColour(false), designColours);
    QCOMPARE(applicationSnapshot(), applicationBefore);
    // And again: nothing is left over from a first round trip.
    fixture->platform.setContrast(kContrast);
    fixture->platform.setContrast(std::nullopt);
    QCOMPARE(snapshot(top), before);
}

void TestContrast::highContrastDrawsWithTheSystemsColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("expected");
    const auto row = [](const char* name, const char* window, const char* control, QPalette::ColorRole role,
                        Rgb rgb, QPalette::ColorGroup group = QPalette::Active) {
        QTest::newRow(name) << window << control << int(group) << int(role) << colour(rgb);
    };
    row("terms: the window", "frmAgree", "frmAgree", QPalette::Window, kContrast.window);
    row("terms: the band's back", "frmAgree", "Label2", QPalette::Window, kContrast.window);
    row("terms: the band's text", "frmAgree", "Label2", QPalette::WindowText, kContrast.windowText);
    row("terms: the text box", "frmAgree", "Text1", QPalette::Base, kContrast.window);
    row("terms: its text", "frmAgree", "Text1", QPalette::Text, kContrast.windowText);
    row("terms: an option", "frmAgree", "Option1", QPalette::WindowText, kContrast.windowText);
    row("terms: a button", "frmAgree", "Command1", QPalette::Button, kContrast.button);
    row("terms: its text", "frmAgree", "Command1", QPalette::ButtonText, kContrast.buttonText);
    row("welcome: the window", "frmWelcome", "frmWelcome", QPalette::Window, kContrast.window);
    row("welcome: a label", "frmWelcome", "Label1", QPalette::Window, kContrast.window);
    row("drill: the window", "frmMultiply", "frmMultiply", QPalette::Window, kContrast.window);
    row("drill: a factor", "frmMultiply", "Label1", QPalette::WindowText, kContrast.windowText);
    row("drill: the product box", "frmMultiply", "txtDiff", QPalette::Base, kContrast.window);
    row("drill: the answer, disabled", "frmMultiply", "txtAnswer", QPalette::Text, kContrast.windowText,
        QPalette::Disabled);
    row("drill: the big face's box", "frmMultiply", "Picture1(0)", QPalette::Window, kContrast.window);
    row("drill: a frame", "frmMultiply", "Frame1", QPalette::Window, kContrast.button);
    row("drill: a button", "frmMultiply", "cmdNext", QPalette::Button, kContrast.button);
    row("drill: a disabled button's text", "frmMultiply", "cmdCheck", QPalette::ButtonText,
        kContrast.disabledText, QPalette::Disabled);
    row("drill: the focus", "frmMultiply", "txtDiff", QPalette::Highlight, kContrast.highlight);
    row("general help: the window", "frmhelp", "frmhelp", QPalette::Window, kContrast.window);
    row("general help: the link", "frmhelp", "lblLink", QPalette::WindowText, kContrast.link);
    row("general help: the link's back", "frmhelp", "lblLink", QPalette::Window, kContrast.window);
    row("multiplication help: a label", "frmHelp4", "Label1", QPalette::WindowText, kContrast.windowText);
    row("About: the window", "frmAbout", "frmAbout", QPalette::Window, kContrast.window);
    row("About: the picture's box", "frmAbout", "picIcon", QPalette::Window, kContrast.window);
    row("About: black text", "frmAbout", "lblTitle", QPalette::WindowText, kContrast.windowText);
    row("About: the link", "frmAbout", "lblLink", QPalette::WindowText, kContrast.link);
    row("About: the white line", "frmAbout", "Line1(0)", QPalette::WindowText, kContrast.windowText);
    row("About: the grey line", "frmAbout", "Line1(1)", QPalette::WindowText, kContrast.windowText);
}

void TestContrast::highContrastDrawsWithTheSystemsColours()
{
    QFETCH(QString, window);
    QFETCH(QString, controlName);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, expected);
    QWidget* shown = open(window);
    QVERIFY(shown);
    QWidget* widget = controlName == window ? shown : control(shown, controlName);
    fixture->platform.setContrast(kContrast);
    QCOMPARE(widget->palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), expected);
}

void TestContrast::aChangeWhileRunningReachesEveryWindowAtOnce()
{
    QWidget* drill = open(QStringLiteral("frmMultiply"));
    QVERIFY(drill);
    QVERIFY(fixture->loadWindow(QStringLiteral("frmhelp")));
    QVERIFY(fixture->loadWindow(QStringLiteral("frmHelp4")));
    const int designColours = checkEveryDesignColour(false);
    QVERIFY(designColours > 0);

    fixture->platform.setContrast(kContrast);
    QCOMPARE(checkEveryDesignColour(true), designColours);
    auto* workspace = fixture->mainWindow()->findChild<QMdiArea*>();
    QCOMPARE(workspace->background().color(), colour(kContrast.window));

    // A window opened meanwhile comes in the system's colours, and leaves
    // them for its design's with the others.
    QVERIFY(fixture->loadWindow(QStringLiteral("frmAbout")));
    QVERIFY(checkEveryDesignColour(true) > designColours);
    fixture->platform.setContrast(std::nullopt);
    QVERIFY(checkEveryDesignColour(false) > designColours);
    // The About box's design colours are the desktop's, not the contrast
    // colours that stood in the application's palette while it was built.
    auto* about = fixture->windows().activeWindow();
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

void TestContrast::theFacesStayAsTheyAre()
{
    QWidget* drill = open(QStringLiteral("frmMultiply"));
    QVERIFY(drill);
    QList<QImage> before;
    for (int i = 0; i <= 12; ++i)
        before << control<QLabel>(drill, QStringLiteral("Picture1(%1)").arg(i))->pixmap().toImage();
    QVERIFY(!before.first().isNull());
    fixture->platform.setContrast(kContrast);
    for (int i = 0; i <= 12; ++i)
        QCOMPARE(control<QLabel>(drill, QStringLiteral("Picture1(%1)").arg(i))->pixmap().toImage(),
                 before[i]);
}

void TestContrast::theFocusFrameStaysVisible_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("controlName");
    QTest::newRow("button") << "frmMultiply"
                            << "cmdStartOver";
    QTest::newRow("text box") << "frmMultiply"
                              << "txtDiff";
    QTest::newRow("option") << "frmMultiply"
                            << "Option14";
    QTest::newRow("link") << "frmhelp"
                          << "lblLink";
}

void TestContrast::theFocusFrameStaysVisible()
{
    QFETCH(QString, window);
    QFETCH(QString, controlName);
    QWidget* shown = open(window);
    QVERIFY(shown);
    fixture->platform.setContrast(kContrast);
    QWidget* target = control(shown, controlName);
    QWidget* other = control(shown, window == QLatin1String("frmhelp") ? "Label1" : "cmdNext");
    QApplication::setActiveWindow(fixture->mainWindow());
    // As after a Tab: the style shows the focus frame to a keyboard user.
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    other->setFocus(Qt::TabFocusReason);
    const QImage unfocused = target->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage focused = target->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());

    // The pixels the focus changed include some that stand out from the
    // window's colour as WCAG asks of a focus indicator (3:1).
    const QColor ground = colour(kContrast.window);
    double strongest = 0;
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            ++changed;
            strongest = std::max(strongest, contrastRatio(focused.pixelColor(x, y), ground));
        }
    }
    QVERIFY2(changed > 0, "the focus changes nothing on show");
    QVERIFY2(strongest >= 3.0,
             qPrintable(QStringLiteral("the focus frame's contrast is %1:1").arg(strongest)));
}

void TestContrast::theSettingIsReadWithoutWaitingAtStart()
{
    fixture = std::make_unique<ProgramFixture>();
    fixture->start();
    // The main window is up before the setting is watched...
    QVERIFY(fixture->mainWindow()->isVisible());
    QCOMPARE(fixture->platform.contrastWatches, 0);
    QCOMPARE(checkEveryDesignColour(false) > 0, true);
    // ...and watched once the program waits for the user.
    QTRY_COMPARE(fixture->platform.contrastWatches, 1);
    // A system that has not answered, or never does, leaves the design's colours.
    QVERIFY(!Look::current()->highContrast());
    QVERIFY(checkEveryDesignColour(false) > 0);
}

void TestContrast::aSystemThatAnswersAtOnceOpensTheFirstWindowInContrast()
{
    fixture = std::make_unique<ProgramFixture>();
    fixture->platform.contrast = kContrast;
    fixture->start();
    QVERIFY(fixture->mainWindow()->isVisible());
    QVERIFY(checkEveryDesignColour(true) > 0);
    QTRY_COMPARE(fixture->platform.contrastWatches, 1);
    fixture->platform.setContrast(std::nullopt);
    QVERIFY(checkEveryDesignColour(false) > 0);
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
