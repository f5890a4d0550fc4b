#include "buildinfo.h"
#include "captions.h"
#include "childwindow.h"
#include "fonts.h"
#include "frmabout.h"
#include "frmagree.h"
#include "frmmultiply.h"
#include "languagescope.h"
#include "mdiform.h"
#include "mirroring.h"
#include "programfixture.h"
#include "translations.h"
#include "windownames.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace numbrook;

namespace {

const QString kPseudoDir = QStringLiteral(NUMBROOK_PSEUDO_DIR);

struct SourceText {
    QString context;
    QString text;
};

// Every text the sources give the translation system today, as lupdate found
// them at build time.
QList<SourceText> sourceTexts()
{
    QFile file(kPseudoDir + QStringLiteral("/numbrook_source.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SourceText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            texts.append({context, xml.readElementText()});
    }
    return texts;
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

int accessKeys(const QString& text)
{
    return int(text.count(QRegularExpression(QStringLiteral("&[^&\\s]"))));
}

// Texts that are data, not language: the program's and the maker's names,
// addresses and numbers, the times sign and the rule under the problem.
QStringList dataTexts(const QString& programDir)
{
    return {QDir::toNativeSeparators(programDir), programDir,
            QStringLiteral("http://%1%2").arg(QString::fromUtf8(kMakerHost), QString::fromUtf8(kMakerProgramsPath)),
            QStringLiteral("http://") + QString::fromUtf8(kMakerHost),
            QString::fromUtf8(kMakerAboutNotice),
            QString::fromUtf8(kMakerStreet), QString::fromUtf8(kMakerCity), QString::fromUtf8(kMakerTelephone),
            QStringLiteral("Corvanel Associates Software"), QStringLiteral("CORVANEL ASSOCIATES"),
            QStringLiteral("Corvanel Associates"), QString::fromLatin1(kProgramName), QStringLiteral("X")};
}

// A shown text that is English: what is left of it once the pseudo-translated
// parts (in brackets) and the data texts are taken out still holds a letter.
bool isUntranslated(QString text, const QStringList& data)
{
    const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    while (text.contains(bracketed))
        text.remove(bracketed);
    for (const QString& name : data)
        text.remove(name);
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// Every text a user sees or a screen reader says in a window.
QStringList shownTexts(const QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<const QWidget*> widgets{window};
    for (const QWidget* widget : window->findChildren<QWidget*>())
        widgets << widget;
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        texts << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            texts << frame->title();
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Every text reaches the user through the translation system, every shipped
// translation is complete, the desktop's language picks the translation, and
// a right-to-left language mirrors the windows.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyShownTextIsTranslatedAndFits();
    void everyMessageIsTranslated();
    void shippedTranslationsAreComplete_data();
    void shippedTranslationsAreComplete();
    void desktopLanguageChoosesTheTranslation_data();
    void desktopLanguageChoosesTheTranslation();
    void arabicMirrorsEveryWindow();
    void onlyThePointIsADecimalPoint_data();
    void onlyThePointIsADecimalPoint();
    void rightToLeftMessagesShowPathsWhole_data();
    void rightToLeftMessagesShowPathsWhole();

private:
    void checkWindow(const QWidget* window, const ProgramFixture& fixture);
};

void TestTranslations::initTestCase()
{
    installFontSubstitutes();
    QVERIFY2(!sourceTexts().isEmpty(), "the pseudo-translation was not built");
}

void TestTranslations::checkWindow(const QWidget* window, const ProgramFixture& fixture)
{
    QVERIFY(window);
    const QStringList data = dataTexts(fixture.dir());
    for (const QString& text : shownTexts(window))
        QVERIFY2(!isUntranslated(text, data), qPrintable(window->objectName() + QStringLiteral(": \"") + text + u'"'));
    QStringList clipped = clippedCaptions(window);
    // Three captions of the designs are boxed in by the control beside them
    // (the factors' names by the factor and the times sign, the general help's
    // third line by its link): they cannot take 40 % more, so each language's
    // own texts are checked for them instead (tst_captions).
    clipped.removeIf([](const QString& problem) {
        static const QRegularExpression boxedIn(
            QStringLiteral("^(Label3 .* under Label1|Label4 .* under Label6|Label3 .* under lblLink)$"));
        return boxedIn.match(problem).hasMatch();
    });
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// In the pseudo-translation every window shows no English text (an English
// text never went through the translation system) and no clipped caption.
void TestTranslations::everyShownTextIsTranslatedAndFits()
{
    const LanguageScope scope = LanguageScope::fromFile(kPseudoDir + QStringLiteral("/numbrook_en_XA.qm"));
    QVERIFY(!scope.installed().isEmpty());

    {
        ProgramFixture terms("no\r\n");
        terms.start();
        checkWindow(terms.program->agreeWindow(), terms);
    }

    ProgramFixture fixture;
    fixture.start();
    const QStringList data = dataTexts(fixture.dir());
    for (const QString& item : fixture.menuBarTexts())
        QVERIFY2(!isUntranslated(item, data), qPrintable(item));
    checkWindow(fixture.windows().window(QString::fromLatin1(windows::kWelcome)), fixture);

    // A right and a wrong answer show every caption of the drill.
    const frmMultiply* drill = fixture.playTestRound({true, false});
    QVERIFY(drill);
    for (const QString& item : fixture.menuBarTexts())
        QVERIFY2(!isUntranslated(item, data), qPrintable(item));
    QVERIFY2(!isUntranslated(fixture.mainWindow()->windowTitle(), data), qPrintable(fixture.mainWindow()->windowTitle()));
    checkWindow(drill, fixture);

    for (const char* name : {windows::kMultiplicationHelp, windows::kGeneralHelp, windows::kAbout}) {
        fixture.windows().load(QString::fromLatin1(name));
        checkWindow(fixture.windows().window(QString::fromLatin1(name)), fixture);
    }
}

// The messages of failures and of the About box reach the user translated.
void TestTranslations::everyMessageIsTranslated()
{
    const LanguageScope scope = LanguageScope::fromFile(kPseudoDir + QStringLiteral("/numbrook_en_XA.qm"));
    QStringList messages;
    QString dir;
    {
        ProgramFixture noTerms("no\r\n");
        noTerms.removeFile(QStringLiteral("license.txt"));
        dir = noTerms.dir();
        noTerms.start();
        for (const auto& message : noTerms.platform.messages)
            messages << QString::fromStdString(message.text).remove(QDir::toNativeSeparators(noTerms.dir()));
    }
    {
        ProgramFixture fixture;
        fixture.start();
        fixture.windows().load(QString::fromLatin1(windows::kAbout));
        auto* about = fixture.windows().window<frmAbout>(QString::fromLatin1(windows::kAbout));
        QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
        fixture.windows().load(QString::fromLatin1(windows::kMultiply));
        auto* drill = fixture.windows().window<frmMultiply>(QString::fromLatin1(windows::kMultiply));
        fixture.removeFile(QStringLiteral("bsmile.bmp"));
        QTest::mouseClick(drill->cmdNext, Qt::LeftButton);
        drill->txtDiff->setText(QStringLiteral("-1"));
        QTest::mouseClick(drill->cmdCheck, Qt::LeftButton);
        for (const auto& message : fixture.platform.messages)
            messages << QString::fromStdString(message.text).remove(QDir::toNativeSeparators(fixture.dir()));
    }
    QCOMPARE(messages.size(), 3);
    for (const QString& message : messages)
        QVERIFY2(!isUntranslated(message, dataTexts(dir)), qPrintable(message));
}

void TestTranslations::shippedTranslationsAreComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each shipped language translates every text of the program, keeps its
// placeholders and its access key, and says which way it is written.
void TestTranslations::shippedTranslationsAreComplete()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/numbrook_") + language));
    for (const SourceText& source : sourceTexts()) {
        const QString where = language + u' ' + source.context + QStringLiteral(": \"") + source.text + u'"';
        const QString translated = translator.translate(source.context.toUtf8(), source.text.toUtf8());
        QVERIFY2(!translated.isEmpty(), qPrintable(where + QStringLiteral(" is not translated")));
        QVERIFY2(placeholders(translated) == placeholders(source.text),
                 qPrintable(where + QStringLiteral(" -> \"") + translated + QStringLiteral("\" changes its placeholders")));
        QVERIFY2(accessKeys(translated) == accessKeys(source.text),
                 qPrintable(where + QStringLiteral(" -> \"") + translated + QStringLiteral("\" changes its access keys")));
    }
    const QString direction = translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    QCOMPARE(direction, language == QStringLiteral("ar") ? QStringLiteral("RTL") : QStringLiteral("LTR"));
}

void TestTranslations::desktopLanguageChoosesTheTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("startText");
    QTest::newRow("German") << QStringList{"de-DE"} << "de" << "Start";
    QTest::newRow("Austrian German falls back to German") << QStringList{"de-AT", "de"} << "de" << "Start";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR" << "Começar";
    QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN" << "开始";
    QTest::newRow("Arabic") << QStringList{"ar-EG"} << "ar" << "ابدأ";
    QTest::newRow("English first wins") << QStringList{"en-GB", "fr-FR"} << "" << "Start";
    QTest::newRow("a language not shipped, then Italian") << QStringList{"ja-JP", "it-IT"} << "it" << "Inizia";
    QTest::newRow("no language shipped") << QStringList{"ja-JP", "ko-KR"} << "" << "Start";
    QTest::newRow("the C locale") << QStringList{"C"} << "" << "Start";
}

void TestTranslations::desktopLanguageChoosesTheTranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, installed);
    QFETCH(QString, startText);
    const LanguageScope english(QStringLiteral("en")); // takes the translation away again
    QCOMPARE(installTranslations(uiLanguages), installed);
    ProgramFixture fixture;
    fixture.start();
    QCOMPARE(fixture.menuBarTexts().value(1), startText);
    QCOMPARE(QGuiApplication::isRightToLeft(), installed == QStringLiteral("ar"));
}

// Under Arabic each control stands where the mirror image of its design puts
// it, inside frames too, and stays there when the window changes size; the
// strip of faces fills from the right and the number boxes stay left to right.
void TestTranslations::arabicMirrorsEveryWindow()
{
    const LanguageScope arabic(QStringLiteral("ar"));
    QVERIFY(QGuiApplication::isRightToLeft());
    ProgramFixture fixture;
    fixture.start();
    fixture.chooseMenu(QStringLiteral("mnuStart"));
    auto* drill = fixture.windows().window<frmMultiply>(QString::fromLatin1(windows::kMultiply));
    QVERIFY(drill);
    const auto checkMirrored = [](const QWidget* control, int designLeft) {
        const int expected = control->parentWidget()->width() - designLeft - control->width();
        QVERIFY2(control->x() == expected, qPrintable(QStringLiteral("%1 at %2, mirrored design at %3")
                                                          .arg(control->objectName()).arg(control->x()).arg(expected)));
    };
    for (const int width : {drill->width(), drill->width() + 200}) {
        drill->resize(width, drill->height());
        checkMirrored(drill->Frame1, twipsToPixels(6840));
        checkMirrored(drill->Option[13], twipsToPixels(240)); // inside Frame1
        checkMirrored(drill->cmdCheck, twipsToPixels(8400));
        checkMirrored(drill->Picture1[1], twipsToPixels(240));
        QVERIFY(drill->Picture1[1]->x() > drill->Picture1[2]->x());
    }
    QCOMPARE(drill->txtDiff->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(drill->txtAnswer->layoutDirection(), Qt::LeftToRight);
    // A caption designed against its left edge stands against its right edge.
    QVERIFY(drill->Label3->alignment() & Qt::AlignRight);

    fixture.windows().load(QString::fromLatin1(windows::kAbout));
    auto* about = fixture.windows().window<frmAbout>(QString::fromLatin1(windows::kAbout));
    checkMirrored(about->cmdOK, twipsToPixels(4245));
    // The About box opens in its normal size inside the workspace, not past its right edge.
    const QWidget* frame = about->parentWidget();
    const QRect workspace = frame->parentWidget()->rect();
    QVERIFY2(workspace.contains(frame->geometry()), qPrintable(QStringLiteral("About box at %1,%2 %3x%4")
                                                                    .arg(frame->x()).arg(frame->y())
                                                                    .arg(frame->width()).arg(frame->height())));
}

void TestTranslations::onlyThePointIsADecimalPoint_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    for (const QString& language : LanguageScope::everyLanguage()) {
        // On the 0 table the product is 0: "0,5" reads as 0 and "0.5" as a half.
        QTest::addRow("%s: comma", qPrintable(language)) << language << "0,5" << true;
        QTest::addRow("%s: Arabic decimal separator", qPrintable(language)) << language << "\u0660\u066b\u0665" << true;
        QTest::addRow("%s: point", qPrintable(language)) << language << "0.5" << false;
        QTest::addRow("%s: Arabic-Indic digits and a point", qPrintable(language)) << language << "\u0660.\u0665" << false;
    }
}

// The reading of a typed answer is the same in every language.
void TestTranslations::onlyThePointIsADecimalPoint()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    const LanguageScope scope(language);
    QLocale::setDefault(QLocale(language));
    ProgramFixture fixture;
    fixture.start();
    fixture.chooseMenu(QStringLiteral("mnuStart"));
    auto* drill = fixture.windows().window<frmMultiply>(QString::fromLatin1(windows::kMultiply));
    drill->Option[13]->setChecked(true); // the 0 table
    QTest::mouseClick(drill->cmdNext, Qt::LeftButton);
    drill->txtDiff->setText(typed);
    QTest::mouseClick(drill->cmdCheck, Qt::LeftButton);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(fixture.platform.beeps, right ? 0 : 1);
}

void TestTranslations::rightToLeftMessagesShowPathsWhole_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the terms text missing") << "license.txt";
    QTest::newRow("a face picture missing") << "bsmile.bmp";
}

// Under Arabic a message that names a file shows the file's path whole, left
// to right, as one run inside the right-to-left sentence.
void TestTranslations::rightToLeftMessagesShowPathsWhole()
{
    QFETCH(QString, file);
    const LanguageScope arabic(QStringLiteral("ar"));
    ProgramFixture fixture(file == u"license.txt" ? "no\r\n" : "yes\r\n");
    fixture.removeFile(file);
    fixture.start();
    if (file != u"license.txt") {
        auto* drill = fixture.playTestRound({});
        QVERIFY(drill);
        QTest::mouseClick(drill->cmdNext, Qt::LeftButton);
        QTest::mouseClick(drill->cmdCheck, Qt::LeftButton);
    }
    QCOMPARE(fixture.platform.messages.size(), std::size_t{1});
    const QString message = QString::fromStdString(fixture.platform.messages[0].text);
    const QString path = fixture.path(file);
    const qsizetype at = message.indexOf(QDir::toNativeSeparators(path)) >= 0
        ? message.indexOf(QDir::toNativeSeparators(path)) : message.indexOf(path);
    QVERIFY2(at > 0, qPrintable(message));

    // As a right-to-left window lays the message out: the path is one run of
    // glyphs, drawn left to right.
    QTextLayout layout(message, QGuiApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(1 << 20);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(int(at), int(path.size()));
    QVERIFY2(runs.size() == 1 && !runs[0].isRightToLeft(),
             qPrintable(QStringLiteral("%1 runs, the first right to left: %2; in \"%3\"")
                            .arg(runs.size()).arg(!runs.isEmpty() && runs[0].isRightToLeft()).arg(message)));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
