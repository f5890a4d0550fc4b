#pragma once

// The steps a child takes in the drill, written as a script that the tests of
// the rules and of the window both read: "open; table 7; next x3; right".
// Steps are separated by ";"; a step is a word and at most one argument, and
// "xN" after it repeats it N times. What each step does is the reading
// test's own.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace numbrook {

struct DrillStep {
    QString name;
    QString argument; // empty where the step takes none
};

// The steps of script, each repeat written out. A step it cannot read fails
// the running test, and the steps end before it.
inline QList<DrillStep> parseDrillSteps(const QString& script)
{
    QList<DrillStep> steps;
    for (const QString& entry : script.split(u';', Qt::SkipEmptyParts)) {
        QStringList words = entry.simplified().split(u' ', Qt::SkipEmptyParts);
        int times = 1;
        if (words.size() > 1 && words.last().startsWith(u'x')) {
            bool ok = false;
            times = words.takeLast().mid(1).toInt(&ok);
            if (!ok || times < 1) {
                QTest::qFail(qPrintable(QStringLiteral("a step repeated no whole number of times: ") + entry),
                             __FILE__, __LINE__);
                return steps;
            }
        }
        if (words.isEmpty() || words.size() > 2) {
            QTest::qFail(qPrintable(QStringLiteral("not a step: ") + entry), __FILE__, __LINE__);
            return steps;
        }
        for (int i = 0; i < times; ++i)
            steps.append({words[0], words.value(1)});
    }
    return steps;
}

// Fails the running test on a step its reader does not know.
inline void failUnknownStep(const DrillStep& step)
{
    QTest::qFail(qPrintable(QStringLiteral("unknown step ") + step.name), __FILE__, __LINE__);
}

} // namespace numbrook
