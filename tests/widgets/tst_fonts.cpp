/*
 * Checks which installed font families stand in for the design fonts, by two table-driven tests.
 * One turns each design font into a QFont and asks QFontInfo what it resolved to; the other sets
 * the shown script and compares the families that a sample text is drawn in. The shown script is
 * state outside the test object, so it is put back after each row. The expected families are named
 * literally, so a row fails where its font is not installed.
 */
#include "drawnfonts.h"

#include "widgets/design.h"
#include "widgets/fonts.h"

#include <QFontInfo>
#include <QTest>

using namespace numbrook;

// Lets the script be a test data column: addColumn and QFETCH need a type known to Qt's metatype
// system.
Q_DECLARE_METATYPE(QLocale::Script)

// The designs are measured in two Windows fonts; on this platform they must
// come out in the Liberation fonts of the same metrics, whatever the style,
// and the letters of the script shown in its own font for each design font.
class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void designFontsResolveToMetricCompatibleFonts_data();
    void designFontsResolveToMetricCompatibleFonts();
    void eachScriptShownIsDrawnInItsFont_data();
    void eachScriptShownIsDrawnInItsFont();
};

void TestFonts::cleanup()
{
    // Qt Test calls this after every data row, so an Arabic or Chinese row cannot change the fonts
    // of a row that follows.
    setShownScript(QLocale::LatinScript);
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
    // The row "sans 9.75 bold" gives {"MS Sans Serif", 9.75, true, false}. The size only feeds the
    // font; it is not compared below.
    const FontSpec design =
        isSerif ? serif(points, bold, italic) : FontSpec{"MS Sans Serif", points, bold, italic};
    // A QFont repeats the family asked for; QFontInfo tells the one actually matched.
    const QFontInfo info(design.toFont());
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.italic(), italic);
}

void TestFonts::eachScriptShownIsDrawnInItsFont_data()
{
    QTest::addColumn<QLocale::Script>("script");
    QTest::addColumn<bool>("isSerif");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("families");
    const QString arabic = QStringLiteral("ابدأ");
    const QString chinese = QStringLiteral("开始");
    QTest::newRow("Latin, sans") << QLocale::LatinScript << false << "Start Over"
                                 << QStringList{"Liberation Sans"};
    QTest::newRow("Arabic, sans") << QLocale::ArabicScript << false << arabic
                                  << QStringList{"Noto Sans Arabic UI"};
    QTest::newRow("Arabic, serif") << QLocale::ArabicScript << true << arabic
                                   << QStringList{"Noto Naskh Arabic UI"};
    // Digits and signs stay in the Latin font while the word takes the Arabic one, so two families
    // are expected.
    QTest::newRow("Arabic with digits")
        << QLocale::ArabicScript << false << QStringLiteral("7 × 3 = ") + arabic
        << QStringList{"Liberation Sans", "Noto Sans Arabic UI"};
    QTest::newRow("Chinese, sans") << QLocale::SimplifiedHanScript << false << chinese
                                   << QStringList{"Noto Sans CJK SC"};
    QTest::newRow("Chinese, serif") << QLocale::SimplifiedHanScript << true << chinese
                                    << QStringList{"Noto Serif CJK SC"};
}

void TestFonts::eachScriptShownIsDrawnInItsFont()
{
    QFETCH(QLocale::Script, script);
    QFETCH(bool, isSerif);
    QFETCH(QString, text);
    QFETCH(QStringList, families);
    // Neither toFont() nor drawingFamilies() is handed the script, so it must be set before both.
    setShownScript(script);
    const FontSpec design = isSerif ? serif(14.25, true, false) : sansSerif(8.25);
    // Whole lists are compared: an extra fallback family, or another order, fails the row.
    QCOMPARE(drawingFamilies(design.toFont(), text), families);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
