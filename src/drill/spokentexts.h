#pragma once

#include "drill/drillrules.h"

#include <QString>

namespace numbrook {

// What the drill window has a screen reader say, built from the numbers
// alone, in the program's language. The texts are translated as the drill
// window's own (context numbrook::DrillWindow).

// The problem on show: "6 times 7".
QString spokenProblem(double multiplicand, double multiplier);
// The result of a check of that problem: "Right: 6 times 7 is 42.", and in
// test mode the score after it, and at the end of a round that it is over.
QString spokenCheckResult(const DrillRules::Check& result, double multiplicand, double multiplier,
                          const DrillState& state);
// The score of a test: "Score: 3 right, 1 wrong, 4 total, 75 percent.", each
// count a phrase of its own, so that its words agree with its number.
QString spokenScore(long long right, long long wrong, long long total, int percent);
// The next press after a round.
QString spokenNewRound();

} // namespace numbrook
