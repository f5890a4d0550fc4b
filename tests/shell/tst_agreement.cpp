/*
 * Checks two pure text functions with tables of input and expected output: one takes the first
 * field from the agreement file's content, the other gives every line of the terms a CR LF ending.
 * Each _data function fills the table, and the function of the same name without the suffix runs
 * once per row. No window or file is involved; the content is passed in as bytes.
 */
#include "shell/agreement.h"

#include <QTest>

#include <optional>
#include <string>

using namespace numbrook;

// Lets the test table store this type and QFETCH read it back.
Q_DECLARE_METATYPE(std::optional<std::string>)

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
    QTest::addColumn<std::optional<std::string>>("field");

    // No field at all differs from an empty field: an empty file or one of blanks gives none,
    // while a lone line end, a leading comma or empty quotes give "".
    const std::optional<std::string> none;
    QTest::newRow("yes") << QByteArray("yes\r\n") << std::optional<std::string>("yes");
    QTest::newRow("no") << QByteArray("no\r\n") << std::optional<std::string>("no");
    QTest::newRow("No keeps its case") << QByteArray("No\r\n") << std::optional<std::string>("No");
    QTest::newRow("no without line end") << QByteArray("no") << std::optional<std::string>("no");
    QTest::newRow("LF only") << QByteArray("no\nmore") << std::optional<std::string>("no");
    QTest::newRow("comma ends the field") << QByteArray("no,more") << std::optional<std::string>("no");
    QTest::newRow("leading blanks skipped") << QByteArray("   \tno\r\n") << std::optional<std::string>("no");
    QTest::newRow("trailing blanks kept") << QByteArray("no \r\n") << std::optional<std::string>("no ");
    QTest::newRow("quoted") << QByteArray("\"no\"\r\n") << std::optional<std::string>("no");
    // The blanks before the quote are skipped, the comma inside the quotes is kept, and x already
    // belongs to the next field.
    QTest::newRow("quoted with comma") << QByteArray("  \"n,o\",x") << std::optional<std::string>("n,o");
    QTest::newRow("quoted across a line end")
        << QByteArray("\"a\r\nb\"") << std::optional<std::string>("a\r\nb");
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"no") << std::optional<std::string>("no");
    QTest::newRow("empty quotes") << QByteArray("\"\"") << std::optional<std::string>("");
    QTest::newRow("empty first line") << QByteArray("\r\nno") << std::optional<std::string>("");
    QTest::newRow("leading comma") << QByteArray(",no") << std::optional<std::string>("");
    QTest::newRow("empty file") << QByteArray() << none;
    QTest::newRow("blanks only") << QByteArray("  \t ") << none;
}

void TestAgreement::firstFieldOfTheAgreementFile()
{
    QFETCH(QByteArray, content);
    QFETCH(std::optional<std::string>, field);
    // The view is built with an explicit size, so a zero byte would not cut the content short.
    QCOMPARE(ReadFirstField(std::string_view(content.constData(), content.size())), field);
}

void TestAgreement::termsLinesEachEndWithCrLf_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF lines") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    // Four lines: a, two empty ones, and b, which has no line end of its own but gets one.
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n");
    QTest::newRow("a lone line end") << QByteArray("\n") << QByteArray("\r\n");
    QTest::newRow("lone CR belongs to the line") << QByteArray("a\rb\n") << QByteArray("a\rb\r\n");
    // Only the CR directly before the LF belongs to the line end; the earlier one is part of the
    // line.
    QTest::newRow("CR CR LF keeps one CR") << QByteArray("a\r\r\n") << QByteArray("a\r\r\n");
}

void TestAgreement::termsLinesEachEndWithCrLf()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, text);
    const std::string joined = JoinTermsLines(std::string_view(content.constData(), content.size()));
    QCOMPARE(QByteArray::fromStdString(joined), text);
}

// No application object is created, as plain string functions need none.
QTEST_APPLESS_MAIN(TestAgreement)
#include "tst_agreement.moc"
