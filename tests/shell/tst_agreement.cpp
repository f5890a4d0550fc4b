/*
 * Runs tables of raw bytes through the two functions that interpret the agreement file and the
 * terms text. ReadFirstField takes the first comma-separated field, and JoinTermsLines gives each
 * line the same line end. Content goes in as a QByteArray and no file is opened, so a row differs
 * from another only in its bytes. The tests share no state and may run in either order.
 */
#include "shell/agreement.h"

#include <QTest>

#include <optional>

using namespace numbrook;

// Lets the optional travel through QVariant as a column's type; it has to come before the first
// addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestAgreement : public QObject {
    Q_OBJECT

private slots:
    void firstFieldOfTheAgreementFile_data();
    void firstFieldOfTheAgreementFile();
    void termsLinesEachEndWithCrLf_data();
    void termsLinesEachEndWithCrLf();
};

void TestAgreement::firstFieldOfTheAgreementFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::optional<QByteArray>>("field");

    // No field at all, as opposed to a field that is there but empty: a comma or a line end is
    // enough to make an empty field, blanks are not.
    const std::optional<QByteArray> none;
    QTest::newRow("yes") << QByteArray("yes\r\n") << std::optional<QByteArray>("yes");
    QTest::newRow("no") << QByteArray("no\r\n") << std::optional<QByteArray>("no");
    QTest::newRow("No keeps its case") << QByteArray("No\r\n") << std::optional<QByteArray>("No");
    QTest::newRow("no without line end") << QByteArray("no") << std::optional<QByteArray>("no");
    QTest::newRow("LF only") << QByteArray("no\nmore") << std::optional<QByteArray>("no");
    QTest::newRow("comma ends the field") << QByteArray("no,more") << std::optional<QByteArray>("no");
    QTest::newRow("leading blanks skipped") << QByteArray("   \tno\r\n") << std::optional<QByteArray>("no");
    // Blanks are skipped only in front, so this field is "no " and does not equal "no".
    QTest::newRow("trailing blanks kept") << QByteArray("no \r\n") << std::optional<QByteArray>("no ");
    QTest::newRow("quoted") << QByteArray("\"no\"\r\n") << std::optional<QByteArray>("no");
    // Within quotes a comma is content. The closing quote ends the field, and the x after it is
    // not read.
    QTest::newRow("quoted with comma") << QByteArray("  \"n,o\",x") << std::optional<QByteArray>("n,o");
    QTest::newRow("quoted across a line end")
        << QByteArray("\"a\r\nb\"") << std::optional<QByteArray>("a\r\nb");
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"no") << std::optional<QByteArray>("no");
    QTest::newRow("empty quotes") << QByteArray("\"\"") << std::optional<QByteArray>("");
    // The first line end closes the field, so the "no" on the second line is not looked at.
    QTest::newRow("empty first line") << QByteArray("\r\nno") << std::optional<QByteArray>("");
    QTest::newRow("leading comma") << QByteArray(",no") << std::optional<QByteArray>("");
    QTest::newRow("empty file") << QByteArray() << none;
    QTest::newRow("blanks only") << QByteArray("  \t ") << none;
}

void TestAgreement::firstFieldOfTheAgreementFile()
{
    QFETCH(QByteArray, content);
    QFETCH(std::optional<QByteArray>, field);
    QCOMPARE(ReadFirstField(content), field);
}

void TestAgreement::termsLinesEachEndWithCrLf_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF lines") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n");
    QTest::newRow("a lone line end") << QByteArray("\n") << QByteArray("\r\n");
    QTest::newRow("lone CR belongs to the line") << QByteArray("a\rb\n") << QByteArray("a\rb\r\n");
    // Just one CR is taken off with the LF: the line is "a\r", and adding CR LF gives back the
    // same bytes.
    QTest::newRow("CR CR LF keeps one CR") << QByteArray("a\r\r\n") << QByteArray("a\r\r\n");
}

void TestAgreement::termsLinesEachEndWithCrLf()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, text);
    QCOMPARE(JoinTermsLines(content), text);
}

QTEST_APPLESS_MAIN(TestAgreement)
#include "tst_agreement.moc"
