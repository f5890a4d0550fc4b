#include "drill/spokentexts.h"

#include "drill/numbers.h"

#include <QCoreApplication>

// The texts are translated as the drill window's, beside its captions.

namespace numbrook {
namespace {

// A number as the window shows it, without the blank that stands for a plus sign.
QString spokenNumber(double value)
{
    return formatScoreNumber(value).trimmed();
}

} // namespace

QString spokenProblem(double multiplicand, double multiplier)
{
    //: Spoken problem: %1 and %2 are its two factors, as in "6 times 7".
    return QCoreApplication::translate("numbrook::DrillWindow", "%1 times %2")
        .arg(spokenNumber(multiplicand), spokenNumber(multiplier));
}

QString spokenCheckResult(const DrillRules::Check& result, double multiplicand, double multiplier,
                          const DrillState& state)
{
    const QString problem = spokenProblem(multiplicand, multiplier);
    const QString answer = spokenNumber(result.product);
    QString text;
    if (result.right) {
        //: Spoken after a right answer: %1 is the problem ("6 times 7"), %2 its product.
        text = QCoreApplication::translate("numbrook::DrillWindow", "Right: %1 is %2.").arg(problem, answer);
    } else {
        //: Spoken after a wrong answer: %1 is the problem ("6 times 7"), %2 its product.
        text = QCoreApplication::translate("numbrook::DrillWindow", "Wrong: %1 is %2.").arg(problem, answer);
    }
    if (state.inTest()) {
        text += u' ' +
            spokenScore(state.rightCount(), state.wrongCount(), state.totalCount(), state.percentRight());
    }
    if (state.roundOver())
        text += u' ' + QCoreApplication::translate("numbrook::DrillWindow", "The round is over.");
    return text;
}

QString spokenScore(long long right, long long wrong, long long total, int percent)
{
    // The counts of a run are far below what an int holds.
    const int rights = static_cast<int>(right);
    const int wrongs = static_cast<int>(wrong);
    const int answers = static_cast<int>(total);
    //: Part of the spoken score: the number of right answers.
    const QString rightCount =
        QCoreApplication::translate("numbrook::DrillWindow", "%n right", nullptr, rights);
    //: Part of the spoken score: the number of wrong answers.
    const QString wrongCount =
        QCoreApplication::translate("numbrook::DrillWindow", "%n wrong", nullptr, wrongs);
    //: Part of the spoken score: the number of answers checked.
    const QString totalCount =
        QCoreApplication::translate("numbrook::DrillWindow", "%n total", nullptr, answers);
    //: Part of the spoken score: the percentage of right answers.
    const QString percentText =
        QCoreApplication::translate("numbrook::DrillWindow", "%n percent", nullptr, percent);
    //: Spoken score in test mode: %1 to %4 are the four counts, said as "3 right", "1 wrong",
    //: "4 total" and "75 percent".
    return QCoreApplication::translate("numbrook::DrillWindow", "Score: %1, %2, %3, %4.")
        .arg(rightCount, wrongCount, totalCount, percentText);
}

QString spokenNewRound()
{
    //: Spoken. "Next Problem" is the button's caption: quote it as the button reads.
    return QCoreApplication::translate("numbrook::DrillWindow",
                                       "A new round: press Next Problem for its first problem.");
}

} // namespace numbrook
