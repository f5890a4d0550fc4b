/*
 * Moves the drill from step to step by writing to a DrillState it holds by reference, while the
 * order and every-table choices stay in m_choices. nextProblem combines those choices with the
 * state's bound to set new factors; check counts an answer and then refreshes the totals. open has
 * to come before any random draw, because the state's bound starts at 0.
 */
#include "drill/drillrules.h"

#include "platform/platform.h"

namespace numbrook {

void DrillRules::open()
{
    m_state.m_mode = DrillMode::Practice;
    m_state.m_maxFactor = kPracticeMaxFactor;
    resetScore();
    m_state.m_multiplier = 0;
    m_state.m_multiplicand = kFirstTable;
}

void DrillRules::chooseTable(int table)
{
    m_choices.everyTable = false;
    m_state.m_multiplicand = table;
}

void DrillRules::chooseEveryTable()
{
    m_choices.everyTable = true;
    // In sequential order the count goes on from this draw: after 7 comes 8.
    pickRandomMultiplier();
}

void DrillRules::chooseOrder(Order order)
{
    m_choices.order = order;
    if (order == Order::Sequential)
        m_state.m_multiplier = -1; // so that the next problem multiplies by 0
}

void DrillRules::pickTableZero()
{
    m_state.m_multiplicand = 0;
}

void DrillRules::nextProblem()
{
    if (m_choices.order == Order::Sequential)
        sequentialStep();
    else
        pickRandomMultiplier();
    if (m_choices.everyTable)
        pickRandomMultiplicand();
}

DrillRules::Check DrillRules::check(double answer, double multiplicand, double multiplier)
{
    Check result;
    result.product = multiplier * multiplicand;
    // Exact comparison works for whole factors, whose small products a double holds exactly.
    result.right = result.product == answer;
    if (result.right)
        m_state.m_rightCount += 1;
    if (m_state.inTest()) {
        // Counted before it is used, so the first answer gets place 1.
        m_state.m_testCount += 1;
        result.stripPlace = m_state.m_testCount;
    }
    if (!result.right)
        m_state.m_wrongCount += 1;
    updateScore();
    return result;
}

void DrillRules::startOver()
{
    resetScore();
    m_state.m_multiplier = 0;
    m_state.m_testCount = 0;
}

void DrillRules::startTest()
{
    resetScore();
    m_state.m_maxFactor = kTestMaxFactor;
    // Also turns everyTable off, so nextProblem keeps this table.
    chooseTable(kFirstTable);
    m_state.m_mode = DrillMode::Test;
}

void DrillRules::stopTest()
{
    m_state.m_mode = DrillMode::Practice;
}

void DrillRules::resetScore()
{
    m_state.m_rightCount = 0;
    m_state.m_wrongCount = 0;
    m_state.m_totalCount = 0;
    m_state.m_percentRight = 0;
}

void DrillRules::updateScore()
{
    DrillState& s = m_state;
    s.m_totalCount = s.m_rightCount + s.m_wrongCount;
    if (s.m_totalCount == 0) {
        s.m_percentRight = 0;
        return;
    }
    // Truncates: 2 right of 3 gives 66.
    s.m_percentRight =
        static_cast<int>(static_cast<double>(s.m_rightCount) * 100.0 / static_cast<double>(s.m_totalCount));
}

float DrillRules::drawUniform()
{
    m_platform.reseedRandom(m_platform.clockSeconds());
    return m_platform.nextRandom();
}

void DrillRules::pickRandomMultiplicand()
{
    // With bound 12, a draw of 0.5 gives 13 * 0.5 = 6.5, so 6.
    m_state.m_multiplicand = static_cast<int>((m_state.m_maxFactor + 1) * static_cast<double>(drawUniform()));
}

void DrillRules::pickRandomMultiplier()
{
    // With bound 12, a draw of 0.5 gives 12 * 0.5 + 1 = 7.
    m_state.m_multiplier = static_cast<int>(m_state.m_maxFactor * static_cast<double>(drawUniform()) + 1);
}

void DrillRules::sequentialStep()
{
    m_state.m_multiplier = m_state.m_multiplier + 1;
    if (m_state.m_multiplier > kLastFactor)
        m_state.m_multiplier = 0;
}

} // namespace numbrook
