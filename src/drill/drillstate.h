#pragma once

namespace numbrook {

// The drill's numbers.
inline constexpr int kFirstTable = 1;         // the table on show when the drill opens
inline constexpr int kLastFactor = 12;        // problems run from 0 to 12 times the table
inline constexpr int kPracticeMaxFactor = 12; // bound of the random draws in practice
inline constexpr int kTestMaxFactor = 10;     // and in test mode
inline constexpr int kRoundLength = 12;       // answers checked in one test round

enum class DrillMode { Practice, Test };

// The drill's state, which lasts the whole run: the drill window comes and
// goes, and finds it as the last one left it. Anyone may read it; only
// DrillRules changes it.
class DrillState {
public:
    int multiplicand() const { return m_multiplicand; }
    int multiplier() const { return m_multiplier; }
    int maxFactor() const { return m_maxFactor; }
    long long rightCount() const { return m_rightCount; }
    long long wrongCount() const { return m_wrongCount; }
    long long totalCount() const { return m_totalCount; }
    int percentRight() const { return m_percentRight; }
    DrillMode mode() const { return m_mode; }
    int testCount() const { return m_testCount; }

    bool inTest() const { return m_mode == DrillMode::Test; }
    // A test round has had all its answers checked.
    bool roundOver() const { return inTest() && m_testCount == kRoundLength; }

private:
    friend class DrillRules;

    int m_multiplicand = 0; // the table being practised, 0 to 12
    int m_multiplier = 0;   // the second factor, -1 to 12
    int m_maxFactor = 0;    // bound of the random draws: kPracticeMaxFactor or kTestMaxFactor
    long long m_rightCount = 0;
    long long m_wrongCount = 0;
    long long m_totalCount = 0; // as of the last check
    int m_percentRight = 0;     // whole percentage right, as of the last check
    DrillMode m_mode = DrillMode::Practice;
    int m_testCount = 0; // answers checked in the current round, 0 to kRoundLength
};

} // namespace numbrook
