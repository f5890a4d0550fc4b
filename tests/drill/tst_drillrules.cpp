// The drill's rules step by step, with no window: each row is a script of
// the steps a child takes and the state they leave.
#include "drill/drillrules.h"
#include "testplatform.h"

#include <QtTest>

using namespace numbrook;

class TestDrillRules : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void theProblemJudgedIsTheOneOnDisplay();
};

namespace {

QString stateOf(const Module1& s)
{
    return QStringLiteral("table %1 x %2, right %3 wrong %4 total %5 percent %6, test %7 count %8, max %9")
        .arg(s.Multiplicand).arg(s.Multiplier).arg(s.RightCount).arg(s.WrongCount).arg(s.TotalCount)
        .arg(s.PercentRight).arg(s.TestMode).arg(s.TestCount).arg(s.MaxFactor);
}

} // namespace

// Steps, separated by ";": open, table N, every (the "0-12" option), zero
// (a click on "Percent"), sequential, random, next, right and wrong (an
// answer checked), over (Start Over), test, practice (Don't Test Me),
// draw R (the next random value). "xN" after a step repeats it N times.
void TestDrillRules::steps_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("roundOver");

    QTest::newRow("opening") << "open"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("in order from 1 to 12") << "open; next x12"
        << "table 1 x 12, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("after 12 comes 0") << "open; next x13"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("choosing Sequential starts at 0") << "open; next x5; sequential; next"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("a table chosen") << "open; table 7; next x3"
        << "table 7 x 3, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("Percent's click is table 0") << "open; table 7; zero; next"
        << "table 0 x 1, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("the percentage is truncated") << "open; next; right x2; next; wrong"
        << "table 1 x 2, right 2 wrong 1 total 3 percent 66, test 0 count 0, max 12" << false;
    QTest::newRow("random multipliers run 1 to 12") << "open; random; draw 0; next; draw 0.999; next"
        << "table 1 x 12, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("0-12 draws a multiplier at once, and both factors with each problem")
        << "open; random; draw 0.5; every; draw 0.25; draw 0.999; next"
        << "table 12 x 4, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("a table chosen after 0-12 stays") << "open; every; table 3; draw 0.5; random; next"
        << "table 3 x 7, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("Test Me: table 1, the score cleared, factors to 10") << "open; table 5; next; right; test"
        << "table 1 x 1, right 0 wrong 0 total 0 percent 0, test 1 count 0, max 10" << false;
    QTest::newRow("in test mode 0-12 draws to 10") << "open; test; random; draw 0.999; every; draw 0.999; draw 0.999; next"
        << "table 10 x 10, right 0 wrong 0 total 0 percent 0, test 1 count 0, max 10" << false;
    QTest::newRow("twelve checks end a round") << "open; test; next; right; next; wrong x11"
        << "table 1 x 2, right 1 wrong 11 total 12 percent 8, test 1 count 12, max 10" << true;
    QTest::newRow("Start Over after a round: a new one, still testing") << "open; test; next; right x12; over"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 1 count 0, max 10" << false;
    QTest::newRow("Start Over in practice") << "open; table 4; next x3; wrong; over"
        << "table 4 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("Don't Test Me keeps the score and the factors' bound") << "open; test; next; right; practice"
        << "table 1 x 1, right 1 wrong 0 total 1 percent 100, test 0 count 1, max 10" << false;
    QTest::newRow("Test Me again goes on counting the round") << "open; test; next; right x3; practice; test"
        << "table 1 x 1, right 0 wrong 0 total 0 percent 0, test 1 count 3, max 10" << false;
    QTest::newRow("opening again: practice, the round's count kept") << "open; test; next; right; open"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 1, max 12" << false;
}

void TestDrillRules::steps()
{
    QFETCH(QString, script);
    TestPlatform platform;
    Module1 state(platform);
    DrillRules rules(state);
    for (const QString& entry : script.split(u';')) {
        QStringList words = entry.trimmed().split(u' ');
        int times = 1;
        if (words.size() > 1 && words.last().startsWith(u'x'))
            times = words.takeLast().mid(1).toInt();
        const QString step = words[0];
        const QString argument = words.value(1);
        for (int i = 0; i < times; ++i) {
            if (step == "open")
                rules.open();
            else if (step == "table")
                rules.chooseTable(argument.toInt());
            else if (step == "every")
                rules.chooseEveryTable();
            else if (step == "zero")
                rules.pickTableZero();
            else if (step == "sequential")
                rules.chooseOrder(DrillRules::Order::Sequential);
            else if (step == "random")
                rules.chooseOrder(DrillRules::Order::Random);
            else if (step == "next")
                rules.nextProblem();
            else if (step == "right" || step == "wrong") {
                const double product = double(state.Multiplicand) * state.Multiplier;
                const auto result = rules.check(step == "right" ? product : product + 1,
                                                state.Multiplicand, state.Multiplier);
                QCOMPARE(result.right, step == "right");
                QCOMPARE(result.product, product);
                QCOMPARE(result.stripPlace, rules.inTest() ? state.TestCount : 0);
            } else if (step == "over")
                rules.startOver();
            else if (step == "test")
                rules.startTest();
            else if (step == "practice")
                rules.stopTest();
            else if (step == "draw")
                platform.scriptedRandom.push_back(argument.toFloat());
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }
    QTEST(stateOf(state), "state");
    QTEST(rules.roundOver(), "roundOver");
}

// The answer is judged against the factors the window shows, which Start
// Over blanks (read as 0) while the state keeps its table.
void TestDrillRules::theProblemJudgedIsTheOneOnDisplay()
{
    TestPlatform platform;
    Module1 state(platform);
    DrillRules rules(state);
    rules.open();
    rules.chooseTable(9);
    rules.nextProblem();
    const auto shown = rules.check(27, 9, 3);
    QVERIFY(shown.right);
    QCOMPARE(shown.product, 27.0);
    const auto blank = rules.check(0, 0, 0);
    QVERIFY(blank.right);
    QCOMPARE(state.RightCount, 2);
}

QTEST_GUILESS_MAIN(TestDrillRules)
#include "tst_drillrules.moc"
