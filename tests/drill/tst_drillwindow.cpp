#include "drill/frmmultiply.h"
#include "shell/mdiform.h"
#include "drill/module1.h"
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
    void aScreenReaderBehindThePressesStillFindsEveryText();
    void aRoundByDigitsAndEnterAlone();
    void aRepeatedKeyAfterACheckNeverWipesTheRound_data();
    void aRepeatedKeyAfterACheckNeverWipesTheRound();
    void theBeepIsReadiedWhenTheWindowOpensNotAtStartUp();

private:
    frmMultiply* window() const;
    Module1& drill() const { return fixture->program->drill(); }
    // The drill window's controls, found by their design names.
    QLabel* label(const char* name) const { return control<QLabel>(window(), QLatin1String(name)); }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(window(), QLatin1String(name)); }
    QPushButton* button(const char* name) const { return control<QPushButton>(window(), QLatin1String(name)); }
    QRadioButton* option(int number) const;
    QLabel* picture(int index) const; // 0: the face just checked; 1 to 12: the strip
    void click(QAbstractButton* button) const;
    // As a screen reader presses it: the focus stays where it was.
    void pressByAction(QAbstractButton* button) const;
    void next() const { click(button("cmdNext")); }
    void check(const QString& typed) const;
    QString rightAnswer() const;
    QString problem() const;

    std::unique_ptr<ProgramFixture> fixture;
};

void TestDrillWindow::init()
{
    fixture = std::make_unique<ProgramFixture>();
    fixture->start();
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    QVERIFY(window());
    // Keys go where the focus is, as in the program's own window.
    fixture->mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->mainWindow()));
}

void TestDrillWindow::cleanup()
{
    fixture.reset();
}

frmMultiply* TestDrillWindow::window() const
{
    return fixture->windows().window<frmMultiply>(QString::fromLatin1(windows::kMultiply));
}

QRadioButton* TestDrillWindow::option(int number) const
{
    return control<QRadioButton>(window(), QStringLiteral("Option%1").arg(number));
}

QLabel* TestDrillWindow::picture(int index) const
{
    return control<QLabel>(window(), QStringLiteral("Picture1(%1)").arg(index));
}

void TestDrillWindow::click(QAbstractButton* button) const
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestDrillWindow::pressByAction(QAbstractButton* button) const
{
    // A screen reader's press is an animated click: it lands a moment later.
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
}

void TestDrillWindow::check(const QString& typed) const
{
    box("txtDiff")->setText(typed);
    click(button("cmdCheck"));
}

QString TestDrillWindow::rightAnswer() const
{
    const double product = ReadNumber(label("Label1")->text().toStdString())
                           * ReadNumber(label("Label2")->text().toStdString());
    return QString::number(product);
}

QString TestDrillWindow::problem() const
{
    return label("Label1")->text() + u'x' + label("Label2")->text();
}

void TestDrillWindow::opensInItsOpeningState()
{
    frmMultiply* w = window();
    QCOMPARE(label("Label1")->text(), "1");
    QCOMPARE(label("Label6")->text(), "X");
    QCOMPARE(label("Label2")->text(), "0");
    QVERIFY(box("txtDiff")->text().isEmpty());
    QVERIFY(button("cmdNext")->isEnabled());
    QVERIFY(!button("cmdCheck")->isEnabled());
    QVERIFY(option(15)->isChecked());
    QVERIFY(option(1)->isChecked());
    QVERIFY(box("txtAnswer")->isHidden());
    for (const char* name : {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                             "Label16", "Label17", "Label19"})
        QVERIFY2(label(name)->isHidden(), name);
    for (int i = 0; i <= 12; ++i)
        QVERIFY(picture(i)->isHidden());
    QCOMPARE(w->focusWidget(), box("txtDiff"));
    QCOMPARE(drill().MaxFactor, 12);
    QCOMPARE(drill().TestMode, 0);
    QCOMPARE(box("txtDiff")->accessibleName(), "Product");
    QCOMPARE(box("txtAnswer")->accessibleName(), "Answer");
    QCOMPARE(label("Label17")->accessibleDescription(), "Percent");
    QCOMPARE(w->objectName(), "frmMultiply");
    QCOMPARE(picture(12)->objectName(), "Picture1(12)");
}

void TestDrillWindow::startWhileOpenDoesNotReset()
{
    click(option(7));
    next();
    frmMultiply* before = window();
    control<QAction>(fixture->mainWindow(), QStringLiteral("mnuStart"))->trigger();
    QCOMPARE(window(), before);
    QCOMPARE(problem(), " 7x 1");
    QCOMPARE(drill().Multiplicand, 7);
}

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

void TestDrillWindow::sequentialRunWrapsAfterTwelve()
{
    QStringList multipliers;
    for (int i = 0; i < 14; ++i) {
        next();
        multipliers << label("Label2")->text().trimmed();
        check(rightAnswer());
    }
    QCOMPARE(multipliers.join(u','), "1,2,3,4,5,6,7,8,9,10,11,12,0,1");
    QCOMPARE(drill().RightCount, 14);
}

void TestDrillWindow::choosingSequentialAgainStartsAtZero()
{
    next();
    next(); // disabled: nothing happens until the check
    QCOMPARE(problem(), " 1x 1");
    click(option(16));
    click(option(15));
    QCOMPARE(drill().Multiplier, -1);
    check(QString());
    next();
    QCOMPARE(label("Label2")->text(), " 0");
    check(QString());
    next();
    QCOMPARE(label("Label2")->text(), " 1");
}

void TestDrillWindow::randomModeDrawsBothFactorsWithZeroToTwelve()
{
    click(option(16));
    click(option(14)); // draws a multiplier at once
    QCOMPARE(fixture->platform.reseeds.size(), std::size_t{1});
    fixture->platform.seconds = 17;
    fixture->platform.scriptedRandom = {0.0f, std::nextafter(1.0f, 0.0f)};
    next();
    QCOMPARE(problem(), " 12x 1");
    QCOMPARE(fixture->platform.reseeds.back(), 17);
    QCOMPARE(fixture->platform.reseeds.size(), std::size_t{3});
}

void TestDrillWindow::typedAnswersAreJudgedByTheirNumber_data()
{
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplierBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("42") << 6 << 6 << "42" << true;
    QTest::newRow("blank first") << 6 << 6 << " 42" << true;
    QTest::newRow("blank between digits") << 6 << 6 << "4 2" << true;
    QTest::newRow("letters after") << 6 << 6 << "42abc" << true;
    QTest::newRow("42.0") << 6 << 6 << "42.0" << true;
    QTest::newRow("41") << 6 << 6 << "41" << false;
    QTest::newRow("empty") << 6 << 6 << "" << false;
    QTest::newRow("1e999") << 6 << 6 << "1e999" << false;
    QTest::newRow("hex") << 6 << 6 << "&H2A" << false;
    QTest::newRow("long text") << 6 << 6 << QString(10000, u'9') << false;
    QTest::newRow("control characters") << 6 << 6 << QStringLiteral("\x01\x1b""42") << false;
    QTest::newRow("empty is zero") << 0 << 6 << "" << true;
    QTest::newRow("minus zero is zero") << 0 << 6 << "-0" << true;
    QTest::newRow("minus zero is not 42") << 6 << 6 << "-0" << false;
    QTest::newRow("minus 42") << 6 << 6 << "-42" << false;
    QTest::newRow("plus sign") << 6 << 6 << "+42" << true;
    QTest::newRow("exponent") << 6 << 6 << "4.2e1" << true;
    QTest::newRow("minus 1e999") << 6 << 6 << "-1e999" << false;
    QTest::newRow("1e999 on the zero table") << 0 << 6 << "1e999" << false;
    QTest::newRow("nan") << 6 << 6 << "nan" << false;
    QTest::newRow("inf") << 6 << 6 << "inf" << false;
    QTest::newRow("octal") << 6 << 6 << "&O52" << false;
    QTest::newRow("hex in small letters") << 6 << 6 << "&h2a" << false;
    QTest::newRow("C hex") << 6 << 6 << "0x2A" << false;
    QTest::newRow("42 after 10,000 blanks") << 6 << 6 << QString(9998, u' ') + "42" << true;
    QTest::newRow("42 and 10,000 letters") << 6 << 6 << "42" + QString(9998, u'x') << true;
    QTest::newRow("10,000 letters") << 6 << 6 << QString(10000, u'\u00e9') << false;
    // A child may type on any keyboard: digits of every script count at their value.
    QTest::newRow("Arabic-Indic digits") << 6 << 6 << QStringLiteral("\u0664\u0662") << true;
    QTest::newRow("Persian digits") << 6 << 6 << QStringLiteral("\u06f4\u06f2") << true;
    QTest::newRow("full-width digits") << 6 << 6 << QStringLiteral("\uff14\uff12") << true;
    QTest::newRow("Devanagari digits") << 6 << 6 << QStringLiteral("\u096a\u0968") << true;
    QTest::newRow("Bengali digits") << 6 << 6 << QStringLiteral("\u09ea\u09e8") << true;
    QTest::newRow("Thai digits") << 6 << 6 << QStringLiteral("\u0e54\u0e52") << true;
    QTest::newRow("mathematical bold digits") << 6 << 6 << QStringLiteral("\U0001d7d2\U0001d7d0") << true;
    QTest::newRow("scripts mixed") << 6 << 6 << QStringLiteral("4\u0662") << true;
    QTest::newRow("full-width blank is not a blank") << 6 << 6 << QStringLiteral("\u3000\uff14\uff12") << false;
    QTest::newRow("native digits with point and exponent") << 6 << 6 << QStringLiteral("\u0664.\u0662e\u0661") << true;
    QTest::newRow("Arabic decimal separator stops") << 6 << 6 << QStringLiteral("\u0664\u066b\u0662e\u0661") << false;
    QTest::newRow("superscript digits are not digits") << 6 << 6 << QStringLiteral("\u2074\u00b2") << false;
    QTest::newRow("circled digits are not digits") << 6 << 6 << QStringLiteral("\u2463\u2461") << false;
    QTest::newRow("Chinese numerals are not digits") << 6 << 6 << QStringLiteral("\u56db\u5341\u4e8c") << false;
    QTest::newRow("Cyrillic letters") << 6 << 6 << QStringLiteral("\u0441\u043e\u0440\u043e\u043a") << false;
    QTest::newRow("tab and line feed are skipped") << 6 << 6 << "\t4\n2" << true;
    QTest::newRow("carriage return is not") << 6 << 6 << "\r42" << false;
    QTest::newRow("NUL after the number") << 6 << 6 << QString::fromLatin1("42\0x", 4) << true;
    QTest::newRow("NUL before the number") << 6 << 6 << QString::fromLatin1("\0" "42", 3) << false;
    QTest::newRow("escape and delete") << 6 << 6 << "\x1b\x7f" << false;
}

void TestDrillWindow::typedAnswersAreJudgedByTheirNumber()
{
    QFETCH(int, multiplicand);
    QFETCH(int, multiplierBefore);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    drill().Multiplicand = multiplicand;
    drill().Multiplier = multiplierBefore;
    next();
    check(typed);
    QCOMPARE(box("txtAnswer")->text(), QString::fromStdString(FormatScoreNumber(multiplicand * 7)));
    QVERIFY(box("txtAnswer")->isVisible());
    QVERIFY(!box("txtAnswer")->isEnabled());
    QVERIFY(label("Label18")->isVisible());
    QVERIFY(picture(0)->isVisible());
    QVERIFY(!picture(0)->pixmap().isNull());
    QCOMPARE(picture(0)->accessibleName(), right ? "Right" : "Wrong");
    QCOMPARE(fixture->platform.beeps, right ? 0 : 1);
    QCOMPARE(drill().RightCount, right ? 1 : 0);
    QCOMPARE(drill().WrongCount, right ? 0 : 1);
    QCOMPARE(label("Label17")->text(), right ? " 100" : " 0");
    QVERIFY(label("Label17")->isHidden()); // counted but not on show outside test mode
    QVERIFY(button("cmdNext")->isEnabled());
    QVERIFY(!button("cmdCheck")->isEnabled());
    QVERIFY(fixture->platform.messages.empty());
}

void TestDrillWindow::nextProblemHidesTheAnswerButNotItsCaption()
{
    frmMultiply* w = window();
    next();
    check(QStringLiteral("1"));
    next();
    QVERIFY(box("txtAnswer")->isHidden());
    QVERIFY(picture(0)->isHidden());
    QVERIFY(label("Label18")->isVisible());
    QVERIFY(box("txtDiff")->text().isEmpty());
    QCOMPARE(w->focusWidget(), box("txtDiff"));
}

void TestDrillWindow::startOverBlanksProblemAndScore()
{
    next();
    check(QStringLiteral("5"));
    click(button("cmdStartOver"));
    for (const char* name : {"Label1", "Label2", "Label14", "Label15", "Label16", "Label17"})
        QVERIFY(label(name)->text().isEmpty());
    QVERIFY(label("Label18")->isHidden());
    QVERIFY(picture(0)->isHidden());
    QVERIFY(button("cmdNext")->isEnabled());
    QVERIFY(!button("cmdCheck")->isEnabled());
    QCOMPARE(drill().RightCount + drill().WrongCount, 0);
    QCOMPARE(drill().Multiplier, 0);
    next();
    QCOMPARE(problem(), " 1x 1");
}

void TestDrillWindow::aTestRoundFillsTheStripAndEndsAfterTwelve()
{
    click(option(5));
    click(button("Command1"));
    QVERIFY(option(1)->isChecked());
    QCOMPARE(drill().Multiplicand, 1);
    QCOMPARE(drill().MaxFactor, 10);
    QVERIFY(label("Label19")->isVisible() && label("Label13")->isVisible());
    QVERIFY(label("Label1")->text().isEmpty() && label("Label17")->text().isEmpty());

    for (int i = 1; i <= 12; ++i) {
        next();
        const bool answerRight = i % 4 != 0;
        check(answerRight ? rightAnswer() : QStringLiteral("-1"));
        QCOMPARE(drill().TestCount, i);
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
    QCOMPARE(drill().TestCount, 0);
    QCOMPARE(drill().TestMode, 1);
    QCOMPARE(problem(), "x");
    for (int i = 0; i <= 12; ++i)
        QVERIFY(picture(i)->isHidden());
    QVERIFY(label("Label14")->text().isEmpty());
    QVERIFY(button("cmdNext")->isEnabled());
    QVERIFY(!button("cmdCheck")->isEnabled());

    next(); // the first problem of the next round
    check(rightAnswer());
    QCOMPARE(drill().TestCount, 1);
    QVERIFY(picture(1)->isVisible());
}

void TestDrillWindow::dontTestMeMidRoundHidesTheScoreButKeepsTheCounts()
{
    click(button("Command1"));
    for (int i = 0; i < 3; ++i) {
        next();
        check(rightAnswer());
    }
    click(button("Command2"));
    QCOMPARE(drill().TestMode, 0);
    QVERIFY(label("Label14")->isHidden() && label("Label19")->isHidden());
    for (int i = 0; i <= 12; ++i)
        QVERIFY(picture(i)->isHidden());
    QCOMPARE(drill().TestCount, 3);
    QCOMPARE(drill().MaxFactor, 10); // stays until the window is opened again
    next();
    check(QStringLiteral("nonsense"));
    QCOMPARE(label("Label16")->text(), " 4");
    QCOMPARE(label("Label17")->text(), " 75");
    QCOMPARE(drill().TestCount, 3); // checks outside test mode do not count for the round

    click(button("Command1")); // carries on with the kept round
    next();
    check(rightAnswer());
    QCOMPARE(drill().TestCount, 4);
    QVERIFY(picture(4)->isVisible());
    QVERIFY(picture(3)->isHidden());
}

void TestDrillWindow::testCountCarriesOverWhenTheWindowIsOpenedAgain()
{
    click(button("Command1"));
    for (int i = 0; i < 5; ++i) {
        next();
        check(rightAnswer());
    }
    control<QAction>(window(), QStringLiteral("mnuExit"))->trigger();
    QVERIFY(!window());
    QCOMPARE(drill().TestCount, 5);
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    QVERIFY(window());
    QCOMPARE(drill().TestMode, 0);
    QCOMPARE(drill().MaxFactor, 12);
    QCOMPARE(drill().RightCount, 0);
    QCOMPARE(drill().TestCount, 5);
    QCOMPARE(problem(), "1x0");

    click(button("Command1"));
    next();
    check(rightAnswer());
    QCOMPARE(drill().TestCount, 6);
    QVERIFY(picture(6)->isVisible());
}

void TestDrillWindow::percentCaptionPicksTheZeroTableInTestMode()
{
    click(button("Command1"));
    QTest::mouseClick(label("Label13"), Qt::LeftButton);
    QCOMPARE(drill().Multiplicand, 0);
    QVERIFY(option(1)->isChecked());
    next();
    QCOMPARE(label("Label1")->text(), " 0");
}

void TestDrillWindow::menuBarIsTheDrillWindowsWhileItIsActive()
{
    QCOMPARE(fixture->menuBarTexts(), (QStringList{"Help", "Exit"}));
    control<QAction>(window(), QStringLiteral("mnuExit"))->trigger();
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
    next();
    check(QStringLiteral("999"));
    QVERIFY(fixture->platform.ended);
    QCOMPARE(fixture->platform.exitCode, 1);
    QCOMPARE(fixture->platform.messages.size(), std::size_t{1});
    QCOMPARE(fixture->platform.messages[0].title, "Numbrook");
    const QString text = QString::fromStdString(fixture->platform.messages[0].text);
    QVERIFY2(text.contains(QStringLiteral("bsmile.bmp")) && text.contains(problem), qPrintable(text));
    QCOMPARE(fixture->platform.beeps, 0); // the handler stopped at the failure
}

// Steps: "7" chooses that table, "next", "right" and "wrong" check an
// answer, "testme", "donttestme", and "round" answers a test round's twelve.
// Each button is pressed as a mouse presses it (the button takes the focus)
// and as a screen reader's action presses it (the focus stays where it was).
void TestDrillWindow::aScreenReaderHearsEachStepWhereTheFocusLands_data()
{
    QTest::addColumn<bool>("byAction");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("news");

    const QString score = QStringLiteral(" Score: 1 right, 0 wrong, 1 total, 100 percent.");
    for (const bool byAction : {false, true}) {
        const auto row = [byAction](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", name, byAction ? "by action" : "by mouse") << byAction;
        };
        row("the problem on opening") << QStringList{} << "txtDiff" << "1 times 0";
        row("the next problem") << QStringList{"7", "next"} << "txtDiff" << "7 times 1";
        row("a right answer") << QStringList{"next", "right"} << "cmdNext" << "Right: 1 times 1 is 1.";
        row("a wrong answer") << QStringList{"7", "next", "wrong"} << "cmdNext" << "Wrong: 7 times 1 is 7.";
        row("the problem after a check") << QStringList{"next", "wrong", "next"} << "txtDiff" << "1 times 2";
        row("test mode on") << QStringList{"testme"} << "Command1" << "Test mode: the score is shown.";
        row("a check in test mode") << QStringList{"testme", "next", "right"} << "cmdNext"
                                    << QString(QStringLiteral("Right: 1 times 1 is 1.") + score);
        row("the end of a round")
            << QStringList{"testme", "round"} << "cmdNext"
            << "Right: 1 times 12 is 12. Score: 12 right, 0 wrong, 12 total, 100 percent. The round is over.";
        row("the next press after a round") << QStringList{"testme", "round", "next"} << "txtDiff"
                                            << "A new round: press Next Problem for its first problem.";
        row("test mode off") << QStringList{"testme", "donttestme"} << "Command2"
                             << "Practice mode: the score is hidden.";
    }
}

void TestDrillWindow::aScreenReaderHearsEachStepWhereTheFocusLands()
{
    QFETCH(bool, byAction);
    QFETCH(QStringList, steps);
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
        box("txtDiff")->setText(typed);
        press(button("cmdCheck"));
    };
    // The drill was opened before anyone listened: it is opened afresh.
    fixture->chooseMenu(QStringLiteral("mnuExit"));
    SpeechRecorder reader;
    fixture->chooseMenu(QStringLiteral("mnuStart"));
    for (const QString& step : steps) {
        if (step == u"next")
            press(button("cmdNext"));
        else if (step == u"right")
            answer(rightAnswer());
        else if (step == u"wrong")
            answer(QStringLiteral("-1"));
        else if (step == u"testme")
            press(button("Command1"));
        else if (step == u"donttestme")
            press(button("Command2"));
        else if (step == u"round")
            for (int i = 0; i < 12; ++i) {
                press(button("cmdNext"));
                answer(rightAnswer());
            }
        else
            option(step.toInt())->setChecked(true);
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
        pressByAction(button("cmdNext"));
        pressByAction(button("cmdCheck")); // the box left empty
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
    click(button("Command1"));
    QTest::mouseClick(box("txtDiff"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box("txtDiff"));
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

    key(Qt::Key_Return); // "Next Problem" is the one enabled: the first problem
    for (int i = 1; i <= 12; ++i) {
        const QString problem = QStringLiteral("%1 times %2").arg(label("Label1")->text().trimmed(),
                                                                  label("Label2")->text().trimmed());
        // Heard after the box is named as the focus lands, or alone where the
        // focus was there already (the child clicked into the box before the
        // first Enter).
        QCOMPARE(QApplication::focusWidget(), box("txtDiff"));
        QCoreApplication::processEvents();
        QCOMPARE(reader.heard.last(), problem);
        if (i > 1)
            QCOMPARE(reader.heard.at(reader.heard.size() - 2), "Product");
        key(Qt::Key_Return); // nothing typed yet: not judged
        QCOMPARE(drill().TestCount, i - 1);
        QVERIFY(button("cmdCheck")->isEnabled());

        const bool answerRight = i % 3 != 0;
        const QString product = rightAnswer();
        QTest::keyClicks(QApplication::focusWidget(), answerRight ? product : product + u'1');
        key(Qt::Key_Enter); // the keypad's Enter checks as well
        QCOMPARE(drill().TestCount, i);
        QCOMPARE(QApplication::focusWidget(), button("cmdNext"));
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
    QCOMPARE(drill().TotalCount, 0);
    QCOMPARE(drill().TestCount, 0);
    key(Qt::Key_Return); // the focus is in the box already: the problem is announced
    QVERIFY(!label("Label1")->text().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(reader.heard.last(),
             QStringLiteral("%1 times %2").arg(label("Label1")->text().trimmed(),
                                               label("Label2")->text().trimmed()));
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
    click(button("Command1"));
    for (const bool right : {true, false, true}) {
        next();
        check(right ? rightAnswer() : QStringLiteral("-1"));
    }
    click(button("cmdNext"));
    box("txtDiff")->setText(rightAnswer());
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(drill().TestCount, 4);
    QCOMPARE(drill().TotalCount, 4);
    QCOMPARE(drill().RightCount, 3);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(picture(i)->isVisible());
    QVERIFY(!label("Label1")->text().isEmpty()); // the next problem is on show
    QVERIFY(button("cmdCheck")->isEnabled());     // and waits for its answer
    QCOMPARE(QApplication::focusWidget(), box("txtDiff"));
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
