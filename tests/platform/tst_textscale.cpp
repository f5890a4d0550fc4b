// The desktop's text size as the program reads it: GNOME's
// text-scaling-factor from what gsettings prints, clamped to the sizes the
// program draws, and what is left of it once X11's Xft.dpi has scaled the
// windows. The key followed while the program runs, on a desktop of its own,
// is a11y_textscale.
#include "platform/linux/gnometextscale.h"
#include "platform/textscale.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace numbrook;

// Qt Test runs each slot once for every row its _data twin has added. A row's values must come in
// the order of the addColumn calls and have exactly the columns' types, which is why whole numbers
// are written 1.0 and 3.0.
class TestTextScale : public QObject {
    Q_OBJECT

private slots:
    void aFactorIsClamped_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("drawn");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        // NaN answers false to every ordered comparison, so a clamp made of < and > alone can let
        // it through. It must come out as 1.0, like the sizes below the design's.
        QTest::newRow("no number") << nan << kLargestTextScale << 1.0;
        QTest::newRow("zero") << 0.0 << kLargestTextScale << 1.0;
        QTest::newRow("negative") << -2.0 << kLargestTextScale << 1.0;
        QTest::newRow("minus infinity") << -infinity << kLargestTextScale << 1.0;
        QTest::newRow("smaller than the design") << 0.5 << kLargestTextScale << 1.0;
        QTest::newRow("the design's") << 1.0 << kLargestTextScale << 1.0;
        QTest::newRow("a half larger") << 1.5 << kLargestTextScale << 1.5;
        QTest::newRow("the largest") << 3.0 << kLargestTextScale << 3.0;
        QTest::newRow("percent taken for a factor") << 100.0 << kLargestTextScale << 3.0;
        QTest::newRow("infinity") << infinity << kLargestTextScale << 3.0;
        QTest::newRow("above a smaller largest") << 3.0 << 2.25 << 2.25;
        // Where the two bounds cross, the lower one wins: 2.0 with a largest of 0.5 gives 1.0, not
        // 0.5. std::clamp must not be given bounds in that order.
        QTest::newRow("a largest below the design's") << 2.0 << 0.5 << 1.0;
    }

    void aFactorIsClamped()
    {
        QFETCH(double, factor);
        QFETCH(double, largest);
        QFETCH(double, drawn);
        QCOMPARE(clampedTextScale(factor, largest), drawn);
    }

    void gsettingsAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<double>("factor");
        QTest::newRow("a factor") << QByteArray("1.5") << 1.5;
        QTest::newRow("a whole factor") << QByteArray("2.0") << 2.0;
        QTest::newRow("the default") << QByteArray("1.0") << 1.0;
        QTest::newRow("with its line's end") << QByteArray("  1.75\n") << 1.75;
        // A type word before the number is dropped: "uint32 2" gives 2.0. The word alone, or a
        // type that is not numeric, falls back to 1.0 in the rows below.
        QTest::newRow("typed as another number") << QByteArray("uint32 2") << 2.0;
        QTest::newRow("typed as a double") << QByteArray("double 1.25") << 1.25;
        QTest::newRow("GNOME's largest") << QByteArray("3.0") << 3.0;
        QTest::newRow("zero") << QByteArray("0.0") << 1.0;
        QTest::newRow("negative") << QByteArray("-2.0") << 1.0;
        QTest::newRow("GNOME's smallest") << QByteArray("0.5") << 1.0;
        QTest::newRow("percent") << QByteArray("100") << 3.0;
        QTest::newRow("typed as percent") << QByteArray("uint32 100") << 3.0;
        QTest::newRow("nothing: gsettings failed") << QByteArray() << 1.0;
        QTest::newRow("garbage") << QByteArray("garbage") << 1.0;
        // The whole answer must be a number. Reading as far as the digits go would give 1.5 here
        // and 1.0 for "1,5".
        QTest::newRow("a number and more") << QByteArray("1.5x") << 1.0;
        QTest::newRow("a decimal comma") << QByteArray("1,5") << 1.0;
        QTest::newRow("a string") << QByteArray("'1.5'") << 1.0;
        QTest::newRow("another type") << QByteArray("boolean true") << 1.0;
        QTest::newRow("a type and no number") << QByteArray("uint32") << 1.0;
        QTest::newRow("a type and garbage") << QByteArray("uint32 two") << 1.0;
        QTest::newRow("not a number") << QByteArray("nan") << 1.0;
        // Differs from clampedTextScale, which turns infinity into 3.0: an answer that is not
        // finite counts as no answer, so it has to be refused before the clamp.
        QTest::newRow("infinite") << QByteArray("inf") << 1.0;
    }

    void gsettingsAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(double, factor);
        QCOMPARE(gnomeTextScale(answer), factor);
    }

    // GNOME's settings daemon writes Xft.dpi as 96 times the factor, and
    // times its window scale: Qt's scale of every window already gives that
    // much, and text grows only by what is left.
    void whatTheScreensScaleLeaves_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("textOfScreen");
        QTest::addColumn<double>("left");
        QTest::newRow("no Xft.dpi") << 2.0 << 1.0 << 2.0;
        QTest::newRow("Xft.dpi of the factor") << 2.0 << 2.0 << 1.0;
        // 1.5 / 3.0 would be 0.5; the result is held at 1.0, so text never shrinks below the
        // design's size.
        QTest::newRow("Xft.dpi of the factor and a window scale") << 1.5 << 3.0 << 1.0;
        // 2.0 / 1.25 = 1.6: the screen already gives 1.25 of the 2.0 asked for.
        QTest::newRow("an Xft.dpi of the user's own") << 2.0 << 1.25 << 1.6;
        // A screen scale of zero must not be divided by; the factor asked for is then left whole.
        QTest::newRow("no screen") << 2.0 << 0.0 << 2.0;
    }

    void whatTheScreensScaleLeaves()
    {
        QFETCH(double, asked);
        QFETCH(double, textOfScreen);
        QFETCH(double, left);
        // 1.6 has no exact binary form, so the quotient is compared within a small margin.
        QVERIFY(std::abs(textScaleLeft(asked, textOfScreen) - left) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestTextScale)
#include "tst_textscale.moc"
