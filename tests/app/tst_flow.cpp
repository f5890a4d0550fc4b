// Every window in a room narrower than its design, and under a finger: its
// controls flow into the room's width, whole and apart, with nothing to
// scroll sideways; back in a room of its design's width it stands exactly
// as designed; and nothing a child has done is lost on the way.
#include "controls.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/termswindow.h"

#include "info/aboutbox.h"
#include "info/helpwindow.h"
#include "info/multiplicationhelpwindow.h"

#include "drill/drillwindow.h"

#include "widgets/arrangement.h"
#include "widgets/linklabel.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace numbrook;

namespace {

// The controls of window on show, its frames' options included.
QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Qt's own helper widgets are left out here: those without a name, and those named with
        // its "qt_" prefix. isVisibleTo(window) asks whether a control would show if window did,
        // so the answer does not depend on window itself being on screen.
        if (!control->objectName().isEmpty() && control->isVisibleTo(window) && belongsTo(control, window) &&
            !control->isWindow() && qobject_cast<ChildWindow*>(control) == nullptr &&
            !control->objectName().startsWith(QLatin1String("qt_")))
            shown.append(control);
    }
    return shown;
}

// The control's rectangle in the viewport's coordinates, at its full size even where part of it is
// clipped. mapTo() needs viewport to be an ancestor of control.
QRect inArea(const QWidget* control, const QWidget* viewport)
{
    return QRect(control->mapTo(viewport, QPoint(0, 0)), control->size());
}

// The scroll area a window is shown in: the main window's workspace, or the
// terms' own page.
QAbstractScrollArea* areaOf(QWidget* window)
{
    // The climb starts at window itself and comes first, so a window inside the workspace gets the
    // workspace even if it holds a scroll area of its own. With neither found the result is null,
    // which checkFlowing reports.
    for (QWidget* up = window; up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(up))
            return area;
    }
    return window->findChild<QScrollArea*>();
}

// The arrangement of a window's controls: its own, or its page's.
Arrangement* arrangementOf(QWidget* window)
{
    if (Arrangement* own = Arrangement::find(window))
        return own;
    // A scroll area may have no widget set, hence the check before looking for its arrangement.
    auto* page = window->findChild<QScrollArea*>();
    return page && page->widget() ? Arrangement::find(page->widget()) : nullptr;
}

// What a finger needs of a control that takes a press, or nothing.
QSize fingerSize(const QWidget* control)
{
    if (qobject_cast<const QPushButton*>(control))
        return QSize(Arrangement::kTouchTarget, Arrangement::kTouchButton);
    if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
        qobject_cast<const LinkLabel*>(control))
        return QSize(Arrangement::kTouchTarget, Arrangement::kTouchTarget);
    // A default QSize is -1 by -1, so a control that takes no press passes the "at least this
    // large" comparison in checkFlowing at any size.
    return QSize();
}

// Every control of window lies within its area's width, none covers
// another that the design kept apart, and under a finger each target has a
// finger's size.
void checkFlowing(const QString& stage, QWidget* window, bool touch)
{
    // A failing QVERIFY2 returns from this function alone. The test is marked as failed, but its
    // caller goes on to the next stage.
    QVERIFY2(window, qPrintable(stage));
    QAbstractScrollArea* area = areaOf(window);
    QVERIFY2(area, qPrintable(stage));
    Arrangement* arrangement = arrangementOf(window);
    QVERIFY2(arrangement && arrangement->isFlowing(), qPrintable(stage + QStringLiteral(": not flowing")));
    QVERIFY2(
        area->horizontalScrollBar()->maximum() == 0,
        qPrintable(stage +
                   QStringLiteral(": scrolls sideways by %1").arg(area->horizontalScrollBar()->maximum())));
    const int width = area->viewport()->width();
    const QList<QWidget*> controls = shownControls(window);
    QVERIFY2(!controls.isEmpty(), qPrintable(stage));
    for (QWidget* control : controls) {
        const QRect place = inArea(control, area->viewport());
        // QRect::right() is left + width - 1, hence the strict comparison. In a width of 320, a
        // control at 300 that is 20 wide ends at 319 and passes; one pixel wider, it ends at 320
        // and fails.
        QVERIFY2(place.left() >= 0 && place.right() < width,
                 qPrintable(QStringLiteral("%1: %2 at %3..%4 in a width of %5")
                                .arg(stage, control->objectName())
                                .arg(place.left())
                                .arg(place.right())
                                .arg(width)));
        const QSize finger = touch ? fingerSize(control) : QSize();
        QVERIFY2(control->width() >= finger.width() && control->height() >= finger.height(),
                 qPrintable(QStringLiteral("%1: %2 is %3 x %4 for a finger")
                                .arg(stage, control->objectName())
                                .arg(control->width())
                                .arg(control->height())));
        // geometry() is in the parent's coordinates, so two rectangles can be compared only
        // between siblings. Pairs that already overlap in the design are passed over, since
        // flowing does not have to part them.
        for (QWidget* other : controls) {
            if (other == control || other->parentWidget() != control->parentWidget() ||
                arrangement->designedPlace(control).intersects(arrangement->designedPlace(other)))
                continue;
            QVERIFY2(!control->geometry().intersects(other->geometry()),
                     qPrintable(QStringLiteral("%1: %2 covers %3")
                                    .arg(stage, control->objectName(), other->objectName())));
        }
    }
}

// The geometry of all widgets below window, unnamed ones included, each relative to its parent.
// The keys are plain pointers: the result is of use only while the window keeps the same widgets.
QHash<QWidget*, QRect> placesOf(QWidget* window)
{
    QHash<QWidget*, QRect> places;
    for (QWidget* control : window->findChildren<QWidget*>())
        places.insert(control, control->geometry());
    return places;
}

// Gives the main window a room as a phone or a zoomed browser would.
void setRoom(MainWindow* main, QSize room)
{
    main->setWindowState(Qt::WindowNoState);
    // A fixed size sets the minimum and the maximum together, so the window cannot settle on
    // another size than the test asks for. The events are then processed so that the new layout is
    // in place before the caller measures it.
    main->setFixedSize(room);
    QCoreApplication::processEvents();
}

} // namespace

// The slots share no state: each test starts the program afresh in a fixture of its own, so they
// can run singly or in any order.
class TestFlow : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFlowsIntoItsRoom_data();
    void everyWindowFlowsIntoItsRoom();
    void theTermsFlowIntoTheirWindow_data();
    void theTermsFlowIntoTheirWindow();
    void standsAsDesignedWhereItFits();
    void aTurnKeepsTheAnswerTheFocusAndTheRound();
    void resizedAHundredTimesItSettles();
};

void TestFlow::everyWindowFlowsIntoItsRoom_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("touch");
    QTest::newRow("320 wide") << QSize(320, 640) << false;
    QTest::newRow("phone upright, by touch") << QSize(390, 844) << true;
    QTest::newRow("phone turned, by touch") << QSize(844, 390) << true;
    QTest::newRow("640 wide") << QSize(640, 480) << false;
    QTest::newRow("tablet, by touch") << QSize(1024, 768) << true;
}

void TestFlow::everyWindowFlowsIntoItsRoom()
{
    QFETCH(QSize, room);
    QFETCH(bool, touch);
    ProgramFixture fixture;
    // Set before start(), so that the program comes up with touch already on.
    fixture.platform.touch = touch;
    fixture.start();
    setRoom(fixture.mainWindow(), room);
    // The checks inside return from the lambda, not from the test, so one window's failure still
    // lets the later stages run.
    const auto check = [&](const QString& stage, ChildWindow* window) {
        QVERIFY2(window, qPrintable(stage));
        window->window()->activateWindow();
        QCoreApplication::processEvents();
        // Without touch, a window is required to flow once its design is wider than the room less
        // 40: in a room of 640, from 601 on. Below that the row asks nothing of its controls.
        // Under touch the window must flow in any room, even 1024 wide.
        const bool narrow = window->designExtent().width() > room.width() - 40;
        if (narrow || touch)
            checkFlowing(stage, window, touch);
        QMenuBar* menu = fixture.mainWindow()->menuBar();
        for (QAction* item : menu->actions()) {
            const QSize size = menu->actionGeometry(item).size();
            // The menu bar is measured at every stage, whether or not the window was checked for
            // flowing. Without touch the condition holds at once.
            QVERIFY2(
                !touch ||
                    (size.width() >= Arrangement::kTouchTarget && size.height() >= Arrangement::kTouchTarget),
                qPrintable(QStringLiteral("%1: menu item %2 is %3 x %4 for a finger")
                               .arg(stage, item->objectName())
                               .arg(size.width())
                               .arg(size.height())));
        }
    };
    check(QStringLiteral("welcome"), fixture.windows().window(QStringLiteral("frmWelcome")));
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuStart")));
    check(QStringLiteral("drill"), fixture.windows().window<DrillWindow>());
    fixture.windows().unload<DrillWindow>();
    check(QStringLiteral("drill in test mode"),
          fixture.playTestRound({true, false, true, true, true, true, true, true, true, true, true, false}));
    check(QStringLiteral("multiplication help"), fixture.loadWindow(QStringLiteral("frmHelp4")));
    fixture.windows().unload<MultiplicationHelpWindow>();
    fixture.windows().unload<DrillWindow>();
    check(QStringLiteral("general help"), fixture.loadWindow(QStringLiteral("frmhelp")));
    fixture.windows().unload<HelpWindow>();
    check(QStringLiteral("About box"), fixture.loadWindow(QStringLiteral("frmAbout")));
}

void TestFlow::theTermsFlowIntoTheirWindow_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("touch");
    QTest::newRow("320 wide") << QSize(320, 560) << false;
    QTest::newRow("phone upright, by touch") << QSize(390, 700) << true;
}

void TestFlow::theTermsFlowIntoTheirWindow()
{
    QFETCH(QSize, room);
    QFETCH(bool, touch);
    // An agreement of "no" brings up the terms window, which the other tests here never see.
    ProgramFixture fixture("no\r\n");
    fixture.platform.touch = touch;
    fixture.start();
    TermsWindow* terms = fixture.program->agreeWindow();
    QVERIFY(terms);
    // The terms stand in a window of their own, outside the workspace, so the room is given to
    // that window and not to the main one.
    terms->resize(room);
    QCoreApplication::processEvents();
    checkFlowing(QStringLiteral("terms"), terms, touch);
}

// On a desk's screen every window stands as its design places it, as if it
// had never flowed: the same places, the same pixels.
void TestFlow::standsAsDesignedWhereItFits()
{
    ProgramFixture fixture;
    fixture.start();
    const QSize desk(1366, 768);
    setRoom(fixture.mainWindow(), desk);
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuStart")));
    auto* drill = fixture.windows().window<DrillWindow>();
    QVERIFY(drill);
    QVERIFY(!Arrangement::find(drill)->isFlowing());
    const QHash<QWidget*, QRect> designed = placesOf(drill);
    const QImage before = drill->grab().toImage();
    setRoom(fixture.mainWindow(), QSize(360, 640));
    QVERIFY(Arrangement::find(drill)->isFlowing());
    // Shows that the narrow room really moved something; otherwise the comparison after the way
    // back would prove nothing.
    QVERIFY(placesOf(drill) != designed);
    setRoom(fixture.mainWindow(), desk);
    QVERIFY(!Arrangement::find(drill)->isFlowing());
    const QHash<QWidget*, QRect> after = placesOf(drill);
    // A control that has gone missing gives a null rectangle from value(), which differs from its
    // designed place and so fails here too.
    for (auto it = designed.begin(); it != designed.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()->objectName()));
    QCOMPARE(drill->grab().toImage(), before);
}

// A tablet turned while a child types: the digits, the focus and the round
// stay, in and out of the flowing arrangement.
void TestFlow::aTurnKeepsTheAnswerTheFocusAndTheRound()
{
    ProgramFixture fixture;
    fixture.platform.touch = true;
    fixture.start();
    setRoom(fixture.mainWindow(), QSize(844, 390));
    DrillWindow* drill = fixture.playTestRound({true, false, true});
    QVERIFY(drill);
    QTest::mouseClick(control<QPushButton>(drill, QStringLiteral("cmdNext")), Qt::LeftButton);
    auto* box = control<QLineEdit>(drill, QStringLiteral("txtDiff"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("4"));
    const QString total = control<QLabel>(drill, QStringLiteral("Label16"))->text();
    for (const QSize room : {QSize(390, 844), QSize(1366, 768), QSize(320, 568), QSize(844, 390)}) {
        setRoom(fixture.mainWindow(), room);
        // keyClicks() sends the key to the box whether or not it has the focus, so the focus needs
        // its own check. One "2" follows each of the four turns, and the first "4" makes "42222";
        // a lost digit or a cursor moved to the front would give another text.
        QTest::keyClicks(box, QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), box);
    }
    QCOMPARE(box->text(), QStringLiteral("42222"));
    QCOMPARE(control<QLabel>(drill, QStringLiteral("Label16"))->text(), total);
    // One picture that shows and the next that does not: together they catch a turn that hides a
    // picture as well as one that reveals too many.
    QVERIFY(control<QLabel>(drill, QStringLiteral("Picture1(3)"))->isVisible());
    QVERIFY(!control<QLabel>(drill, QStringLiteral("Picture1(4)"))->isVisible());
}

// A tablet turned back and forth, a browser's edge dragged: each size is
// laid out once, then nothing more happens, and nothing piles up.
void TestFlow::resizedAHundredTimesItSettles()
{
    ProgramFixture fixture;
    fixture.start();
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuStart")));
    auto* drill = fixture.windows().window<DrillWindow>();
    QVERIFY(drill);
    Arrangement* arrangement = Arrangement::find(drill);
    // Counts all objects, not just widgets, so that leftover timers or layouts would show. It is
    // taken before the first turn and compared in a flowing room, so flowing itself may not add
    // any either.
    const qsizetype objects = drill->findChildren<QObject*>().size();
    int flows = 0;
    connect(arrangement, &Arrangement::flowed, this, [&flows] { ++flows; });
    for (int turn = 0; turn < 100; ++turn)
        setRoom(fixture.mainWindow(), turn % 2 ? QSize(400 + turn, 700) : QSize(1366, 768));
    setRoom(fixture.mainWindow(), QSize(390, 844));
    QCoreApplication::processEvents();
    const int settled = flows;
    // Runs the event loop for a while, so that a flow still pending, or one that sets off another,
    // would raise the count.
    QTest::qWait(50);
    QCOMPARE(flows, settled);
    QCOMPARE(drill->findChildren<QObject*>().size(), objects);
    checkFlowing(QStringLiteral("drill"), drill, false);
}

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
