// The drill's rules step by step, with no window: each row is a script of
// the steps a child takes and the state they leave.
#include "drillsteps.h"
#include "openeddrill.h"
#include "testplatform.h"

#include "drill/drillrules.h"

#include <QtTest>

#include <cmath>
#include <set>

using namespace numbrook;

// Runs DrillRules on a DrillState and a TestPlatform whose random values and clock seconds the
// test sets, so that results can be worked out by hand. Whole sequences go through steps(); the
// other tests take one rule each: judging, the percentage, the range of draws and reseeding.
class TestDrillRules : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void theProblemJudgedIsTheOneOnDisplay();
    void percentageIsTruncated_data();
    void percentageIsTruncated();
    void randomDrawsStayInRange_data();
    void randomDrawsStayInRange();
    void reseedsWithTheSecondsOfTheClock();
};

namespace {

// One string for the whole state lets a single comparison cover it, and a mismatch shows the other
// fields too. roundOver() is not in it and has a column of its own.
QString stateOf(const DrillState& s)
{
    return QStringLiteral("table %1 x %2, right %3 wrong %4 total %5 percent %6, test %7 count %8, max %9")
        .arg(s.multiplicand())
        .arg(s.multiplier())
        .arg(s.rightCount())
        .arg(s.wrongCount())
        .arg(s.totalCount())
        .arg(s.percentRight())
        .arg(s.inTest() ? 1 : 0)
        .arg(s.testCount())
        .arg(s.maxFactor());
}

// Checks an answer to the problem the state holds, right or one off.
void answer(DrillRules& rules, bool right)
{
    const DrillState& state = rules.state();
    const double product = double(state.multiplicand()) * state.multiplier();
    // A wrong answer is the product plus one, so it differs from the product even when a factor is
    // 0.
    const auto result = rules.check(right ? product : product + 1, state.multiplicand(), state.multiplier());
    QCOMPARE(result.right, right);
    QCOMPARE(result.product, product);
    // state is a reference, so testCount() already includes the answer just checked: the first of
    // a round expects place 1, the twelfth place 12. Practice expects 0.
    QCOMPARE(result.stripPlace, state.inTest() ? state.testCount() : 0);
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
                             << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12"
                             << false;
    QTest::newRow("in order from 1 to 12")
        << "open; next x12"
        << "table 1 x 12, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("after 12 comes 0")
        << "open; next x13"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    // Compare the opening, where the first next gives 1: choosing Sequential makes the following
    // problem 0, not 6 and not 1.
    QTest::newRow("choosing Sequential starts at 0")
        << "open; next x5; sequential; next"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("a table chosen")
        << "open; table 7; next x3"
        << "table 7 x 3, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("Percent's click is table 0")
        << "open; table 7; zero; next"
        << "table 0 x 1, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    // Two of three is 66.67 percent, shown as 66.
    QTest::newRow("the percentage is truncated")
        << "open; next; right x2; next; wrong"
        << "table 1 x 2, right 2 wrong 1 total 3 percent 66, test 0 count 0, max 12" << false;
    // The draws give 12 * 0 + 1 = 1 and 12 * 0.999 + 1 = 12.99, cut to 12. Only the second is
    // still in the state at the end.
    QTest::newRow("random multipliers run 1 to 12")
        << "open; random; draw 0; next; draw 0.999; next"
        << "table 1 x 12, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    // The 0-12 choice uses up 0.5 at once. The next problem then takes the multiplier first, 12 *
    // 0.25 + 1 = 4, and the multiplicand second, 13 * 0.999 = 12.99, cut to 12. Swapping the two
    // draws would give another problem.
    QTest::newRow("0-12 draws a multiplier at once, and both factors with each problem")
        << "open; random; draw 0.5; every; draw 0.25; draw 0.999; next"
        << "table 12 x 4, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    // Table 3 ends the 0-12 choice, so 0.5 goes to the multiplier alone: 12 * 0.5 + 1 = 7.
    QTest::newRow("a table chosen after 0-12 stays")
        << "open; every; table 3; draw 0.5; random; next"
        << "table 3 x 7, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    // The multiplier stays at 1 from the practice problem; only the table goes back to 1.
    QTest::newRow("Test Me: table 1, the score cleared, factors to 10")
        << "open; table 5; next; right; test"
        << "table 1 x 1, right 0 wrong 0 total 0 percent 0, test 1 count 0, max 10" << false;
    // With the bound at 10 the multiplier is 10 * 0.999 + 1 = 10.99 and the multiplicand 11 *
    // 0.999 = 10.99, both cut to 10.
    QTest::newRow("in test mode 0-12 draws to 10")
        << "open; test; random; draw 0.999; every; draw 0.999; draw 0.999; next"
        << "table 10 x 10, right 0 wrong 0 total 0 percent 0, test 1 count 0, max 10" << false;
    // The bound of 10 limits random draws, not the sequence.
    QTest::newRow("in test mode the order still runs to 12")
        << "open; test; next x12"
        << "table 1 x 12, right 0 wrong 0 total 0 percent 0, test 1 count 0, max 10" << false;
    // One right of twelve is 8.33 percent, cut to 8.
    QTest::newRow("twelve checks end a round")
        << "open; test; next; right; next; wrong x11"
        << "table 1 x 2, right 1 wrong 11 total 12 percent 8, test 1 count 12, max 10" << true;
    QTest::newRow("Start Over after a round: a new one, still testing")
        << "open; test; next; right x12; over"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 1 count 0, max 10" << false;
    QTest::newRow("Start Over in practice")
        << "open; table 4; next x3; wrong; over"
        << "table 4 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 0, max 12" << false;
    QTest::newRow("Don't Test Me keeps the score and the factors' bound")
        << "open; test; next; right; practice"
        << "table 1 x 1, right 1 wrong 0 total 1 percent 100, test 0 count 1, max 10" << false;
    // The round's count and the score are separate: Test Me clears the score to 0 but leaves the
    // count at 3.
    QTest::newRow("Test Me again goes on counting the round")
        << "open; test; next; right x3; practice; test"
        << "table 1 x 1, right 0 wrong 0 total 0 percent 0, test 1 count 3, max 10" << false;
    // Opening puts the bound back to 12, which Don't Test Me does not.
    QTest::newRow("opening again: practice, the round's count kept")
        << "open; test; next; right; open"
        << "table 1 x 0, right 0 wrong 0 total 0 percent 0, test 0 count 1, max 12" << false;
}

void TestDrillRules::steps()
{
    QFETCH(QString, script);
    TestPlatform platform;
    DrillState state;
    DrillRules rules(state, platform);
    const QList<DrillStep> steps = parseDrillSteps(script);
    for (const DrillStep& step : steps) {
        if (step.name == u"open")
            rules.open();
        else if (step.name == u"table")
            rules.chooseTable(step.argument.toInt());
        else if (step.name == u"every")
            rules.chooseEveryTable();
        else if (step.name == u"zero")
            rules.pickTableZero();
        else if (step.name == u"sequential")
            rules.chooseOrder(DrillRules::Order::Sequential);
        else if (step.name == u"random")
            rules.chooseOrder(DrillRules::Order::Random);
        else if (step.name == u"next")
            rules.nextProblem();
        else if (step.name == u"right" || step.name == u"wrong")
            answer(rules, step.name == u"right");
        else if (step.name == u"over")
            rules.startOver();
        else if (step.name == u"test")
            rules.startTest();
        else if (step.name == u"practice")
            rules.stopTest();
        else if (step.name == u"draw")
            platform.scriptedRandom.push_back(step.argument.toFloat());
        else
            failUnknownStep(step);
        // A failed check inside answer() returns from that function alone. Without this stop,
        // later steps would run on and bury the first failure. A script that broke off while being
        // parsed ends here too, after its first step.
        if (QTest::currentTestFailed())
            return;
    }
    QTEST(stateOf(state), "state");
    QTEST(state.roundOver(), "roundOver");
}

// The answer is judged against the factors the window shows, which Start
// Over blanks (read as 0) while the state keeps its table.
void TestDrillRules::theProblemJudgedIsTheOneOnDisplay()
{
    OpenedDrill drill;
    drill.rules.chooseTable(9);
    drill.rules.nextProblem();
    // The state holds 9 x 1 here, so 27 is right only because the factors passed in, 9 and 3, are
    // the ones used.
    const auto shown = drill.rules.check(27, 9, 3);
    QVERIFY(shown.right);
    QCOMPARE(shown.product, 27.0);
    // Blank factors make 0 x 0, so an answer of 0 is right and counts towards the score.
    const auto blank = drill.rules.check(0, 0, 0);
    QVERIFY(blank.right);
    QCOMPARE(drill.state.rightCount(), 2);
}

void TestDrillRules::percentageIsTruncated_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("percent");
    QTest::newRow("two of three") << 2 << 1 << 66;
    QTest::newRow("one of three") << 1 << 2 << 33;
    QTest::newRow("none right") << 0 << 1 << 0;
    QTest::newRow("all right") << 3 << 0 << 100;
    QTest::newRow("nine of twelve") << 9 << 3 << 75;
    // 199 of 200 is 99.5 percent; rounding would show 100 with a wrong answer on record.
    QTest::newRow("just under a whole") << 199 << 1 << 99;
}

void TestDrillRules::percentageIsTruncated()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    OpenedDrill drill;
    for (int i = 0; i < right + wrong; ++i) {
        // The right answers come first, then the wrong ones. No new problem is asked for, so all
        // of them go to the opening 1 x 0, where 0 is right and 1 is wrong.
        answer(drill.rules, i < right);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(drill.state.totalCount(), right + wrong);
    QTEST(drill.state.percentRight(), "percent");
}

// A draw r gives the multiplicand (bound + 1) * r and the multiplier
// bound * r + 1, both truncated: every table and factor can come up.
void TestDrillRules::randomDrawsStayInRange_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    // The largest float below 1 is the hardest case for the upper end: 13 * r must still be cut to
    // 12, and 11 * r to 10.
    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("practice: lowest") << false << 0.0f << 0 << 1;
    // 13 * 0.5 = 6.5 is cut to 6, and 12 * 0.5 + 1 is 7.
    QTest::newRow("practice: middle") << false << 0.5f << 6 << 7;
    QTest::newRow("practice: highest") << false << justBelowOne << 12 << 12;
    QTest::newRow("test: lowest") << true << 0.0f << 0 << 1;
    QTest::newRow("test: highest") << true << justBelowOne << 10 << 10;
}

void TestDrillRules::randomDrawsStayInRange()
{
    QFETCH(bool, test);
    QFETCH(float, r);
    OpenedDrill drill(test);
    // 12 in practice, 10 once the constructor has begun a test.
    const int bound = drill.state.maxFactor();
    drill.rules.chooseOrder(DrillRules::Order::Random);
    // One value for the choice of 0-12 and two for the problem after it. Random order has to be
    // chosen first, or the choice would not draw.
    drill.platform.scriptedRandom = {r, r, r};
    drill.rules.chooseEveryTable(); // the first draw
    drill.rules.nextProblem();      // the multiplier, then the multiplicand
    QTEST(drill.state.multiplicand(), "multiplicand");
    QTEST(drill.state.multiplier(), "multiplier");

    // And with the real generator, many draws never leave the range.
    std::set<int> multiplicands, multipliers;
    for (int i = 0; i < 5000; ++i) {
        // Each problem reseeds from the clock, so the seconds are moved through 10 to 59 to vary
        // the seeds.
        drill.platform.seconds = 10 + i % 50;
        drill.rules.nextProblem();
        multiplicands.insert(drill.state.multiplicand());
        multipliers.insert(drill.state.multiplier());
    }
    // A set is sorted, so its first and last items are the extremes, and its size shows that no
    // value between them is missing: in practice 13 multiplicands, 0 to 12, and 12 multipliers, 1
    // to 12.
    QCOMPARE(*multiplicands.begin(), 0);
    QCOMPARE(*multiplicands.rbegin(), bound);
    QCOMPARE(static_cast<int>(multiplicands.size()), bound + 1);
    QCOMPARE(*multipliers.begin(), 1);
    QCOMPARE(*multipliers.rbegin(), bound);
    QCOMPARE(static_cast<int>(multipliers.size()), bound);
}

void TestDrillRules::reseedsWithTheSecondsOfTheClock()
{
    OpenedDrill drill;
    drill.rules.chooseOrder(DrillRules::Order::Random);
    for (const int seconds : {7, 0, 59}) {
        drill.platform.seconds = seconds;
        drill.rules.nextProblem();
    }
    // Comparing the whole list also shows that each problem reseeds just once, and that opening
    // and choosing Random do not reseed.
    QCOMPARE(drill.platform.reseeds, (std::vector<int>{7, 0, 59}));
}

QTEST_GUILESS_MAIN(TestDrillRules)
#include "tst_drillrules.moc"
