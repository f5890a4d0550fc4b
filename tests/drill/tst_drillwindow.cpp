#include "controls.h"
#include "drilldriver.h"
#include "drillsteps.h"
#include "programfixture.h"
#include "speechrecorder.h"

#include "shell/mainwindow.h"
#include "shell/welcomescreen.h"

#include "drill/drillwindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace numbrook;

class TestDrillWindow : public QObject {
    Q_OBJECT

private slots:
    // QTest runs these two around each test function and around each data row, so no counts or
    // scripted draws pass from one row to the next. When init fails, the test body is not run.
    void init();
    void cleanup();

    void opensInItsOpeningState();
    void startWhileOpenDoesNotReset();
    void screenReaderView();
    void chosenTableAppliesFromTheNextProblem();
    void sequentialRunWrapsAfterTwelve();
    void choosingSequentialAgainStartsAtZero();
    void randomModeDrawsBothFactorsWithZeroToTwelve();
    void typedAnswersAreJudgedByTheirNumber_data();
    void typedAnswersAreJudgedByTheirNumber();
    void nextProblemHidesTheAnswerButNotItsCaption();
    void startOverBlanksProblemAndScore();
    void anEmptiedBoxKeepsNoAnswerToUndo_data();
    void anEmptiedBoxKeepsNoAnswerToUndo();
    void aTestRoundFillsTheStripAndEndsAfterTwelve();
    void dontTestMeMidRoundHidesTheScoreButKeepsTheCounts();
    void testCountCarriesOverWhenTheWindowIsOpenedAgain();
    void percentCaptionPicksTheZeroTableInTestMode();
    void menuBarIsTheDrillWindowsWhileItIsActive();
    void aBrokenFacePictureEndsTheProgramWithAMessage_data();
    void aBrokenFacePictureEndsTheProgramWithAMessage();
    void aScreenReaderHearsEachStepWhereTheFocusLands_data();
    void aScreenReaderHearsEachStepWhereTheFocusLands();
    void aScreenReaderBehindThePressesStillFindsEveryText();
    void aRoundByDigitsAndEnterAlone();
    void aRepeatedKeyAfterACheckNeverWipesTheRound_data();
    void aRepeatedKeyAfterACheckNeverWipesTheRound();
    void theBeepIsReadiedWhenTheWindowOpensNotAtStartUp();

private:
    // The driver's, so that each step reads as the child takes it.
    DrillWindow* window() const { return drill->window(); }
    const DrillState& state() const { return drill->state(); }
    QLabel* label(const char* name) const { return drill->label(name); }
    QLineEdit* box(const char* name) const { return drill->box(name); }
    QPushButton* button(const char* name) const { return drill->button(name); }
    QRadioButton* option(int number) const { return drill->option(number); }
    QLabel* picture(int index) const { return drill->picture(index); }
    QPushButton* nextButton() const { return drill->nextButton(); }
    QPushButton* checkButton() const { return drill->checkButton(); }
    QPushButton* startOverButton() const { return drill->startOverButton(); }
    QPushButton* testMeButton() const { return drill->testMeButton(); }
    QPushButton* dontTestMeButton() const { return drill->dontTestMeButton(); }
    QLineEdit* productBox() const { return drill->productBox(); }
    void click(QAbstractButton* control) const { drill->click(control); }
    void pressByAction(QAbstractButton* control) const { drill->pressByAction(control); }
    void next() const { drill->next(); }
    void check(const QString& typed) const { drill->check(typed); }
    void check(int typed) const { drill->check(typed); }
    QString problem() const { return drill->problem(); }
    // The next problem of table 1 in a test round, answered rightly: it reads
    // " 1x multiplier", is the round's problem at place, and the face for it
    // shows there in the strip.
    void answerNextInTheRound(int multiplier, int place) const;

    std::unique_ptr<ProgramFixture> fixture;
    std::unique_ptr<DrillDriver> drill;
};

void TestDrillWindow::init()
{
    fixture = std::make_unique<ProgramFixture>();
    fixture->start();
    drill = std::make_unique<DrillDriver>(*fixture);
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    QVERIFY(drill->hasEveryControl());
    // Keys go where the focus is, as in the program's own window.
    fixture->mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->mainWindow()));
}

// Takes things down in the reverse order of init, the driver before the fixture it refers to.
void TestDrillWindow::cleanup()
{
    drill.reset();
    fixture.reset();
}

// multiplier and place are separate because they can drift apart: a kept round can go on at place
// 6 with a multiplier that has started again at 1.
void TestDrillWindow::answerNextInTheRound(int multiplier, int place) const
{
    next();
    QCOMPARE(problem(), QStringLiteral(" 1x %1").arg(multiplier));
    check(multiplier);
    QCOMPARE(state().testCount(), place);
    QVERIFY(picture(place)->isVisible());
}

void TestDrillWindow::opensInItsOpeningState()
{
    DrillWindow* w = window();
    QCOMPARE(label("Label1")->text(), "1");
    QCOMPARE(label("Label6")->text(), "X");
    QCOMPARE(label("Label2")->text(), "0");
    QVERIFY(productBox()->text().isEmpty());
    QVERIFY(nextButton()->isEnabled());
    QVERIFY(!checkButton()->isEnabled());
    QVERIFY(option(15)->isChecked());
    QVERIFY(option(1)->isChecked());
    QVERIFY(box("txtAnswer")->isHidden());
    for (const char* name :
         {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label19"})
        QVERIFY2(label(name)->isHidden(), name);
    for (int i = 0; i <= 12; ++i)
        QVERIFY(picture(i)->isHidden());
    QCOMPARE(w->focusWidget(), productBox());
    QCOMPARE(state().maxFactor(), 12);
    QCOMPARE(state().mode(), DrillMode::Practice);
    QCOMPARE(productBox()->accessibleName(), "Product");
    QCOMPARE(box("txtAnswer")->accessibleName(), "Answer");
    QCOMPARE(label("Label17")->accessibleDescription(), "Percent");
    QCOMPARE(w->objectName(), "frmMultiply");
}

// What a screen reader finds beside the names: the rule under the problem
// is decoration, left out of its view; each box's caption labels its box.
void TestDrillWindow::screenReaderView()
{
    QAccessibleInterface* rule = QAccessible::queryAccessibleInterface(label("Label7"));
    QVERIFY(rule);
    QVERIFY(rule->state().invisible);
    QVERIFY(rule->text(QAccessible::Name).isEmpty());

    const auto labelsOf = [](QWidget* control) {
        QStringList labels;
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(control);
        for (const auto& [other, relation] : seen->relations(QAccessible::Label))
            labels << other->object()->objectName();
        return labels;
    };
    QCOMPARE(labelsOf(productBox()), QStringList{"Label5"});
    QCOMPARE(labelsOf(box("txtAnswer")), QStringList{"Label18"});
    QCOMPARE(QAccessible::queryAccessibleInterface(label("Label5"))->text(QAccessible::Name), "Product");
    // A value is described by its caption, and a blank one has no words.
    label("Label1")->clear();
    QVERIFY(QAccessible::queryAccessibleInterface(label("Label1"))->text(QAccessible::Name).isEmpty());
}

void TestDrillWindow::startWhileOpenDoesNotReset()
{
    click(option(7));
    next();
    DrillWindow* before = window();
    control<QAction>(fixture->mainWindow(), QStringLiteral("mnuStart"))->trigger();
    QCOMPARE(window(), before);
    QCOMPARE(problem(), " 7x 1");
    QCOMPARE(state().multiplicand(), 7);
}

// A newly chosen table waits for the next press of Next, while the sequential multiplier runs on
// across the change: 7 times 1 is followed by 0 times 2, not 0 times 1.
void TestDrillWindow::chosenTableAppliesFromTheNextProblem()
{
    click(option(7));
    QCOMPARE(problem(), "1x0"); // the problem on show stays
    next();
    QCOMPARE(problem(), " 7x 1");
    click(option(13));
    check(QStringLiteral("7"));
    next();
    QCOMPARE(problem(), " 0x 2");
}

// The run begins at 1 because the multiplier stands at 0 on opening and is raised before it is
// shown. Zero therefore first comes up after 12, as the thirteenth problem.
void TestDrillWindow::sequentialRunWrapsAfterTwelve()
{
    const QList<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1};
    for (const int multiplier : expected) {
        next();
        QCOMPARE(problem(), QStringLiteral(" 1x %1").arg(multiplier));
        check(multiplier); // table 1
    }
    // All 14 answers, the one for 1 times 0 included, were right.
    QCOMPARE(state().rightCount(), 14);
}

// Switching to random and back sets the multiplier to -1, so the next problem is 0. On opening and
// after Start Over it is 0, which makes the first problem 1.
void TestDrillWindow::choosingSequentialAgainStartsAtZero()
{
    next();
    next(); // disabled: nothing happens until the check
    QCOMPARE(problem(), " 1x 1");
    click(option(16));
    click(option(15));
    QCOMPARE(state().multiplier(), -1);
    // The first problem is still waiting for its answer, and Next stays disabled until it is
    // judged. An empty check is enough to free it.
    check(QString());
    next();
    QCOMPARE(label("Label2")->text(), " 0");
    check(QString());
    next();
    QCOMPARE(label("Label2")->text(), " 1");
}

// Feeds the two ends of the random range: a draw of 0 comes out as 1, and the largest float below
// 1 comes out as 12, not 13. The first draw of 0 gives the multiplier and the second the table,
// hence " 12x 1".
void TestDrillWindow::randomModeDrawsBothFactorsWithZeroToTwelve()
{
    click(option(16));
    click(option(14)); // draws a multiplier at once
    QCOMPARE(fixture->platform.reseeds.size(), std::size_t{1});
    fixture->platform.seconds = 17;
    // Set after option 14 has made its own draw, so that both scripted values are left for the
    // press of Next.
    fixture->platform.scriptedRandom = {0.0f, std::nextafter(1.0f, 0.0f)};
    next();
    QCOMPARE(problem(), " 12x 1");
    QCOMPARE(fixture->platform.reseeds.back(), 17);
    // One reseed came from the two clicks and two more from the single Next, the last of them with
    // the clock's 17 seconds.
    QCOMPARE(fixture->platform.reseeds.size(), std::size_t{3});
}

// Typed text crosses from the box's QString to the UTF-8 that the number
// reading takes (its own table of cases is tst_numbers'), and the check shows
// the product, the face and the score and beeps as its number says.
void TestDrillWindow::typedAnswersAreJudgedByTheirNumber_data()
{
    QTest::addColumn<int>("multiplicand"); // times 7
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("product"); // as the answer's box shows it
    QTest::newRow("42") << 6 << "42" << true << " 42";
    QTest::newRow("41") << 6 << "41" << false << " 42";
    QTest::newRow("empty") << 6 << "" << false << " 42";
    QTest::newRow("empty is zero") << 0 << "" << true << " 0";
    QTest::newRow("minus zero is zero") << 0 << "-0" << true << " 0";
    QTest::newRow("1e999 on the zero table") << 0 << "1e999" << false << " 0";
    QTest::newRow("10,000 letters") << 6 << QString(10000, u'\u00e9') << false << " 42";
    // A child may type on any keyboard: digits of every script count at their value.
    QTest::newRow("Arabic-Indic digits") << 6 << QStringLiteral("\u0664\u0662") << true << " 42";
    QTest::newRow("Persian digits") << 6 << QStringLiteral("\u06f4\u06f2") << true << " 42";
    QTest::newRow("full-width digits") << 6 << QStringLiteral("\uff14\uff12") << true << " 42";
    QTest::newRow("Devanagari digits") << 6 << QStringLiteral("\u096a\u0968") << true << " 42";
    QTest::newRow("Bengali digits") << 6 << QStringLiteral("\u09ea\u09e8") << true << " 42";
    QTest::newRow("Thai digits") << 6 << QStringLiteral("\u0e54\u0e52") << true << " 42";
    QTest::newRow("mathematical bold digits") << 6 << QStringLiteral("\U0001d7d2\U0001d7d0") << true << " 42";
    QTest::newRow("scripts mixed") << 6 << QStringLiteral("4\u0662") << true << " 42";
    QTest::newRow("full-width blank is not a blank")
        << 6 << QStringLiteral("\u3000\uff14\uff12") << false << " 42";
    QTest::newRow("native digits with point and exponent")
        << 6 << QStringLiteral("\u0664.\u0662e\u0661") << true << " 42";
    QTest::newRow("Arabic decimal separator stops")
        << 6 << QStringLiteral("\u0664\u066b\u0662e\u0661") << false << " 42";
    QTest::newRow("superscript digits are not digits")
        << 6 << QStringLiteral("\u2074\u00b2") << false << " 42";
    QTest::newRow("circled digits are not digits") << 6 << QStringLiteral("\u2463\u2461") << false << " 42";
    QTest::newRow("Chinese numerals are not digits")
        << 6 << QStringLiteral("\u56db\u5341\u4e8c") << false << " 42";
    QTest::newRow("Cyrillic letters")
        << 6 << QStringLiteral("\u0441\u043e\u0440\u043e\u043a") << false << " 42";
    QTest::newRow("NUL after the number") << 6 << QString::fromLatin1("42\0x", 4) << true << " 42";
    QTest::newRow("NUL before the number") << 6
                                           << QString::fromLatin1("\0"
                                                                  "42",
                                                                  3)
                                           << false << " 42";
}

void TestDrillWindow::typedAnswersAreJudgedByTheirNumber()
{
    QFETCH(int, multiplicand);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, product);
    click(option(multiplicand == 0 ? 13 : multiplicand));
    click(option(16)); // Random: a draw of one half is the multiplier 7
    fixture->platform.scriptedRandom = {0.5f};
    next();
    QCOMPARE(problem(), QStringLiteral(" %1x 7").arg(multiplicand));
    check(typed);
    QCOMPARE(box("txtAnswer")->text(), product);
    QVERIFY(box("txtAnswer")->isVisible());
    QVERIFY(!box("txtAnswer")->isEnabled());
    QVERIFY(label("Label18")->isVisible());
    QVERIFY(picture(0)->isVisible());
    QVERIFY(!picture(0)->pixmap().isNull());
    QCOMPARE(picture(0)->accessibleName(), right ? "Right" : "Wrong");
    QCOMPARE(fixture->platform.beeps, right ? 0 : 1);
    QCOMPARE(state().rightCount(), right ? 1 : 0);
    QCOMPARE(state().wrongCount(), right ? 0 : 1);
    QCOMPARE(label("Label17")->text(), right ? " 100" : " 0");
    QVERIFY(label("Label17")->isHidden()); // counted but not on show outside test mode
    QVERIFY(nextButton()->isEnabled());
    QVERIFY(!checkButton()->isEnabled());
    QVERIFY(fixture->platform.messages.empty());
}

void TestDrillWindow::nextProblemHidesTheAnswerButNotItsCaption()
{
    DrillWindow* w = window();
    next();
    check(QStringLiteral("1"));
    next();
    QVERIFY(box("txtAnswer")->isHidden());
    QVERIFY(picture(0)->isHidden());
    QVERIFY(label("Label18")->isVisible());
    QVERIFY(productBox()->text().isEmpty());
    QCOMPARE(w->focusWidget(), productBox());
}

// The boxes are emptied for a new problem or a blank one: Ctrl+Z there must
// not bring back the answer to the last problem, nor the answer box's product.
void TestDrillWindow::anEmptiedBoxKeepsNoAnswerToUndo_data()
{
    QTest::addColumn<QString>("press");
    QTest::newRow("Next Problem") << "cmdNext";
    QTest::newRow("Start Over") << "cmdStartOver";
    QTest::newRow("Test Me") << "Command1";
}

void TestDrillWindow::anEmptiedBoxKeepsNoAnswerToUndo()
{
    QFETCH(QString, press);
    next();
    QLineEdit* typed = productBox();
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("21"));
    click(checkButton());
    QVERIFY(!box("txtAnswer")->text().isEmpty());
    click(button(press.toLatin1().constData()));
    for (QLineEdit* emptied : {typed, box("txtAnswer")}) {
        QVERIFY(emptied->text().isEmpty());
        emptied->undo();
        QVERIFY2(emptied->text().isEmpty(),
                 qPrintable(emptied->objectName() + QStringLiteral(" undid to ") + emptied->text()));
    }
}

void TestDrillWindow::startOverBlanksProblemAndScore()
{
    next();
    check(QStringLiteral("5"));
    click(startOverButton());
    for (const char* name : {"Label1", "Label2", "Label14", "Label15", "Label16", "Label17"})
        QVERIFY(label(name)->text().isEmpty());
    QVERIFY(label("Label18")->isHidden());
    QVERIFY(picture(0)->isHidden());
    QVERIFY(nextButton()->isEnabled());
    QVERIFY(!checkButton()->isEnabled());
    QCOMPARE(state().rightCount() + state().wrongCount(), 0);
    QCOMPARE(state().multiplier(), 0);
    next();
    QCOMPARE(problem(), " 1x 1");
}

void TestDrillWindow::aTestRoundFillsTheStripAndEndsAfterTwelve()
{
    click(option(5));
    click(testMeButton());
    QVERIFY(option(1)->isChecked());
    QCOMPARE(state().multiplicand(), 1);
    QCOMPARE(state().maxFactor(), 10);
    QVERIFY(label("Label19")->isVisible() && label("Label13")->isVisible());
    QVERIFY(label("Label1")->text().isEmpty() && label("Label17")->text().isEmpty());

    for (int i = 1; i <= 12; ++i) {
        next();
        const bool answerRight = i % 4 != 0;
        QCOMPARE(problem(), QStringLiteral(" 1x %1").arg(i));
        check(answerRight ? i : -1);
        QCOMPARE(state().testCount(), i);
        QVERIFY(picture(i)->isVisible());
        QCOMPARE(picture(i)->accessibleName(), answerRight ? "Right" : "Wrong");
        if (i < 12)
            QVERIFY(picture(i + 1)->isHidden());
    }
    QCOMPARE(label("Label14")->text(), " 9");
    QCOMPARE(label("Label15")->text(), " 3");
    QCOMPARE(label("Label16")->text(), " 12");
    QCOMPARE(label("Label17")->text(), " 75");
    QVERIFY(picture(1)->isVisible()); // the strip stays until the round is cleared

    next(); // ends the round
    QCOMPARE(state().testCount(), 0);
    QCOMPARE(state().mode(), DrillMode::Test);
    QCOMPARE(problem(), "x");
    for (int i = 0; i <= 12; ++i)
        QVERIFY(picture(i)->isHidden());
    QVERIFY(label("Label14")->text().isEmpty());
    QVERIFY(nextButton()->isEnabled());
    QVERIFY(!checkButton()->isEnabled());

    answerNextInTheRound(1, 1); // the first problem of the next round
}

void TestDrillWindow::dontTestMeMidRoundHidesTheScoreButKeepsTheCounts()
{
    click(testMeButton());
    for (int i = 1; i <= 3; ++i) {
        next();
        check(i); // 1 times i
    }
    click(dontTestMeButton());
    QCOMPARE(state().mode(), DrillMode::Practice);
    QVERIFY(label("Label14")->isHidden() && label("Label19")->isHidden());
    for (int i = 0; i <= 12; ++i)
        QVERIFY(picture(i)->isHidden());
    QCOMPARE(state().testCount(), 3);
    QCOMPARE(state().maxFactor(), 10); // stays until the window is opened again
    next();
    check(QStringLiteral("nonsense"));
    QCOMPARE(label("Label16")->text(), " 4");
    QCOMPARE(label("Label17")->text(), " 75");
    QCOMPARE(state().testCount(), 3); // checks outside test mode do not count for the round

    click(testMeButton());      // carries on with the kept round
    answerNextInTheRound(5, 4); // the practice problem was 1 times 4
    QVERIFY(picture(3)->isHidden());
}

void TestDrillWindow::testCountCarriesOverWhenTheWindowIsOpenedAgain()
{
    click(testMeButton());
    for (int i = 1; i <= 5; ++i) {
        next();
        check(i); // 1 times i
    }
    control<QAction>(window(), QStringLiteral("mnuExit"))->trigger();
    QVERIFY(!window());
    QCOMPARE(state().testCount(), 5);
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    QVERIFY(window());
    QCOMPARE(state().mode(), DrillMode::Practice);
    QCOMPARE(state().maxFactor(), 12);
    QCOMPARE(state().rightCount(), 0);
    QCOMPARE(state().testCount(), 5);
    QCOMPARE(problem(), "1x0");

    click(testMeButton());
    answerNextInTheRound(1, 6);
}

void TestDrillWindow::percentCaptionPicksTheZeroTableInTestMode()
{
    click(testMeButton());
    QTest::mouseClick(label("Label13"), Qt::LeftButton);
    QCOMPARE(state().multiplicand(), 0);
    QVERIFY(option(1)->isChecked());
    next();
    QCOMPARE(label("Label1")->text(), " 0");
}

void TestDrillWindow::menuBarIsTheDrillWindowsWhileItIsActive()
{
    QCOMPARE(fixture->menuBarTexts(), (QStringList{"Help", "Exit"}));
    control<QAction>(window(), QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(fixture->menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));
    QVERIFY(fixture->windows().isLoaded<WelcomeScreen>());
}

// Each row spoils the picture file in one way and names the words the message must contain for it.
void TestDrillWindow::aBrokenFacePictureEndsTheProgramWithAMessage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    // A null QByteArray stands for no file at all, whereas the next row's empty but non-null one
    // stands for a file of zero bytes. The test tells them apart with isNull, since isEmpty is
    // true for both.
    QTest::newRow("missing") << QByteArray() << "file not found";
    QTest::newRow("empty") << QByteArray("") << "empty";
    QTest::newRow("not a picture") << QByteArray("hello, I am text") << "not a picture";
    QFile real(QStringLiteral(NUMBROOK_DATA_DIR "/bsmile.bmp"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray bitmap = real.readAll();
    QTest::newRow("truncated") << bitmap.left(bitmap.size() / 2) << "cut short";
    // A write through the index operator detaches this copy, so the good bitmap keeps its bytes.
    QByteArray huge = bitmap;
    // A BMP header holds the width at offsets 18 to 21, lowest byte first. The four bytes give
    // 0x0FFFFFFF, or 268,435,455, which is still positive as a signed 32-bit number, so the row
    // tests a huge width and not a negative one.
    huge[18] = '\xff';
    huge[19] = '\xff';
    huge[20] = '\xff';
    huge[21] = '\x0f'; // width 268 million
    QTest::newRow("absurd size") << huge << "size";
}

void TestDrillWindow::aBrokenFacePictureEndsTheProgramWithAMessage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    if (content.isNull())
        fixture->removeFile(QStringLiteral("bsmile.bmp"));
    else
        fixture->writeFile(QStringLiteral("bsmile.bmp"), content);
    next();
    check(QStringLiteral("999"));
    QVERIFY(fixture->platform.ended);
    QCOMPARE(fixture->platform.exitCode, 1);
    QCOMPARE(fixture->platform.messages.size(), std::size_t{1});
    QCOMPARE(fixture->platform.messages[0].title, "Numbrook");
    const QString text = fixture->platform.messages[0].text;
    QVERIFY2(text.contains(QStringLiteral("bsmile.bmp")) && text.contains(problem), qPrintable(text));
    QCOMPARE(fixture->platform.beeps, 0); // the handler stopped at the failure
}

// Steps (drillsteps.h): "table N" chooses that table, "next", "answer N"
// types N and checks it, "test" (Test Me) and "practice" (Don't Test Me).
// Each button is pressed as a mouse presses it (the button takes the focus)
// and as a screen reader's action presses it (the focus stays where it was).
void TestDrillWindow::aScreenReaderHearsEachStepWhereTheFocusLands_data()
{
    QTest::addColumn<bool>("byAction");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("news");

    const QString score = QStringLiteral(" Score: 1 right, 0 wrong, 1 total, 100 percent.");
    QStringList roundSteps; // the twelve problems of a test round, 1 times 1 to 12, answered rightly
    for (int i = 1; i <= kRoundLength; ++i)
        roundSteps << QStringLiteral("next; answer %1").arg(i);
    const QString round = roundSteps.join(QStringLiteral("; "));
    // Both ways of pressing expect the same final focus. A press by action does not move the focus
    // itself, so those rows pass only if the drill's own handlers put it where the row says.
    for (const bool byAction : {false, true}) {
        // Starts a row with its first column filled and returns a reference to it, so the three
        // remaining columns can be streamed on. The suffix keeps the names of the two runs
        // distinct.
        const auto row = [byAction](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", name, byAction ? "by action" : "by mouse") << byAction;
        };
        row("the problem on opening") << ""
                                      << "txtDiff"
                                      << "1 times 0";
        row("the next problem") << "table 7; next"
                                << "txtDiff"
                                << "7 times 1";
        row("a right answer") << "next; answer 1"
                              << "cmdNext"
                              << "Right: 1 times 1 is 1.";
        row("a wrong answer") << "table 7; next; answer -1"
                              << "cmdNext"
                              << "Wrong: 7 times 1 is 7.";
        row("the problem after a check") << "next; answer -1; next"
                                         << "txtDiff"
                                         << "1 times 2";
        row("test mode on") << "test"
                            << "Command1"
                            << "Test mode: the score is shown.";
        row("a check in test mode") << "test; next; answer 1"
                                    << "cmdNext" << QString(QStringLiteral("Right: 1 times 1 is 1.") + score);
        row("the end of a round")
            << "test; " + round << "cmdNext"
            << "Right: 1 times 12 is 12. Score: 12 right, 0 wrong, 12 total, 100 percent. The round is over.";
        row("the next press after a round") << "test; " + round + "; next"
                                            << "txtDiff"
                                            << "A new round: press Next Problem for its first problem.";
        row("test mode off") << "test; practice"
                             << "Command2"
                             << "Practice mode: the score is hidden.";
    }
}

void TestDrillWindow::aScreenReaderHearsEachStepWhereTheFocusLands()
{
    QFETCH(bool, byAction);
    QFETCH(QString, script);
    QFETCH(QString, focus);
    QFETCH(QString, news);
    const auto press = [this, byAction](QAbstractButton* button) {
        if (byAction)
            pressByAction(button);
        else
            click(button);
        QCoreApplication::processEvents(); // the program's own turn of its event loop
    };
    const auto answer = [&](const QString& typed) {
        productBox()->setText(typed);
        press(checkButton());
    };
    // The drill was opened before anyone listened: it is opened afresh.
    fixture->chooseMenu(QStringLiteral("mnuExit"));
    SpeechRecorder reader;
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    const QList<DrillStep> steps = parseDrillSteps(script);
    for (const DrillStep& step : steps) {
        if (step.name == u"next")
            press(nextButton());
        else if (step.name == u"answer")
            answer(step.argument);
        else if (step.name == u"test")
            press(testMeButton());
        else if (step.name == u"practice")
            press(dontTestMeButton());
        else if (step.name == u"table")
            option(step.argument.toInt())->setChecked(true);
        else
            failUnknownStep(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCoreApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused->objectName(), focus);
    // The news is announced after the focus has landed, where the focus
    // moved and where it was there before the handler ran (a mouse gives a
    // button the focus, a screen reader's press leaves it in the box). The
    // control carries no copy of it, which a screen reader would say again
    // with the control's name.
    QVERIFY(!reader.heard.isEmpty());
    QCOMPARE(reader.heard.last(), news);
    QCOMPARE(focused->accessibleDescription(), QString());
}

// A screen reader can be some presses behind the program: it comes to each
// notification later, and reads the words it finds there then. After quick
// presses every text said is still there, in order, each with its own words.
void TestDrillWindow::aScreenReaderBehindThePressesStillFindsEveryText()
{
    option(7)->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        pressByAction(nextButton());
        pressByAction(checkButton()); // the box left empty
    }
    QCoreApplication::processEvents();
    QStringList notifications;
    for (QWidget* child : window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(child);
        if (seen && seen->role() == QAccessible::Notification && child->isVisible())
            notifications << seen->text(QAccessible::Name);
    }
    const QStringList said = {"7 times 1", "Wrong: 7 times 1 is 7.", "7 times 2", "Wrong: 7 times 2 is 14."};
    QCOMPARE(notifications.mid(notifications.size() - said.size()), said);
}

// A child at the keyboard: the digits, then Enter to check and Enter for the
// next problem, as fast as the program takes the keys. Enter in an empty box
// judges nothing, and every problem and result is heard as it comes.
void TestDrillWindow::aRoundByDigitsAndEnterAlone()
{
    SpeechRecorder reader;
    click(testMeButton());
    QTest::mouseClick(productBox(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), productBox());
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

    key(Qt::Key_Return); // "Next Problem" is the one enabled: the first problem
    for (int i = 1; i <= 12; ++i) {
        const QString problem = QStringLiteral("1 times %1").arg(i); // table 1, in order
        // Heard after the box is named as the focus lands, or alone where the
        // focus was there already (the child clicked into the box before the
        // first Enter).
        QCOMPARE(QApplication::focusWidget(), productBox());
        QCoreApplication::processEvents();
        QCOMPARE(reader.heard.last(), problem);
        if (i > 1)
            QCOMPARE(reader.heard.at(reader.heard.size() - 2), "Product");
        key(Qt::Key_Return); // nothing typed yet: not judged
        QCOMPARE(state().testCount(), i - 1);
        QVERIFY(checkButton()->isEnabled());

        const bool answerRight = i % 3 != 0;
        const QString product = QString::number(i);
        QTest::keyClicks(QApplication::focusWidget(), answerRight ? product : product + u'1');
        key(Qt::Key_Enter); // the keypad's Enter checks as well
        QCOMPARE(state().testCount(), i);
        QCOMPARE(QApplication::focusWidget(), nextButton());
        QCoreApplication::processEvents();
        QCOMPARE(reader.heard.at(reader.heard.size() - 2), "Next Problem");
        QVERIFY(reader.heard.last().startsWith(
            QStringLiteral("%1: %2 is ").arg(answerRight ? "Right" : "Wrong", problem)));
        QCOMPARE(reader.heard.last().endsWith(QStringLiteral("The round is over.")), i == 12);
        QCOMPARE(fixture->platform.beeps, i / 3);
        if (i < 12)
            key(Qt::Key_Return);
    }
    QCOMPARE(label("Label14")->text(), " 8");
    QCOMPARE(label("Label15")->text(), " 4");
    key(Qt::Key_Return); // the round is over: a new one begins
    QCoreApplication::processEvents();
    QCOMPARE(reader.heard.mid(reader.heard.size() - 2),
             QStringList({"Product", "A new round: press Next Problem for its first problem."}));
    QCOMPARE(state().totalCount(), 0);
    QCOMPARE(state().testCount(), 0);
    key(Qt::Key_Return); // the focus is in the box already: the problem is announced
    QCOMPARE(problem(), " 1x 1");
    QCoreApplication::processEvents();
    QCOMPARE(reader.heard.last(), "1 times 1");
}

// After a check the same key again, or another, brings the next problem at
// most: no key that follows a check can reach "Start Over" and wipe the round.
void TestDrillWindow::aRepeatedKeyAfterACheckNeverWipesTheRound_data()
{
    // Each row checks the fourth answer with its first key, or with Tab and one more, and then
    // sends two further keys.
    QTest::addColumn<QList<int>>("keys");
    const int tab = Qt::Key_Tab;
    const int space = Qt::Key_Space;
    const int enter = Qt::Key_Return;
    QTest::newRow("Enter in the box, twice more") << QList<int>{enter, enter, enter};
    // Tab leads from the box to Check Answer. The first Space checks, the second presses Next
    // Problem, and the third falls in the answer box, where it presses no button.
    QTest::newRow("Space on Check Answer, twice more") << QList<int>{tab, space, space, space};
    QTest::newRow("Enter on Check Answer, twice more") << QList<int>{tab, enter, enter, enter};
    QTest::newRow("Space on Check Answer, then Enter twice") << QList<int>{tab, space, enter, enter};
    QTest::newRow("Enter in the box, then Space twice") << QList<int>{enter, space, space};
}

void TestDrillWindow::aRepeatedKeyAfterACheckNeverWipesTheRound()
{
    QFETCH(QList<int>, keys);
    click(testMeButton());
    for (const int typed : {1, -1, 3}) { // 1 times 1 to 3: right, wrong, right
        next();
        check(typed);
    }
    click(nextButton());
    QCOMPARE(problem(), " 1x 4");
    productBox()->setText(QStringLiteral("4"));
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(state().testCount(), 4);
    QCOMPARE(state().totalCount(), 4);
    QCOMPARE(state().rightCount(), 3);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(picture(i)->isVisible());
    QVERIFY(!label("Label1")->text().isEmpty()); // the next problem is on show
    QVERIFY(checkButton()->isEnabled());         // and waits for its answer
    QCOMPARE(QApplication::focusWidget(), productBox());
}

void TestDrillWindow::theBeepIsReadiedWhenTheWindowOpensNotAtStartUp()
{
    // init has already opened the drill once in this fixture, which accounts for the one
    // preparation.
    QCOMPARE(fixture->platform.beepPreparations, 1);
    // A second program, started but with no drill opened, shows that starting up alone prepares no
    // beep.
    ProgramFixture startedOnly;
    startedOnly.start();
    QCOMPARE(startedOnly.platform.beepPreparations, 0);
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDrillWindow)
#include "tst_drillwindow.moc"
