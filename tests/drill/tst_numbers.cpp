/*
 * Checks how numbers are read from UTF-8 text, how they are written for a score, and how random
 * numbers are drawn. Reading is tested in steps: single characters through decimalDigitValue(),
 * then chosen texts and finally the digits of every script through readNumber(). The tests share
 * no state, so each can run alone; those for random numbers build their own generator from a fixed
 * seed.
 */
#include "drill/decimaldigits.h"
#include "drill/numbers.h"

#include "platform/mixingrandom.h"

#include <QChar>
#include <QTest>

#include <cmath>
#include <limits>
#include <set>

using namespace numbrook;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void digitsOfEveryScriptAsQtKnowsThem_data();
    void digitsOfEveryScriptAsQtKnowsThem();
    void everyScriptReadsItsOwnNumbers();
    void formatScoreNumber_data();
    void formatScoreNumber();
    void reseedingWithTheSameSecondDoesNotRepeatADraw();
    void mixingRandomIsUniformInUnitInterval();
};

// Taken together, the rows say that blanks, tabs and line feeds are skipped even between digits,
// that the longest beginning that forms a number counts, and that the rest is ignored. "1.2.3"
// gives 1.2 because the second point cannot continue the number. A text that does not begin with a
// number gives 0, not an error.
void TestNumbers::readNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << QByteArray("42") << 42.0;
    QTest::newRow("blank inside") << QByteArray("4 2") << 42.0;
    QTest::newRow("leading blank") << QByteArray(" 42") << 42.0;
    QTest::newRow("tabs and line feeds") << QByteArray("\t4\n2") << 42.0;
    QTest::newRow("trailing words") << QByteArray("42 apples") << 42.0;
    QTest::newRow("trailing letters") << QByteArray("42abc") << 42.0;
    QTest::newRow("decimal") << QByteArray("42.0") << 42.0;
    QTest::newRow("fraction") << QByteArray("2.5") << 2.5;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("comma stops") << QByteArray("4,2") << 4.0;
    QTest::newRow("negative") << QByteArray("-3") << -3.0;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
    QTest::newRow("exponent") << QByteArray("1e2") << 100.0;
    QTest::newRow("signed exponent") << QByteArray("25E-1") << 2.5;
    // An exponent counts only if it has digits, so the e is dropped and the 3 stays.
    QTest::newRow("incomplete exponent") << QByteArray("3e") << 3.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("blanks only") << QByteArray("   ") << 0.0;
    QTest::newRow("word") << QByteArray("forty") << 0.0;
    QTest::newRow("sign only") << QByteArray("-") << 0.0;
    QTest::newRow("point only") << QByteArray(".") << 0.0;
    QTest::newRow("currency sign") << QByteArray("$42") << 0.0;
    QTest::newRow("hex prefix is not a number") << QByteArray("&H2A") << 0.0;
    QTest::newRow("octal prefix is not a number") << QByteArray("&O52") << 0.0;
    QTest::newRow("nan is a word") << QByteArray("nan") << 0.0;
    QTest::newRow("arabic-indic digits") << QByteArray("\xd9\xa4\xd9\xa2") << 42.0;
    // Reads as 2.5e1, which is 25. The literal is split before the e because a hex escape takes in
    // all hex digits that follow it, and e is one; the rows below split theirs before a digit for
    // the same reason.
    QTest::newRow("native digits in fraction and exponent") << QByteArray("\xd9\xa2.\xd9\xa5"
                                                                          "e\xd9\xa1")
                                                            << 25.0;
    QTest::newRow("only '.' is a decimal point") << QByteArray("\xd9\xa2\xd9\xab\xd9\xa5") << 2.0;
    // Malformed UTF-8 is no digit, not even when it spells one in too many bytes.
    QTest::newRow("overlong digit stops") << QByteArray("4\xc0\xb2"
                                                        "2")
                                          << 4.0;
    QTest::newRow("cut-off sequence stops") << QByteArray("42\xd9") << 42.0;
    QTest::newRow("stray continuation byte") << QByteArray("\x80"
                                                           "42")
                                             << 0.0;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80"
                                                     "42")
                                       << 0.0;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80"
                                                   "42")
                                     << 0.0;
    // Too small for a double, so the result is 0. The next row gets there without an exponent: 400
    // zeros after the point and then a 1 make 1e-401.
    QTest::newRow("underflow") << QByteArray("1e-999") << 0.0;
    QTest::newRow("underflow without exponent") << (QByteArray("0.") + QByteArray(400, '0') + "1") << 0.0;
    QTest::newRow("long run of zeros") << (QByteArray(10000, '0') + "42") << 42.0;
    // What a child may type into the product's box, read as a number.
    const double infinity = std::numeric_limits<double>::infinity();
    // Too large for a double gives infinity with the sign of the text, whether the size comes from
    // an exponent or, as two rows below, from the sheer number of digits.
    QTest::newRow("overflow") << QByteArray("1e999") << infinity;
    QTest::newRow("negative overflow") << QByteArray("-1e999") << -infinity;
    QTest::newRow("10,000 nines") << QByteArray(10000, '9') << infinity;
    QTest::newRow("minus zero") << QByteArray("-0") << -0.0;
    QTest::newRow("minus 42") << QByteArray("-42") << -42.0;
    QTest::newRow("fraction with exponent") << QByteArray("4.2e1") << 42.0;
    QTest::newRow("inf is a word") << QByteArray("inf") << 0.0;
    QTest::newRow("hex prefix in small letters") << QByteArray("&h2a") << 0.0;
    // The 0 is a number by itself and the x ends it, just as the letters end "42abc".
    QTest::newRow("C hex prefix") << QByteArray("0x2A") << 0.0;
    QTest::newRow("control characters first") << QByteArray("\x01\x1b"
                                                            "42")
                                              << 0.0;
    // Unlike a tab or a line feed, a carriage return is not skipped, so reading ends before the
    // 42.
    QTest::newRow("carriage return is no blank") << QByteArray("\r42") << 0.0;
    QTest::newRow("escape and delete") << QByteArray("\x1b\x7f") << 0.0;
    // 9,998 blanks and two digits make a text of 10,000 characters; the next row has the same
    // length with the number in front.
    QTest::newRow("42 after 9,998 blanks") << (QByteArray(9998, ' ') + "42") << 42.0;
    QTest::newRow("42 and 9,998 letters") << ("42" + QByteArray(9998, 'x')) << 42.0;
}

void TestNumbers::readNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    // The namespace is needed, as the plain name would find this test method. QCOMPARE allows
    // doubles a tiny relative difference, but an expected 0 must be met exactly and an infinity
    // must have the same sign.
    QCOMPARE(numbrook::readNumber(text), expected);
}

// Decimal digits of several scripts count with their values; other
// characters that stand for numbers (superscripts, circled, Roman and
// Chinese numerals, fractions) are no digits.
void TestNumbers::digitsOfEveryScriptAsQtKnowsThem_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<int>("value");
    // A value of -1 means that the character is no decimal digit. Several scripts appear with both
    // 0 and 9, the two ends of their run of digits, where a range that is off by one would show.
    const struct {
        const char* name;
        char32_t character;
        int value;
    } rows[] = {
        {"ASCII 0",                   U'0',          0 },
        {"ASCII 9",                   U'9',          9 },
        {"Arabic-Indic 0",            U'\u0660',     0 },
        {"Arabic-Indic 9",            U'\u0669',     9 },
        {"extended Arabic-Indic 4",   U'\u06F4',     4 },
        {"Devanagari 0",              U'\u0966',     0 },
        {"Devanagari 9",              U'\u096F',     9 },
        {"Thai 5",                    U'\u0E55',     5 },
        {"fullwidth 0",               U'\uFF10',     0 },
        {"fullwidth 9",               U'\uFF19',     9 },
        {"mathematical bold 0",       U'\U0001D7CE', 0 },
        {"mathematical monospace 9",  U'\U0001D7FF', 9 },
        {"letter a",                  U'a',          -1},
        {"ASCII point",               U'.',          -1},
        {"superscript 2",             U'\u00B2',     -1},
        {"circled 1",                 U'\u2460',     -1},
        {"vulgar fraction one fifth", U'\u2155',     -1},
        {"Roman numeral twelve",      U'\u216B',     -1},
        {"ideographic zero",          U'\u3007',     -1},
        {"CJK one",                   U'\u4E00',     -1},
        {"replacement character",     U'\uFFFD',     -1},
        {"last code point",           U'\U0010FFFF', -1},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << uint(row.character) << row.value;
}

void TestNumbers::digitsOfEveryScriptAsQtKnowsThem()
{
    QFETCH(uint, character);
    QFETCH(int, value);
    QCOMPARE(decimalDigitValue(char32_t(character)), value);
}

// "42" and "2.5" written in the digits of each script read as 42 and 2.5.
void TestNumbers::everyScriptReadsItsOwnNumbers()
{
    // Goes through all code points instead of a list of scripts, so scripts that a newer Qt knows
    // are tested without a change here. Surrogates are passed over too, as their category is not
    // that of a decimal digit.
    for (char32_t zero = 0; zero <= 0x10FFFF; ++zero) {
        // Only the zero of each script gets past this line. Unicode places the ten decimal digits
        // of a script in a row, so the others follow by adding: from the zero U+0660, the 4 is
        // U+0664.
        if (QChar::category(zero) != QChar::Number_DecimalDigit || QChar::digitValue(zero) != 0)
            continue;
        const auto digit = [zero](int value) {
            // Returns a string because a digit above U+FFFF takes two UTF-16 units and would not
            // fit one QChar. The temporary lives until fromUcs4 has copied from it.
            return QString::fromUcs4(std::u32string(1, zero + value).data(), 1);
        };
        const QString fortyTwo = digit(4) + digit(2);
        // The blank in front has to be skipped, and the point stays the ASCII one in every script
        // because no other is taken as a decimal point.
        const QString twoPointFive = u' ' + digit(2) + u'.' + digit(5);
        QCOMPARE(numbrook::readNumber(fortyTwo.toUtf8()), 42.0);
        QCOMPARE(numbrook::readNumber(twoPointFive.toUtf8()), 2.5);
    }
}

// The first character is the place of the sign: a blank for zero and above, a minus below, so 7
// gives " 7" and -3 gives "-3". Negative zero counts as zero and gets the blank.
void TestNumbers::formatScoreNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("seven") << 7.0 << " 7";
    QTest::newRow("largest product") << 144.0 << " 144";
    QTest::newRow("fraction") << 2.5 << " 2.5";
    QTest::newRow("negative") << -3.0 << "-3";
    // All seven digits must appear; a format with six significant digits would turn this into
    // 1.23457e+06.
    QTest::newRow("large count") << 1234567.0 << " 1234567";
}

void TestNumbers::formatScoreNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numbrook::formatScoreNumber(value), expected);
}

void TestNumbers::reseedingWithTheSameSecondDoesNotRepeatADraw()
{
    MixingRandom random(12345);
    std::set<float> draws;
    for (int i = 0; i < 100; ++i) {
        // The same seed is given before each draw. If it replaced the generator's state instead of
        // adding to it, all 100 draws would be equal and the set would hold one value.
        random.reseed(42);
        draws.insert(random.next());
    }
    QCOMPARE(draws.size(), std::size_t{100});
}

void TestNumbers::mixingRandomIsUniformInUnitInterval()
{
    MixingRandom random(1);
    int buckets[10] = {};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        // The seeds run from 0 to 59 over and over, so the spread is measured with a reseed before
        // each draw, not along one undisturbed sequence.
        random.reseed(i % 60);
        const float r = random.next();
        // Has to come before the count below: a draw of 1.0 would give index 10, one past the last
        // bucket. The largest float below 1 still gives 9.
        QVERIFY(r >= 0.0f && r < 1.0f);
        ++buckets[static_cast<int>(r * 10)];
    }
    // Each bucket should get about 100000 / 10 = 10000 draws and may be off by less than 100000 /
    // 50 = 2000, so counts from 8001 to 11999 pass.
    for (int count : buckets)
        QVERIFY2(std::abs(count - kDraws / 10) < kDraws / 50, "a tenth of the range is over- or under-drawn");
}

// No application object is created, so tests added here cannot use anything that needs one, such
// as an event loop.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
