#pragma once

#include "drill/drillstate.h"

namespace numbrook {

class Platform;

// What each step of the drill does to its state: opening, the choices of
// table and order, the next problem, the check, Start Over and the test mode.
// It knows no window: the drill window owns one for as long as it is open,
// shows the state after each step, says it to a screen reader, and hands in
// the factors on display. The state outlives it; the window's choices of
// order and of "0-12" do not.
class DrillRules {
public:
    enum class Order { Sequential, Random };

    DrillRules(DrillState& state, Platform& platform)
        : m_state(state),
          m_platform(platform)
    {
    }

    const DrillState& state() const { return m_state; }

    // The drill window opens: practice, table 1, the score cleared.
    void open();

    // The table chosen, 0 to 12; "0-12", a new table with every problem; the
    // order of the multipliers.
    void chooseTable(int table);
    void chooseEveryTable();
    void chooseOrder(Order order);
    // A click on the "Percent" caption: table 0, the choice of table left as
    // it stands.
    void pickTableZero();

    // "Next Problem": the next multiplier, in order or at random, and under
    // "0-12" a new table.
    void nextProblem();

    struct Check {
        double product = 0;
        bool right = false;
        int stripPlace = 0; // where the face goes in a test round's strip, 1 to 12; 0 outside a test
    };
    // "Check Answer": judges answer against the two factors on display and
    // counts it.
    Check check(double answer, double multiplicand, double multiplier);

    // "Start Over", also run at the end of a test round: the score and the
    // round cleared, the sequence back at its start.
    void startOver();
    // "Test Me": the score cleared, table 1, factors up to 10.
    void startTest();
    // "Don't Test Me".
    void stopTest();

private:
    // The choices made in the window, which last as long as it does.
    struct WindowChoices {
        Order order = Order::Sequential;
        bool everyTable = false;
    };

    void resetScore();
    // Totals the counts and works out the percentage right, truncated.
    void updateScore();
    // 0 to the bound, so that "0-12" can draw every table it names.
    void pickRandomMultiplicand();
    // 1 to the bound.
    void pickRandomMultiplier();
    // The next multiplier in order: 0, 1, ..., kLastFactor, then 0 again.
    void sequentialStep();
    // A draw in [0, 1), the random source reseeded first with the seconds of
    // the time of day, 0 to 59.
    float drawUniform();

    DrillState& m_state;
    Platform& m_platform;
    WindowChoices m_choices;
};

} // namespace numbrook
