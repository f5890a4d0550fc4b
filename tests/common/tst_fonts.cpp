/*
 * Checks that the two design families resolve to the Liberation fonts with weight and slant kept.
 * The substitutions are installed once, before the first row; each row then builds a FontSpec,
 * turns it into a QFont and compares what the system matched. The rows pass only where the
 * Liberation fonts are installed.
 */
#include "widgets/design.h"
#include "widgets/fonts.h"

#include <QFontInfo>
#include <QTest>

using namespace numbrook;

// The designs are measured in two Windows fonts; on this platform they must
// come out in the Liberation fonts of the same metrics, whatever the style.
class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void designFontsResolveToMetricCompatibleFonts_data();
    void designFontsResolveToMetricCompatibleFonts();
};

void TestFonts::initTestCase()
{
    installFontSubstitutes();
}

void TestFonts::designFontsResolveToMetricCompatibleFonts_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("isSerif");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("family");
    QTest::newRow("sans 8.25") << 8.25 << false << false << false << "Liberation Sans";
    QTest::newRow("sans 9.75 bold") << 9.75 << false << true << false << "Liberation Sans";
    QTest::newRow("sans 12 bold") << 12.0 << false << true << false << "Liberation Sans";
    QTest::newRow("serif 14.25 bold italic") << 14.25 << true << true << true << "Liberation Serif";
    QTest::newRow("serif 20.25 bold") << 20.25 << true << true << false << "Liberation Serif";
    QTest::newRow("serif 27.75 bold italic") << 27.75 << true << true << true << "Liberation Serif";
}

void TestFonts::designFontsResolveToMetricCompatibleFonts()
{
    QFETCH(double, points);
    QFETCH(bool, isSerif);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, family);
    // sansSerif() has no italic parameter, so the sans design is spelled out to carry the column's
    // value.
    const FontSpec design =
        isSerif ? serif(points, bold, italic) : FontSpec{"MS Sans Serif", points, bold, italic};
    // QFont::family() would only give back the family asked for; QFontInfo tells which font was
    // matched.
    const QFontInfo info(design.toFont());
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.italic(), italic);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
