#include "drill/frmmultiply.h"
#include "shell/mdiform.h"
#include "drillsteps.h"
#include "drillwindowdriver.h"
#include "programfixture.h"
#include "speechrecorder.h"
#include "app/windownames.h"
#include "controls.h"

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
    void init();
    void cleanup();

    void opensInItsOpeningState();
    void startWhileOpenDoesNotReset();
    void chosenTableAppliesFromTheNextProblem();
    void sequentialRunWrapsAfterTwelve();
    void choosingSequentialAgainStartsAtZero();
    void randomModeDrawsBothFactorsWithZeroToTwelve();
    void typedAnswersAreJudgedByTheirNumber_data();
    void typedAnswersAreJudgedByTheirNumber();
    void nextProblemHidesTheAnswerButNotItsCaption();
    void startOverBlanksProblemAndScore();
    void aTestRoundFillsTheStripAndEndsAfterTwelve();
    void dontTestMeMidRoundHidesTheScoreButKeepsTheCounts();
    void testCountCarriesOverWhenTheWindowIsOpenedAgain();
    void percentCaptionPicksTheZeroTableInTestMode();
    void menuBarIsTheDrillWindowsWhileItIsActive();
    void aBrokenFacePictureEndsTheProgramWithAMessage_data();
    void aBrokenFacePictureEndsTheProgramWithAMessage();
    void aScreenReaderHearsEachStepWhereTheFocusLands_data();
    void aScreenReaderHearsEachStepWhereTheFocusLands();
    void aRoundByDigitsAndEnterAlone();
    void aRepeatedKeyAfterACheckNeverWipesTheRound_data();
    void aRepeatedKeyAfterACheckNeverWipesTheRound();
    void theBeepIsReadiedWhenTheWindowOpensNotAtStartUp();

private:
    std::unique_ptr<ProgramFixture> fixture;
    std::unique_ptr<DrillWindowDriver> drill;
};

void TestDrillWindow::init()
{
    fixture = std::make_unique<ProgramFixture>();
    fixture->start();
    drill = std::make_unique<DrillWindowDriver>(*fixture);
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    QVERIFY(drill->hasEveryControl());
    // Keys go where the focus is, as in the program's own window.
    fixture->mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->mainWindow()));
}

void TestDrillWindow::cleanup()
{
    drill.reset();
    fixture.reset();
}

void TestDrillWindow::opensInItsOpeningState()
{
    frmMultiply* w = drill->window();
    QCOMPARE(drill->label("Label1")->text(), "1");
    QCOMPARE(drill->label("Label6")->text(), "X");
    QCOMPARE(drill->label("Label2")->text(), "0");
    QVERIFY(drill->box("txtDiff")->text().isEmpty());
    QVERIFY(drill->button("cmdNext")->isEnabled());
    QVERIFY(!drill->button("cmdCheck")->isEnabled());
    QVERIFY(drill->option(15)->isChecked());
    QVERIFY(drill->option(1)->isChecked());
    QVERIFY(drill->box("txtAnswer")->isHidden());
    for (const char* name : {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                             "Label16", "Label17", "Label19"})
        QVERIFY2(drill->label(name)->isHidden(), name);
    for (int i = 0; i <= 12; ++i)
        QVERIFY(drill->picture(i)->isHidden());
    QCOMPARE(w->focusWidget(), drill->box("txtDiff"));
    QCOMPARE(drill->state().maxFactor(), 12);
    QCOMPARE(drill->state().mode(), DrillMode::Practice);
    QCOMPARE(drill->box("txtDiff")->accessibleName(), "Product");
    QCOMPARE(drill->box("txtAnswer")->accessibleName(), "Answer");
    QCOMPARE(drill->label("Label17")->accessibleDescription(), "Percent");
    QCOMPARE(w->objectName(), "frmMultiply");
    QCOMPARE(drill->picture(12)->objectName(), "Picture1(12)");
}

void TestDrillWindow::startWhileOpenDoesNotReset()
{
    drill->click(drill->option(7));
    drill->next();
    frmMultiply* before = drill->window();
    control<QAction>(fixture->mainWindow(), QStringLiteral("mnuStart"))->trigger();
    QCOMPARE(drill->window(), before);
    QCOMPARE(drill->problem(), " 7x 1");
    QCOMPARE(drill->state().multiplicand(), 7);
}

void TestDrillWindow::chosenTableAppliesFromTheNextProblem()
{
    drill->click(drill->option(7));
    QCOMPARE(drill->problem(), "1x0"); // the problem on show stays
    drill->next();
    QCOMPARE(drill->problem(), " 7x 1");
    drill->click(drill->option(13));
    drill->check(QStringLiteral("7"));
    drill->next();
    QCOMPARE(drill->problem(), " 0x 2");
}

void TestDrillWindow::sequentialRunWrapsAfterTwelve()
{
    const QList<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1};
    for (const int multiplier : expected) {
        drill->next();
        QCOMPARE(drill->problem(), QStringLiteral(" 1x %1").arg(multiplier));
        drill->check(multiplier); // table 1
    }
    QCOMPARE(drill->state().rightCount(), 14);
}

void TestDrillWindow::choosingSequentialAgainStartsAtZero()
{
    drill->next();
    drill->next(); // disabled: nothing happens until the check
    QCOMPARE(drill->problem(), " 1x 1");
    drill->click(drill->option(16));
    drill->click(drill->option(15));
    QCOMPARE(drill->state().multiplier(), -1);
    drill->check(QString());
    drill->next();
    QCOMPARE(drill->label("Label2")->text(), " 0");
    drill->check(QString());
    drill->next();
    QCOMPARE(drill->label("Label2")->text(), " 1");
}

void TestDrillWindow::randomModeDrawsBothFactorsWithZeroToTwelve()
{
    drill->click(drill->option(16));
    drill->click(drill->option(14)); // draws a multiplier at once
    QCOMPARE(fixture->platform.reseeds.size(), std::size_t{1});
    fixture->platform.seconds = 17;
    fixture->platform.scriptedRandom = {0.0f, std::nextafter(1.0f, 0.0f)};
    drill->next();
    QCOMPARE(drill->problem(), " 12x 1");
    QCOMPARE(fixture->platform.reseeds.back(), 17);
    QCOMPARE(fixture->platform.reseeds.size(), std::size_t{3});
}

void TestDrillWindow::typedAnswersAreJudgedByTheirNumber_data()
{
    QTest::addColumn<int>("multiplicand"); // times 7
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("product"); // as the answer's box shows it
    QTest::newRow("42") << 6 << "42" << true << " 42";
    QTest::newRow("blank first") << 6 << " 42" << true << " 42";
    QTest::newRow("blank between digits") << 6 << "4 2" << true << " 42";
    QTest::newRow("letters after") << 6 << "42abc" << true << " 42";
    QTest::newRow("42.0") << 6 << "42.0" << true << " 42";
    QTest::newRow("41") << 6 << "41" << false << " 42";
    QTest::newRow("empty") << 6 << "" << false << " 42";
    QTest::newRow("1e999") << 6 << "1e999" << false << " 42";
    QTest::newRow("hex") << 6 << "&H2A" << false << " 42";
    QTest::newRow("long text") << 6 << QString(10000, u'9') << false << " 42";
    QTest::newRow("control characters") << 6 << QStringLiteral("\x01\x1b""42") << false << " 42";
    QTest::newRow("empty is zero") << 0 << "" << true << " 0";
    QTest::newRow("minus zero is zero") << 0 << "-0" << true << " 0";
    QTest::newRow("minus zero is not 42") << 6 << "-0" << false << " 42";
    QTest::newRow("minus 42") << 6 << "-42" << false << " 42";
    QTest::newRow("plus sign") << 6 << "+42" << true << " 42";
    QTest::newRow("exponent") << 6 << "4.2e1" << true << " 42";
    QTest::newRow("minus 1e999") << 6 << "-1e999" << false << " 42";
    QTest::newRow("1e999 on the zero table") << 0 << "1e999" << false << " 0";
    QTest::newRow("nan") << 6 << "nan" << false << " 42";
    QTest::newRow("inf") << 6 << "inf" << false << " 42";
    QTest::newRow("octal") << 6 << "&O52" << false << " 42";
    QTest::newRow("hex in small letters") << 6 << "&h2a" << false << " 42";
    QTest::newRow("C hex") << 6 << "0x2A" << false << " 42";
    QTest::newRow("42 after 10,000 blanks") << 6 << QString(9998, u' ') + "42" << true << " 42";
    QTest::newRow("42 and 10,000 letters") << 6 << "42" + QString(9998, u'x') << true << " 42";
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
    QTest::newRow("full-width blank is not a blank") << 6 << QStringLiteral("\u3000\uff14\uff12") << false << " 42";
    QTest::newRow("native digits with point and exponent") << 6 << QStringLiteral("\u0664.\u0662e\u0661") << true << " 42";
    QTest::newRow("Arabic decimal separator stops") << 6 << QStringLiteral("\u0664\u066b\u0662e\u0661") << false << " 42";
    QTest::newRow("superscript digits are not digits") << 6 << QStringLiteral("\u2074\u00b2") << false << " 42";
    QTest::newRow("circled digits are not digits") << 6 << QStringLiteral("\u2463\u2461") << false << " 42";
    QTest::newRow("Chinese numerals are not digits") << 6 << QStringLiteral("\u56db\u5341\u4e8c") << false << " 42";
    QTest::newRow("Cyrillic letters") << 6 << QStringLiteral("\u0441\u043e\u0440\u043e\u043a") << false << " 42";
    QTest::newRow("tab and line feed are skipped") << 6 << "\t4\n2" << true << " 42";
    QTest::newRow("carriage return is not") << 6 << "\r42" << false << " 42";
    QTest::newRow("NUL after the number") << 6 << QString::fromLatin1("42\0x", 4) << true << " 42";
    QTest::newRow("NUL before the number") << 6 << QString::fromLatin1("\0" "42", 3) << false << " 42";
    QTest::newRow("escape and delete") << 6 << "\x1b\x7f" << false << " 42";
}

void TestDrillWindow::typedAnswersAreJudgedByTheirNumber()
{
    QFETCH(int, multiplicand);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, product);
    drill->click(drill->option(multiplicand == 0 ? 13 : multiplicand));
    drill->click(drill->option(16)); // Random: a draw of one half is the multiplier 7
    fixture->platform.scriptedRandom = {0.5f};
    drill->next();
    QCOMPARE(drill->problem(), QStringLiteral(" %1x 7").arg(multiplicand));
    drill->check(typed);
    QCOMPARE(drill->box("txtAnswer")->text(), product);
    QVERIFY(drill->box("txtAnswer")->isVisible());
    QVERIFY(!drill->box("txtAnswer")->isEnabled());
    QVERIFY(drill->label("Label18")->isVisible());
    QVERIFY(drill->picture(0)->isVisible());
    QVERIFY(!drill->picture(0)->pixmap().isNull());
    QCOMPARE(drill->picture(0)->accessibleName(), right ? "Right" : "Wrong");
    QCOMPARE(fixture->platform.beeps, right ? 0 : 1);
    QCOMPARE(drill->state().rightCount(), right ? 1 : 0);
    QCOMPARE(drill->state().wrongCount(), right ? 0 : 1);
    QCOMPARE(drill->label("Label17")->text(), right ? " 100" : " 0");
    QVERIFY(drill->label("Label17")->isHidden()); // counted but not on show outside test mode
    QVERIFY(drill->button("cmdNext")->isEnabled());
    QVERIFY(!drill->button("cmdCheck")->isEnabled());
    QVERIFY(fixture->platform.messages.empty());
}

void TestDrillWindow::nextProblemHidesTheAnswerButNotItsCaption()
{
    frmMultiply* w = drill->window();
    drill->next();
    drill->check(QStringLiteral("1"));
    drill->next();
    QVERIFY(drill->box("txtAnswer")->isHidden());
    QVERIFY(drill->picture(0)->isHidden());
    QVERIFY(drill->label("Label18")->isVisible());
    QVERIFY(drill->box("txtDiff")->text().isEmpty());
    QCOMPARE(w->focusWidget(), drill->box("txtDiff"));
}

void TestDrillWindow::startOverBlanksProblemAndScore()
{
    drill->next();
    drill->check(QStringLiteral("5"));
    drill->click(drill->button("cmdStartOver"));
    for (const char* name : {"Label1", "Label2", "Label14", "Label15", "Label16", "Label17"})
        QVERIFY(drill->label(name)->text().isEmpty());
    QVERIFY(drill->label("Label18")->isHidden());
    QVERIFY(drill->picture(0)->isHidden());
    QVERIFY(drill->button("cmdNext")->isEnabled());
    QVERIFY(!drill->button("cmdCheck")->isEnabled());
    QCOMPARE(drill->state().rightCount() + drill->state().wrongCount(), 0);
    QCOMPARE(drill->state().multiplier(), 0);
    drill->next();
    QCOMPARE(drill->problem(), " 1x 1");
}

void TestDrillWindow::aTestRoundFillsTheStripAndEndsAfterTwelve()
{
    drill->click(drill->option(5));
    drill->testMe();
    QVERIFY(drill->option(1)->isChecked());
    QCOMPARE(drill->state().multiplicand(), 1);
    QCOMPARE(drill->state().maxFactor(), 10);
    QVERIFY(drill->label("Label19")->isVisible() && drill->label("Label13")->isVisible());
    QVERIFY(drill->label("Label1")->text().isEmpty() && drill->label("Label17")->text().isEmpty());

    for (int i = 1; i <= 12; ++i) {
        drill->next();
        const bool answerRight = i % 4 != 0;
        QCOMPARE(drill->problem(), QStringLiteral(" 1x %1").arg(i));
        drill->check(answerRight ? i : -1);
        QCOMPARE(drill->state().testCount(), i);
        QVERIFY(drill->picture(i)->isVisible());
        QCOMPARE(drill->picture(i)->accessibleName(), answerRight ? "Right" : "Wrong");
        if (i < 12)
            QVERIFY(drill->picture(i + 1)->isHidden());
    }
    QCOMPARE(drill->label("Label14")->text(), " 9");
    QCOMPARE(drill->label("Label15")->text(), " 3");
    QCOMPARE(drill->label("Label16")->text(), " 12");
    QCOMPARE(drill->label("Label17")->text(), " 75");
    QVERIFY(drill->picture(1)->isVisible()); // the strip stays until the round is cleared

    drill->next(); // ends the round
    QCOMPARE(drill->state().testCount(), 0);
    QCOMPARE(drill->state().mode(), DrillMode::Test);
    QCOMPARE(drill->problem(), "x");
    for (int i = 0; i <= 12; ++i)
        QVERIFY(drill->picture(i)->isHidden());
    QVERIFY(drill->label("Label14")->text().isEmpty());
    QVERIFY(drill->button("cmdNext")->isEnabled());
    QVERIFY(!drill->button("cmdCheck")->isEnabled());

    drill->next(); // the first problem of the next round
    QCOMPARE(drill->problem(), " 1x 1");
    drill->check(1);
    QCOMPARE(drill->state().testCount(), 1);
    QVERIFY(drill->picture(1)->isVisible());
}

void TestDrillWindow::dontTestMeMidRoundHidesTheScoreButKeepsTheCounts()
{
    drill->testMe();
    for (int i = 1; i <= 3; ++i) {
        drill->next();
        drill->check(i); // 1 times i
    }
    drill->dontTestMe();
    QCOMPARE(drill->state().mode(), DrillMode::Practice);
    QVERIFY(drill->label("Label14")->isHidden() && drill->label("Label19")->isHidden());
    for (int i = 0; i <= 12; ++i)
        QVERIFY(drill->picture(i)->isHidden());
    QCOMPARE(drill->state().testCount(), 3);
    QCOMPARE(drill->state().maxFactor(), 10); // stays until the window is opened again
    drill->next();
    drill->check(QStringLiteral("nonsense"));
    QCOMPARE(drill->label("Label16")->text(), " 4");
    QCOMPARE(drill->label("Label17")->text(), " 75");
    QCOMPARE(drill->state().testCount(), 3); // checks outside test mode do not count for the round

    drill->testMe(); // carries on with the kept round
    drill->next();
    QCOMPARE(drill->problem(), " 1x 5"); // the practice problem was 1 times 4
    drill->check(5);
    QCOMPARE(drill->state().testCount(), 4);
    QVERIFY(drill->picture(4)->isVisible());
    QVERIFY(drill->picture(3)->isHidden());
}

void TestDrillWindow::testCountCarriesOverWhenTheWindowIsOpenedAgain()
{
    drill->testMe();
    for (int i = 1; i <= 5; ++i) {
        drill->next();
        drill->check(i); // 1 times i
    }
    control<QAction>(drill->window(), QStringLiteral("mnuExit"))->trigger();
    QVERIFY(!drill->window());
    QCOMPARE(drill->state().testCount(), 5);
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    QVERIFY(drill->window());
    QCOMPARE(drill->state().mode(), DrillMode::Practice);
    QCOMPARE(drill->state().maxFactor(), 12);
    QCOMPARE(drill->state().rightCount(), 0);
    QCOMPARE(drill->state().testCount(), 5);
    QCOMPARE(drill->problem(), "1x0");

    drill->testMe();
    drill->next();
    QCOMPARE(drill->problem(), " 1x 1");
    drill->check(1);
    QCOMPARE(drill->state().testCount(), 6);
    QVERIFY(drill->picture(6)->isVisible());
}

void TestDrillWindow::percentCaptionPicksTheZeroTableInTestMode()
{
    drill->testMe();
    QTest::mouseClick(drill->label("Label13"), Qt::LeftButton);
    QCOMPARE(drill->state().multiplicand(), 0);
    QVERIFY(drill->option(1)->isChecked());
    drill->next();
    QCOMPARE(drill->label("Label1")->text(), " 0");
}

void TestDrillWindow::menuBarIsTheDrillWindowsWhileItIsActive()
{
    QCOMPARE(fixture->menuBarTexts(), (QStringList{"Help", "Exit"}));
    control<QAction>(drill->window(), QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(fixture->menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));
    QVERIFY(fixture->windows().isLoaded(QString::fromLatin1(windows::kWelcome)));
}

void TestDrillWindow::aBrokenFacePictureEndsTheProgramWithAMessage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << QByteArray() << "file not found";
    QTest::newRow("empty") << QByteArray("") << "empty";
    QTest::newRow("not a picture") << QByteArray("hello, I am text") << "not a picture";
    QFile real(QStringLiteral(NUMBROOK_DATA_DIR "/bsmile.bmp"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray bitmap = real.readAll();
    QTest::newRow("truncated") << bitmap.left(bitmap.size() / 2) << "cut short";
    QByteArray huge = bitmap;
    huge[18] = '\xff'; huge[19] = '\xff'; huge[20] = '\xff'; huge[21] = '\x0f'; // width 268 million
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
    drill->next();
    drill->check(QStringLiteral("999"));
    QVERIFY(fixture->platform.ended);
    QCOMPARE(fixture->platform.exitCode, 1);
    QCOMPARE(fixture->platform.messages.size(), std::size_t{1});
    QCOMPARE(fixture->platform.messages[0].title, "Numbrook");
    const QString text = QString::fromStdString(fixture->platform.messages[0].text);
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
    QTest::addColumn<QString>("heard");

    const QString score = QStringLiteral(" Score: 1 right, 0 wrong, 1 total, 100 percent.");
    QStringList roundSteps; // the twelve problems of a test round, 1 times 1 to 12, answered rightly
    for (int i = 1; i <= kRoundLength; ++i)
        roundSteps << QStringLiteral("next; answer %1").arg(i);
    const QString round = roundSteps.join(QStringLiteral("; "));
    for (const bool byAction : {false, true}) {
        const auto row = [byAction](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", name, byAction ? "by action" : "by mouse") << byAction;
        };
        row("the problem on opening") << "" << "txtDiff" << "Product. 1 times 0";
        row("the next problem") << "table 7; next" << "txtDiff" << "Product. 7 times 1";
        row("a right answer") << "next; answer 1" << "cmdNext"
                              << "Next Problem. Right: 1 times 1 is 1.";
        row("a wrong answer") << "table 7; next; answer -1" << "cmdNext"
                              << "Next Problem. Wrong: 7 times 1 is 7.";
        row("the problem after a check") << "next; answer -1; next" << "txtDiff"
                                         << "Product. 1 times 2";
        row("test mode on") << "test" << "Command1" << "Test Me. Test mode: the score is shown.";
        row("a check in test mode") << "test; next; answer 1" << "cmdNext"
                                    << QString(QStringLiteral("Next Problem. Right: 1 times 1 is 1.") + score);
        row("the end of a round")
            << "test; " + round << "cmdNext"
            << "Next Problem. Right: 1 times 12 is 12. Score: 12 right, 0 wrong, 12 total, 100 percent. The round is over.";
        row("the next press after a round") << "test; " + round + "; next" << "txtDiff"
                                            << "Product. A new round: press Next Problem for its first problem.";
        row("test mode off") << "test; practice" << "Command2"
                             << "Don't Test Me. Practice mode: the score is hidden.";
    }
}

void TestDrillWindow::aScreenReaderHearsEachStepWhereTheFocusLands()
{
    QFETCH(bool, byAction);
    QFETCH(QString, script);
    QFETCH(QString, focus);
    QFETCH(QString, heard);
    const auto press = [byAction](QAbstractButton* button) {
        if (byAction) {
            // A screen reader's press is an animated click: it lands a moment later.
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCoreApplication::processEvents(); // the program's own turn of its event loop
    };
    const auto answer = [&](const QString& typed) {
        drill->box("txtDiff")->setText(typed);
        press(drill->button("cmdCheck"));
    };
    // The drill was opened before anyone listened: it is opened afresh.
    fixture->chooseMenu(QStringLiteral("mnuExit"));
    SpeechRecorder reader;
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    const QList<DrillStep> steps = parseDrillSteps(script);
    for (const DrillStep& step : steps) {
        if (step.name == u"next")
            press(drill->button("cmdNext"));
        else if (step.name == u"answer")
            answer(step.argument);
        else if (step.name == u"test")
            press(drill->button("Command1"));
        else if (step.name == u"practice")
            press(drill->button("Command2"));
        else if (step.name == u"table")
            drill->option(step.argument.toInt())->setChecked(true);
        else
            failUnknownStep(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCoreApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused->objectName(), focus);
    // The news is the focused control's description. A screen reader hears it
    // with the control's name as the focus lands; where the focus was there
    // before the handler ran (a mouse gives a button the focus, a screen
    // reader's press leaves it in the box), the news is announced.
    const QString name = QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
    QVERIFY(heard.startsWith(name + QStringLiteral(". ")));
    const QString news = heard.mid(name.size() + 2);
    QCOMPARE(focused->accessibleDescription(), news);
    QVERIFY(!reader.heard.isEmpty());
    QVERIFY2(reader.heard.last() == heard || reader.heard.last() == news, qPrintable(reader.heard.join(u'|')));
}

// A child at the keyboard: the digits, then Enter to check and Enter for the
// next problem, as fast as the program takes the keys. Enter in an empty box
// judges nothing, and every problem and result is heard as it comes.
void TestDrillWindow::aRoundByDigitsAndEnterAlone()
{
    SpeechRecorder reader;
    drill->testMe();
    QTest::mouseClick(drill->box("txtDiff"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), drill->box("txtDiff"));
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

    key(Qt::Key_Return); // "Next Problem" is the one enabled: the first problem
    for (int i = 1; i <= 12; ++i) {
        const QString problem = QStringLiteral("1 times %1").arg(i); // table 1, in order
        // Heard as the focus lands in the box, or announced where it was there
        // already (the child clicked into the box before the first Enter).
        QCOMPARE(QApplication::focusWidget(), drill->box("txtDiff"));
        QCoreApplication::processEvents();
        QCOMPARE(reader.heard.last(), i > 1 ? QStringLiteral("Product. ") + problem : problem);
        key(Qt::Key_Return); // nothing typed yet: not judged
        QCOMPARE(drill->state().testCount(), i - 1);
        QVERIFY(drill->button("cmdCheck")->isEnabled());

        const bool answerRight = i % 3 != 0;
        const QString product = QString::number(i);
        QTest::keyClicks(QApplication::focusWidget(), answerRight ? product : product + u'1');
        key(Qt::Key_Enter); // the keypad's Enter checks as well
        QCOMPARE(drill->state().testCount(), i);
        QCOMPARE(QApplication::focusWidget(), drill->button("cmdNext"));
        QVERIFY(reader.heard.last().startsWith(
            QStringLiteral("Next Problem. %1: %2 is ").arg(answerRight ? "Right" : "Wrong", problem)));
        QCOMPARE(reader.heard.last().endsWith(QStringLiteral("The round is over.")), i == 12);
        QCOMPARE(fixture->platform.beeps, i / 3);
        if (i < 12)
            key(Qt::Key_Return);
    }
    QCOMPARE(drill->label("Label14")->text(), " 8");
    QCOMPARE(drill->label("Label15")->text(), " 4");
    key(Qt::Key_Return); // the round is over: a new one begins
    QCOMPARE(reader.heard.last(), "Product. A new round: press Next Problem for its first problem.");
    QCOMPARE(drill->state().totalCount(), 0);
    QCOMPARE(drill->state().testCount(), 0);
    key(Qt::Key_Return); // the focus is in the box already: the problem is announced
    QCOMPARE(drill->problem(), " 1x 1");
    QCoreApplication::processEvents();
    QCOMPARE(reader.heard.last(), "1 times 1");
}

// After a check the same key again, or another, brings the next problem at
// most: no key that follows a check can reach "Start Over" and wipe the round.
void TestDrillWindow::aRepeatedKeyAfterACheckNeverWipesTheRound_data()
{
    QTest::addColumn<QList<int>>("keys");
    const int tab = Qt::Key_Tab;
    const int space = Qt::Key_Space;
    const int enter = Qt::Key_Return;
    QTest::newRow("Enter in the box, twice more") << QList<int>{enter, enter, enter};
    QTest::newRow("Space on Check Answer, twice more") << QList<int>{tab, space, space, space};
    QTest::newRow("Enter on Check Answer, twice more") << QList<int>{tab, enter, enter, enter};
    QTest::newRow("Space on Check Answer, then Enter twice") << QList<int>{tab, space, enter, enter};
    QTest::newRow("Enter in the box, then Space twice") << QList<int>{enter, space, space};
}

void TestDrillWindow::aRepeatedKeyAfterACheckNeverWipesTheRound()
{
    QFETCH(QList<int>, keys);
    drill->testMe();
    for (const int typed : {1, -1, 3}) { // 1 times 1 to 3: right, wrong, right
        drill->next();
        drill->check(typed);
    }
    drill->click(drill->button("cmdNext"));
    QCOMPARE(drill->problem(), " 1x 4");
    drill->box("txtDiff")->setText(QStringLiteral("4"));
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(drill->state().testCount(), 4);
    QCOMPARE(drill->state().totalCount(), 4);
    QCOMPARE(drill->state().rightCount(), 3);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(drill->picture(i)->isVisible());
    QVERIFY(!drill->label("Label1")->text().isEmpty()); // the next problem is on show
    QVERIFY(drill->button("cmdCheck")->isEnabled());     // and waits for its answer
    QCOMPARE(QApplication::focusWidget(), drill->box("txtDiff"));
}

void TestDrillWindow::theBeepIsReadiedWhenTheWindowOpensNotAtStartUp()
{
    QCOMPARE(fixture->platform.beepPreparations, 1);
    ProgramFixture startedOnly;
    startedOnly.start();
    QCOMPARE(startedOnly.platform.beepPreparations, 0);
}

QTEST_MAIN(TestDrillWindow)
#include "tst_drillwindow.moc"
