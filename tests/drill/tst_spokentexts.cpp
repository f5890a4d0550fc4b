// What a screen reader is told in the drill, built from the numbers alone,
// in every language the program ships, each count in every plural form the
// language has.
#include "languagescope.h"
#include "openeddrill.h"

#include "drill/spokentexts.h"

#include <QtTest>

using namespace numbrook;

// Both tests are driven by tables whose "spoken" column holds the complete expected sentence.
// score hands the numbers straight to spokenScore, while checkResult plays real checks through the
// drill's rules and lets the sentence follow from the state they leave.
class TestSpokenTexts : public QObject {
    Q_OBJECT
private slots:
    void score_data();
    void score();
    void checkResult_data();
    void checkResult();
};

void TestSpokenTexts::score_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("spoken");
    // Languages are noted in the order in which they first appear and compared as a list at the
    // end, so the groups of rows must keep the order of everyLanguage(), not just cover it.
    QStringList covered;
    const auto row = [&covered](const char* code, int right, int wrong, int total, int percent,
                                const char* spoken) {
        const QString language = QString::fromLatin1(code);
        if (!covered.contains(language))
            covered << language;
        // The name is built from the inputs, so a failing row tells its language and counts by
        // itself.
        const QString name =
            QStringLiteral("%1: %2, %3, %4, %5").arg(language).arg(right).arg(wrong).arg(total).arg(percent);
        QTest::newRow(qPrintable(name))
            << language << right << wrong << total << percent << QString::fromUtf8(spoken);
    };
    // Counts chosen to reach each plural form: Arabic has six (0, 1, 2, 3 to
    // 10, 11 to 99, 100 to 102), Polish three (1; 2 to 4 but not 12 to 14;
    // the rest), French counts 0 as one, Turkish and Chinese have one.
    row("en", 1, 0, 1, 100, "Score: 1 right, 0 wrong, 1 total, 100 percent.");
    // 2 of 3 is 66.67 percent, given here as 66. The percentage is an input of spokenScore, so
    // these rows test the wording and not the division.
    row("en", 2, 1, 3, 66, "Score: 2 right, 1 wrong, 3 total, 66 percent.");
    // The forms for none and for one are written in words without a figure, so neither count
    // appears as a number.
    row("ar", 0, 1, 1, 0, "النتيجة: لا إجابة صحيحة، إجابة خاطئة واحدة، عدد الأسئلة 1، النسبة 0 بالمئة.");
    // Two has a form of its own, again without a figure, and 3 takes the form for 3 to 10.
    row("ar", 2, 3, 5, 40, "النتيجة: إجابتان صحيحتان، 3 إجابات خاطئة، عدد الأسئلة 5، النسبة 40 بالمئة.");
    // 11 and 100 fall under different plural rules even though the Arabic wording after the number
    // is alike.
    row("ar", 11, 100, 111, 9, "النتيجة: 11 إجابة صحيحة، 100 إجابة خاطئة، عدد الأسئلة 111، النسبة 9 بالمئة.");
    row("ar", 102, 7, 109, 93,
        "النتيجة: 102 إجابة صحيحة، 7 إجابات خاطئة، عدد الأسئلة 109، النسبة 93 بالمئة.");
    row("de", 1, 2, 3, 33, "Punkte: 1 richtig, 2 falsch, 3 insgesamt, 33 Prozent.");
    row("de", 2, 1, 3, 66, "Punkte: 2 richtig, 1 falsch, 3 insgesamt, 66 Prozent.");
    row("es", 1, 2, 3, 33, "Puntos: 1 acierto, 2 fallos, 3 en total, 33 por ciento.");
    row("es", 2, 1, 3, 66, "Puntos: 2 aciertos, 1 fallo, 3 en total, 66 por ciento.");
    // With 0 the adjective stays singular, "juste"; the next row has "justes" for 2.
    row("fr", 0, 1, 1, 0, "Score : 0 juste, 1 faux, 1 en tout, 0 pour cent.");
    row("fr", 2, 2, 4, 50, "Score : 2 justes, 2 faux, 4 en tout, 50 pour cent.");
    row("it", 1, 2, 3, 33, "Punti: 1 giusta, 2 sbagliate, 3 in tutto, 33 per cento.");
    row("it", 2, 1, 3, 66, "Punti: 2 giuste, 1 sbagliata, 3 in tutto, 66 per cento.");
    row("nl", 1, 2, 3, 33, "Score: 1 goed, 2 fout, 3 in totaal, 33 procent.");
    row("nl", 2, 1, 3, 66, "Score: 2 goed, 1 fout, 3 in totaal, 66 procent.");
    row("pl", 1, 2, 3, 33, "Wynik: 1 dobra odpowiedź, 2 złe odpowiedzi, razem 3, 33 procent.");
    // 22 takes the same form as 2, while 5 takes the form for the rest.
    row("pl", 5, 22, 27, 18, "Wynik: 5 dobrych odpowiedzi, 22 złe odpowiedzi, razem 27, 18 procent.");
    // 12 ends in 2 but belongs to the exception from 12 to 14, so it is worded like 5. 0 takes
    // that form too.
    row("pl", 12, 0, 12, 100, "Wynik: 12 dobrych odpowiedzi, 0 złych odpowiedzi, razem 12, 100 procent.");
    // The nouns stand before the figures here, so the wording is the same for any count.
    row("pt_BR", 1, 2, 3, 33, "Placar: acertos: 1, erros: 2, total: 3, 33 por cento.");
    row("pt_BR", 0, 2, 2, 0, "Placar: acertos: 0, erros: 2, total: 2, 0 por cento.");
    row("tr", 1, 2, 3, 33, "Puan: 1 doğru, 2 yanlış, toplam 3, yüzde 33.");
    row("zh_CN", 1, 2, 3, 33, "得分：答对 1 题，答错 2 题，共 3 题，正确率百分之 33。");
    // A language shipped later needs its rows here.
    QCOMPARE(covered, LanguageScope::everyLanguage());
}

void TestSpokenTexts::score()
{
    QFETCH(QString, language);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, total);
    QFETCH(int, percent);
    // The scope is a named variable so that it lasts until the sentence has been built; a
    // temporary would be gone by the next statement.
    const LanguageScope scope(language);
    // English is expected to have nothing installed, and each other language something. A missing
    // translation is thus reported here and not only as a wrong sentence.
    QCOMPARE(scope.installed().isEmpty(), language == u"en");
    QTEST(spokenScore(right, wrong, total, percent), "spoken");
}

// A check of 6 times 7, in practice or in a test after some right answers:
// the result, and in a test the score and the end of the round.
void TestSpokenTexts::checkResult_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("test");
    QTest::addColumn<int>("rightBefore");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("practice, right") << "en" << false << 0 << true << "Right: 6 times 7 is 42.";
    // Three right answers come before this one, yet practice speaks no score.
    QTest::newRow("practice, wrong") << "en" << false << 3 << false << "Wrong: 6 times 7 is 42.";
    // The check being spoken is already counted: with none before it, the score is 1 wrong of 1.
    QTest::newRow("test, wrong") << "en" << true << 0 << false
                                 << "Wrong: 6 times 7 is 42. Score: 0 right, 1 wrong, 1 total, 0 percent.";
    // 11 right answers and this one make 12, which ends the round.
    QTest::newRow("the end of a round")
        << "en" << true << 11 << true
        << "Right: 6 times 7 is 42. Score: 12 right, 0 wrong, 12 total, 100 percent. The round is over.";
    // A wrong twelfth answer ends the round as well. 11 of 12 is 91.67 percent, spoken as 91.
    QTest::newRow("German, the end of a round") << "de" << true << 11 << false
                                                << "Falsch: 6 mal 7 ist 42. Punkte: 11 richtig, 1 falsch, 12 "
                                                   "insgesamt, 91 Prozent. Die Runde ist vorbei.";
    // Two right answers and this one make 3, which takes the form for 3 to 10, and 0 wrong takes
    // the form for none.
    QTest::newRow("Arabic, test") << "ar" << true << 2 << true
                                  << QString::fromUtf8("صح: 6 ضرب 7 يساوي 42. النتيجة: 3 إجابات صحيحة، لا "
                                                       "إجابة خاطئة، عدد الأسئلة 3، النسبة 100 بالمئة.");
}

void TestSpokenTexts::checkResult()
{
    QFETCH(QString, language);
    QFETCH(bool, test);
    QFETCH(int, rightBefore);
    QFETCH(bool, right);
    const LanguageScope scope(language);
    OpenedDrill drill(test);
    // Each pass answers 0 times 0 with 0, a right answer. Going through the rules builds up the
    // score as play would, instead of setting counts by hand.
    for (int i = 0; i < rightBefore; ++i)
        drill.rules.check(0, 0, 0);
    // The answer comes first, then the two factors; 41 is one short of 6 times 7.
    const DrillRules::Check result = drill.rules.check(right ? 42 : 41, 6, 7);
    // The state is passed after the check has changed it, so score and end of round include this
    // answer.
    QTEST(spokenCheckResult(result, 6, 7, drill.state), "spoken");
}

QTEST_MAIN(TestSpokenTexts)
#include "tst_spokentexts.moc"
