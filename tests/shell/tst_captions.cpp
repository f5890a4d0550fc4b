#include "captions.h"
#include "languagescope.h"
#include "programfixture.h"

#include "shell/termswindow.h"

#include "drill/drillwindow.h"

#include "app/childwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace numbrook;

// No caption of any window is cut off or hidden under another control: each
// label's, button's, option's and frame's text can be read whole in the fonts
// the program really uses, in English and in every shipped language. Every
// test runs once in each language.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanup();
    void childWindowCaptionsFit_data();
    void childWindowCaptionsFit();
    void drillCaptionsFitOnceTheScoreIsShown();
    void termsWindowCaptionsFit();

private:
    std::optional<LanguageScope> m_language;
};

namespace {

// Fails naming every caption of window that cannot be read whole.
void checkCaptionsFit(const QWidget* window)
{
    QVERIFY(window);
    const QStringList clipped = clippedCaptions(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

} // namespace

void TestCaptions::initTestCase_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : LanguageScope::everyLanguage())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCaptions::init()
{
    QFETCH_GLOBAL(QString, language);
    m_language.emplace(language);
}

void TestCaptions::cleanup()
{
    m_language.reset();
}

void TestCaptions::childWindowCaptionsFit_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"frmWelcome", "frmMultiply", "frmhelp", "frmHelp4", "frmAbout"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCaptions::childWindowCaptionsFit()
{
    QFETCH(QString, window);
    ProgramFixture fixture;
    fixture.start();
    checkCaptionsFit(fixture.loadWindow(window));
}

void TestCaptions::drillCaptionsFitOnceTheScoreIsShown()
{
    ProgramFixture fixture;
    fixture.start();
    // A right and a wrong answer fill every caption the drill writes:
    // factors, answer, score counts and percentage.
    const DrillWindow* drill = fixture.playTestRound({true, false});
    QVERIFY(drill);
    QCOMPARE(fixture.platform.beeps, 1);
    checkCaptionsFit(drill);
}

void TestCaptions::termsWindowCaptionsFit()
{
    ProgramFixture fixture("no\r\n");
    fixture.start();
    checkCaptionsFit(fixture.program->agreeWindow());
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
