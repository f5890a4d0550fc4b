#include "captions.h"
#include "languagescope.h"
#include "programfixture.h"

#include "shell/frmagree.h"

#include "drill/frmmultiply.h"

#include "app/childwindow.h"

#include "widgets/fonts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace numbrook;

// No caption of any window is cut off or hidden under another control: each
// label's, button's, option's and frame's text can be read whole in the fonts
// the program really uses, in English and in every shipped language.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void childWindowCaptionsFit_data();
    void childWindowCaptionsFit();
    void drillCaptionsFitOnceTheScoreIsShown_data();
    void drillCaptionsFitOnceTheScoreIsShown();
    void termsWindowCaptionsFit_data();
    void termsWindowCaptionsFit();

private:
    static void everyLanguage();
};

void TestCaptions::initTestCase()
{
    installFontSubstitutes(); // as the program does at start-up
}

void TestCaptions::everyLanguage()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : LanguageScope::everyLanguage())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCaptions::childWindowCaptionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : LanguageScope::everyLanguage()) {
        for (const char* name : {"frmWelcome", "frmMultiply", "frmhelp", "frmHelp4", "frmAbout"})
            QTest::addRow("%s %s", qPrintable(language), name) << language << QString::fromLatin1(name);
    }
}

void TestCaptions::childWindowCaptionsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const LanguageScope scope(language);
    ProgramFixture fixture;
    fixture.start();
    const ChildWindow* child = fixture.loadWindow(window);
    QVERIFY(child);
    const QStringList clipped = clippedCaptions(child);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestCaptions::drillCaptionsFitOnceTheScoreIsShown_data()
{
    everyLanguage();
}

void TestCaptions::drillCaptionsFitOnceTheScoreIsShown()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);
    ProgramFixture fixture;
    fixture.start();
    // A right and a wrong answer fill every caption the drill writes:
    // factors, answer, score counts and percentage.
    const frmMultiply* drill = fixture.playTestRound({true, false});
    QVERIFY(drill);
    QCOMPARE(fixture.platform.beeps, 1);
    const QStringList clipped = clippedCaptions(drill);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestCaptions::termsWindowCaptionsFit_data()
{
    everyLanguage();
}

void TestCaptions::termsWindowCaptionsFit()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);
    ProgramFixture fixture("no\r\n");
    fixture.start();
    const frmAgree* terms = fixture.program->agreeWindow();
    QVERIFY(terms);
    const QStringList clipped = clippedCaptions(terms);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
