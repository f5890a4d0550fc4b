#include "drill/drillrules.h"

namespace numbrook {

void DrillRules::open()
{
    m_state.TestMode = 0;
    m_state.MaxFactor = kPracticeMaxFactor;
    m_state.ResetScore();
    m_state.Multiplier = 0;
    m_state.Multiplicand = kFirstTable;
}

void DrillRules::chooseTable(int table)
{
    m_everyTable = false;
    m_state.Multiplicand = table;
}

void DrillRules::chooseEveryTable()
{
    m_everyTable = true;
    m_state.PickRandomMultiplier();
}

void DrillRules::chooseOrder(Order order)
{
    m_order = order;
    if (order == Order::Sequential)
        m_state.Multiplier = -1; // so that the next problem multiplies by 0
}

void DrillRules::pickTableZero()
{
    m_state.Multiplicand = 0;
}

void DrillRules::nextProblem()
{
    if (m_order == Order::Sequential)
        m_state.SequentialStep();
    else
        m_state.PickRandomMultiplier();
    if (m_everyTable)
        m_state.PickRandomMultiplicand();
}

DrillRules::Check DrillRules::check(double answer, double multiplicand, double multiplier)
{
    Check result;
    result.product = multiplier * multiplicand;
    result.right = result.product == answer;
    if (result.right)
        m_state.RightCount += 1;
    if (inTest()) {
        m_state.TestCount += 1;
        result.stripPlace = m_state.TestCount;
    }
    if (!result.right)
        m_state.WrongCount += 1;
    m_state.UpdateScore();
    return result;
}

void DrillRules::startOver()
{
    m_state.ResetScore();
    m_state.Multiplier = 0;
    m_state.TestCount = 0;
}

void DrillRules::startTest()
{
    m_state.ResetScore();
    m_state.MaxFactor = kTestMaxFactor;
    chooseTable(kFirstTable);
    m_state.TestMode = 1;
}

void DrillRules::stopTest()
{
    m_state.TestMode = 0;
}

} // namespace numbrook
