#pragma once

#include <string>
#include <string_view>

namespace numbrook {

class Platform;

// The drill's numbers.
inline constexpr int kFirstTable = 1;          // the table on show when the drill opens
inline constexpr int kLastFactor = 12;         // problems run from 0 to 12 times the table
inline constexpr int kPracticeMaxFactor = 12;  // bound of the random draws in practice
inline constexpr int kTestMaxFactor = 10;      // and in test mode
inline constexpr int kRoundLength = 12;        // answers checked in one test round

// The drill's state and rules, apart from any window. The values live for the
// whole run; the drill window and its buttons read and change them.
class Module1 {
public:
    explicit Module1(Platform& platform) : m_platform(platform) {}

    int Multiplicand = 0;  // the table being practised, 0 to 12
    int Multiplier = 0;    // the second factor, -1 to 12
    int MaxFactor = 0;     // bound of the random draws: kPracticeMaxFactor or kTestMaxFactor
    long long RightCount = 0;
    long long WrongCount = 0;
    long long TotalCount = 0;   // as of the last check
    int PercentRight = 0;       // whole percentage right, as of the last check
    int TestMode = 0;           // 1 while test mode is on
    int TestCount = 0;          // answers checked in the current round, 0 to kRoundLength

    void ResetScore();
    // Totals the counts and works out the percentage right, truncated.
    void UpdateScore();
    // 0 to MaxFactor, so that "0-12" can draw every table it names.
    void PickRandomMultiplicand();
    // 1 to MaxFactor.
    void PickRandomMultiplier();
    // Reseeds the random source with the seconds of the time of day, 0 to 59.
    void ReseedFromClock();
    // The next multiplier in order: 0, 1, ..., kLastFactor, then 0 again.
    void SequentialStep();

private:
    float drawUniform();

    Platform& m_platform;
};

// The value of the longest leading part of text (UTF-8) that reads as a
// number, with blanks, tabs and line feeds anywhere skipped first; 0 if there
// is none. Digits of any script count at their value ("٤٢" is 42); only "."
// is a decimal point, whatever the language.
double ReadNumber(std::string_view text);

// The shortest decimal form of value, with a blank in place of a plus sign.
std::string FormatScoreNumber(double value);

} // namespace numbrook
