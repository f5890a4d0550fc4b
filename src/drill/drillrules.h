#pragma once

#include "drill/module1.h"

namespace numbrook {

// What each step of the drill does to its state (Module1): opening, the
// choices of table and order, the next problem, the check, Start Over and the
// test mode. It knows no window: the drill window shows the state after each
// step, says it to a screen reader, and hands in the factors on display.
class DrillRules {
public:
    enum class Order { Sequential, Random };

    explicit DrillRules(Module1& state) : m_state(state) {}

    bool inTest() const { return m_state.TestMode == 1; }
    // A test round has had all its answers checked.
    bool roundOver() const { return inTest() && m_state.TestCount == kRoundLength; }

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
    Module1& m_state;
    Order m_order = Order::Sequential;
    bool m_everyTable = false;
};

} // namespace numbrook
