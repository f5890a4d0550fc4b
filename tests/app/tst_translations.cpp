#include "captions.h"
#include "controls.h"
#include "drawnfonts.h"
#include "drilldriver.h"
#include "languagescope.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/termswindow.h"
#include "shell/welcomescreen.h"

#include "info/aboutbox.h"

#include "drill/drillwindow.h"

#include "app/childwindow.h"
#include "app/translations.h"

#include "widgets/design.h"

#include "platform/identity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <memory>

using namespace numbrook;

namespace {

const QString kPseudoDir = QStringLiteral(NUMBROOK_PSEUDO_DIR);

struct SourceText {
    QString context;
    QString text;
    QString disambiguation;
    bool holdsACount = false; // translated in plural forms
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
        else if (xml.name() == u"message")
            texts.append(
                {context, QString(), QString(), xml.attributes().value(QStringLiteral("numerus")) == u"yes"});
        else if (xml.name() == u"source")
            texts.last().text = xml.readElementText();
        else if (xml.name() == u"comment")
            texts.last().disambiguation = xml.readElementText();
    }
    return texts;
}

// The counts a text that holds a count is tried with: enough to reach every
// plural form of every language (their rules look at 0, 1, 2 and the last
// two digits).
constexpr int kLargestCountTried = 111;

// A source text's translation: one text, or for a text that holds a count
// the text said for each count tried, from 0 up.
QStringList translationsOf(const QTranslator& translator, const SourceText& source)
{
    const QByteArray context = source.context.toUtf8();
    const QByteArray text = source.text.toUtf8();
    const QByteArray disambiguation = source.disambiguation.toUtf8();
    const char* comment = source.disambiguation.isNull() ? nullptr : disambiguation.constData();
    if (!source.holdsACount)
        return {translator.translate(context, text, comment)};
    QStringList said;
    for (int count = 0; count <= kLargestCountTried; ++count)
        said << translator.translate(context, text, comment, count);
    return said;
}

// Quotation marks of the languages shipped, opening and closing.
const QString kQuotationMarks =
    QStringLiteral("\"'\u00ab\u00bb\u201e\u201c\u201d\u2018\u2019\u201a\u2039\u203a\u300c\u300d");

bool isNoBreakSpace(QChar c)
{
    return c == QChar(0x00a0) || c == QChar(0x202f);
}

// The quotation marks around text[from, from + length), no-break spaces inside
// them allowed (French); empty when it is not quoted.
QString quotesAround(const QString& text, qsizetype from, qsizetype length)
{
    qsizetype before = from - 1;
    qsizetype after = from + length;
    while (before >= 0 && isNoBreakSpace(text[before]))
        --before;
    while (after < text.size() && isNoBreakSpace(text[after]))
        ++after;
    if (before < 0 || after >= text.size() || !kQuotationMarks.contains(text[before]) ||
        !kQuotationMarks.contains(text[after]))
        return {};
    return QString(text[before]) + text[after];
}

// A test's rows: one for each shipped language.
void languageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The texts of Qt's own that the program's windows can show, as Qt says them
// in the languages installed: the context menus of a line edit (with the
// menu of control characters a right-to-left language adds), of a text box
// and of a scroll bar, a child window's system menu, a message box's button,
// and the names of keys.
QStringList qtTextsShown()
{
    QStringList texts;
    const auto addMenu = [&texts](const QMenu* menu) {
        for (const QAction* action : menu->actions()) {
            texts << action->text();
            if (action->menu())
                for (const QAction* item : action->menu()->actions())
                    texts << item->text();
        }
    };
    QLineEdit line;
    std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    addMenu(lineMenu.get());
    QPlainTextEdit box;
    std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
    addMenu(boxMenu.get());
    // A scroll bar builds its menu as it opens it, and waits in it.
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar bar(orientation);
        bar.resize(200, 200);
        bar.show();
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                addMenu(menu);
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&bar, &event);
    }
    QMdiArea area;
    addMenu(area.addSubWindow(new QWidget)->systemMenu());
    const QMessageBox message(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    texts << message.button(QMessageBox::Ok)->text();
    for (const auto key :
         {QKeySequence::Undo, QKeySequence::Paste, QKeySequence::Delete, QKeySequence::SelectAll})
        texts << QKeySequence(key).toString(QKeySequence::NativeText);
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
    return {QDir::toNativeSeparators(programDir),
            programDir,
            QStringLiteral("http://%1%2")
                .arg(QString::fromUtf8(kMakerHost), QString::fromUtf8(kMakerProgramsPath)),
            QStringLiteral("http://") + QString::fromUtf8(kMakerHost),
            QString::fromUtf8(kMakerAboutNotice),
            QString::fromUtf8(kMakerStreet),
            QString::fromUtf8(kMakerCity),
            QString::fromUtf8(kMakerTelephone),
            QStringLiteral("Corvanel Associates Software"),
            QStringLiteral("CORVANEL ASSOCIATES"),
            QStringLiteral("Corvanel Associates"),
            QString::fromLatin1(kProgramName),
            QStringLiteral("X")};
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
    void qtTextsAreTranslatedAsQtTranslatesThem_data();
    void qtTextsAreTranslatedAsQtTranslatesThem();
    void languageScopeTakesAwayOnlyItsOwn();
    void desktopLanguageChoosesTheTranslation_data();
    void desktopLanguageChoosesTheTranslation();
    void arabicMirrorsEveryWindow();
    void aboutBoxRuleSpansItsDesign_data();
    void aboutBoxRuleSpansItsDesign();
    void onlyThePointIsADecimalPoint_data();
    void onlyThePointIsADecimalPoint();
    void namedControlsAreQuotedAsCaptioned_data();
    void namedControlsAreQuotedAsCaptioned();
    void punctuationIsSpacedAlike_data();
    void punctuationIsSpacedAlike();
    void windowsOfAKindAreNamedAlike_data();
    void windowsOfAKindAreNamedAlike();
    void rightToLeftMessagesShowPathsWhole_data();
    void rightToLeftMessagesShowPathsWhole();

private:
    void checkWindow(const QWidget* window, const ProgramFixture& fixture);
};

void TestTranslations::initTestCase()
{
    QVERIFY2(!sourceTexts().isEmpty(), "the pseudo-translation was not built");
}

void TestTranslations::checkWindow(const QWidget* window, const ProgramFixture& fixture)
{
    QVERIFY(window);
    const QStringList data = dataTexts(fixture.dir());
    for (const QString& text : shownTexts(window))
        QVERIFY2(!isUntranslated(text, data),
                 qPrintable(window->objectName() + QStringLiteral(": \"") + text + u'"'));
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
    checkWindow(fixture.windows().window<WelcomeScreen>(), fixture);

    // A right and a wrong answer show every caption of the drill.
    const DrillWindow* drill = fixture.playTestRound({true, false});
    QVERIFY(drill);
    for (const QString& item : fixture.menuBarTexts())
        QVERIFY2(!isUntranslated(item, data), qPrintable(item));
    QVERIFY2(!isUntranslated(fixture.mainWindow()->windowTitle(), data),
             qPrintable(fixture.mainWindow()->windowTitle()));
    checkWindow(drill, fixture);

    for (const char* name : {"frmHelp4", "frmhelp", "frmAbout"})
        checkWindow(fixture.loadWindow(QString::fromLatin1(name)), fixture);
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
            messages << QString(message.text).remove(QDir::toNativeSeparators(noTerms.dir()));
    }
    {
        ProgramFixture fixture;
        fixture.start();
        fixture.windows().load<AboutBox>();
        auto* about = fixture.windows().window<AboutBox>();
        QTest::mouseClick(control<QPushButton>(about, QStringLiteral("cmdSysInfo")), Qt::LeftButton);
        fixture.windows().load<DrillWindow>();
        const DrillDriver drill(fixture);
        fixture.removeFile(QStringLiteral("bsmile.bmp"));
        drill.next();
        drill.check(QStringLiteral("-1"));
        for (const auto& message : fixture.platform.messages)
            messages << QString(message.text).remove(QDir::toNativeSeparators(fixture.dir()));
    }
    QCOMPARE(messages.size(), 3);
    for (const QString& message : messages)
        QVERIFY2(!isUntranslated(message, dataTexts(dir)), qPrintable(message));
}

void TestTranslations::shippedTranslationsAreComplete_data()
{
    languageRows();
}

// Each shipped language translates every text of the program, each plural
// form of a text that holds a count too; keeps its placeholders and its access
// key; adds no blanks at the end nor two in a row; and says which way it is
// written.
void TestTranslations::shippedTranslationsAreComplete()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/numbrook_") + language));
    for (const SourceText& source : sourceTexts()) {
        const QString where = language + u' ' + source.context + QStringLiteral(": \"") + source.text + u'"';
        const QStringList said = translationsOf(translator, source);
        for (qsizetype count = 0; count < said.size(); ++count) {
            const QString& translated = said[count];
            const QString problem = where +
                (source.holdsACount ? QStringLiteral(" for %1").arg(count) : QString()) +
                QStringLiteral(" -> \"") + translated + QStringLiteral("\" ");
            QVERIFY2(!translated.isEmpty(), qPrintable(problem + QStringLiteral("is not translated")));
            QVERIFY2(placeholders(translated) == placeholders(source.text),
                     qPrintable(problem + QStringLiteral("changes its placeholders")));
            QVERIFY2(accessKeys(translated) == accessKeys(source.text),
                     qPrintable(problem + QStringLiteral("changes its access keys")));
            QVERIFY2(!translated.back().isSpace() || source.text.back().isSpace(),
                     qPrintable(problem + QStringLiteral("ends in a blank")));
            QVERIFY2(!translated.contains(QStringLiteral("  ")),
                     qPrintable(problem + QStringLiteral("has two blanks in a row")));
            // A language may name one or two in words; any other count is said.
            if (source.text.contains(QStringLiteral("%n")) && count > 2)
                QVERIFY2(translated.contains(QStringLiteral("%n")),
                         qPrintable(problem + QStringLiteral("leaves out the count")));
        }
    }
    const QString direction = translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    QCOMPARE(direction, language == QStringLiteral("ar") ? QStringLiteral("RTL") : QStringLiteral("LTR"));
}

void TestTranslations::qtTextsAreTranslatedAsQtTranslatesThem_data()
{
    languageRows();
}

// The program builds in Qt's catalogs cut down to the texts of Qt's that it
// shows: each of them reads as Qt's whole catalog has it.
void TestTranslations::qtTextsAreTranslatedAsQtTranslatesThem()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);
    const QStringList shown = qtTextsShown();
    QTranslator whole;
    QVERIFY(whole.load(QStringLiteral("qtbase_") + language, QStringLiteral(NUMBROOK_QT_TRANSLATIONS)));
    QCoreApplication::installTranslator(&whole);
    const QStringList expected = qtTextsShown();
    QCoreApplication::removeTranslator(&whole);
    QCOMPARE(shown, expected);
}

// A language scope ends by taking away the translations it installed, and
// leaves one that was there before it in place and in use.
void TestTranslations::languageScopeTakesAwayOnlyItsOwn()
{
    const auto help = [] { return QCoreApplication::translate("numbrook::MainWindow", "Help"); };
    QPointer<QTranslator> german = new QTranslator(QCoreApplication::instance());
    QVERIFY(german->load(QStringLiteral(":/i18n/numbrook_de")));
    QCoreApplication::installTranslator(german);
    {
        const LanguageScope french(QStringLiteral("fr"));
        QCOMPARE(help(), QStringLiteral("Aide"));
    }
    QVERIFY(german);
    QCOMPARE(help(), QStringLiteral("Hilfe"));
    QCoreApplication::removeTranslator(german);
    delete german;
    QCOMPARE(help(), QStringLiteral("Help"));
}

void TestTranslations::desktopLanguageChoosesTheTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("drawnIn");
    const QString latin = QStringLiteral("Liberation Sans");
    QTest::newRow("German") << QStringList{"de-DE"} << "de"
                            << "Start" << latin;
    QTest::newRow("Austrian German falls back to German") << QStringList{"de-AT", "de"} << "de"
                                                          << "Start" << latin;
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR"
                                          << "Começar" << latin;
    QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN"
                                        << "开始"
                                        << "Noto Sans CJK SC";
    QTest::newRow("Arabic") << QStringList{"ar-EG"} << "ar"
                            << "ابدأ"
                            << "Noto Sans Arabic UI";
    QTest::newRow("English first wins") << QStringList{"en-GB", "fr-FR"} << ""
                                        << "Start" << latin;
    QTest::newRow("a language not shipped, then Italian") << QStringList{"ja-JP", "it-IT"} << "it"
                                                          << "Inizia" << latin;
    QTest::newRow("no language shipped") << QStringList{"ja-JP", "ko-KR"} << ""
                                         << "Start" << latin;
    QTest::newRow("the C locale") << QStringList{"C"} << ""
                                  << "Start" << latin;
}

// The translation chosen brings its words, its direction and the font of its
// script into every design font.
void TestTranslations::desktopLanguageChoosesTheTranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, installed);
    QFETCH(QString, startText);
    QFETCH(QString, drawnIn);
    const LanguageScope scope = LanguageScope::fromDesktop(uiLanguages);
    QCOMPARE(scope.installed(), installed);
    ProgramFixture fixture;
    fixture.start();
    QCOMPARE(fixture.menuBarTexts().value(1), startText);
    QCOMPARE(QGuiApplication::isRightToLeft(), installed == QStringLiteral("ar"));
    QCOMPARE(drawingFamilies(sansSerif(8.25).toFont(), startText), QStringList{drawnIn});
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
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuStart")));
    auto* drill = fixture.windows().window<DrillWindow>();
    QVERIFY(drill);
    const auto checkMirrored = [](const QWidget* control, int designLeft) {
        const int expected = control->parentWidget()->width() - designLeft - control->width();
        QVERIFY2(control->x() == expected,
                 qPrintable(QStringLiteral("%1 at %2, mirrored design at %3")
                                .arg(control->objectName())
                                .arg(control->x())
                                .arg(expected)));
    };
    for (const int width : {drill->width(), drill->width() + 200}) {
        drill->resize(width, drill->height());
        checkMirrored(control(drill, QStringLiteral("Frame1")), twipsToPixels(6840));
        checkMirrored(control(drill, QStringLiteral("Option13")), twipsToPixels(240)); // inside Frame1
        checkMirrored(control(drill, QStringLiteral("cmdCheck")), twipsToPixels(8400));
        checkMirrored(control(drill, QStringLiteral("Picture1(1)")), twipsToPixels(240));
        QVERIFY(control(drill, QStringLiteral("Picture1(1)"))->x() >
                control(drill, QStringLiteral("Picture1(2)"))->x());
    }
    QCOMPARE(control(drill, QStringLiteral("txtDiff"))->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(control(drill, QStringLiteral("txtAnswer"))->layoutDirection(), Qt::LeftToRight);
    // A caption designed against its left edge stands against its right edge.
    QVERIFY(control<QLabel>(drill, QStringLiteral("Label3"))->alignment() & Qt::AlignRight);

    fixture.windows().load<AboutBox>();
    auto* about = fixture.windows().window<AboutBox>();
    checkMirrored(control(about, QStringLiteral("cmdOK")), twipsToPixels(4245));
    // The About box opens in its normal size inside the workspace, not past its right edge.
    const QWidget* frame = about->parentWidget();
    const QRect workspace = frame->parentWidget()->rect();
    QVERIFY2(workspace.contains(frame->geometry()),
             qPrintable(QStringLiteral("About box at %1,%2 %3x%4")
                            .arg(frame->x())
                            .arg(frame->y())
                            .arg(frame->width())
                            .arg(frame->height())));
}

// The About box's etched rule, both its lines, drawn whole inside their
// widgets, mirrored or not: each line's middle row is its colour from the
// widget's first column for as long as its design's ends and pen make it.
void TestTranslations::aboutBoxRuleSpansItsDesign_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

void TestTranslations::aboutBoxRuleSpansItsDesign()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);
    ProgramFixture fixture;
    fixture.start();
    fixture.windows().load<AboutBox>();
    auto* about = fixture.windows().window<AboutBox>();
    QVERIFY(about);
    struct Rule {
        const char* name;
        int fromTwips;
        int toTwips;
        int pen;
        QColor colour;
    };
    for (const Rule& rule : {
             Rule{"Line1(0)", 240, 5657, 2, QColor(255, 255, 255)},
             Rule{"Line1(1)", 225, 5657, 1, QColor(128, 128, 128)}
    }) {
        const QImage drawn = control(about, QLatin1String(rule.name))->grab().toImage();
        const int row = rule.pen / 2; // the middle of the pen, from the top
        int first = -1;
        int last = -1;
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixelColor(x, row) == rule.colour) {
                last = x;
                if (first < 0)
                    first = x;
            }
        }
        const int length = twipsToPixels(rule.toTwips) - twipsToPixels(rule.fromTwips) + rule.pen;
        QVERIFY2(first == 0 && last == length - 1,
                 qPrintable(QStringLiteral("%1 drawn over %2 to %3, designed over 0 to %4")
                                .arg(QLatin1String(rule.name))
                                .arg(first)
                                .arg(last)
                                .arg(length - 1)));
    }
}

void TestTranslations::onlyThePointIsADecimalPoint_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    for (const QString& language : LanguageScope::everyLanguage()) {
        // On the 0 table the product is 0: "0,5" reads as 0 and "0.5" as a half.
        QTest::addRow("%s: comma", qPrintable(language)) << language << "0,5" << true;
        QTest::addRow("%s: Arabic decimal separator", qPrintable(language))
            << language << "\u0660\u066b\u0665" << true;
        QTest::addRow("%s: point", qPrintable(language)) << language << "0.5" << false;
        QTest::addRow("%s: Arabic-Indic digits and a point", qPrintable(language))
            << language << "\u0660.\u0665" << false;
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
    QVERIFY(fixture.chooseMenu(QStringLiteral("mnuStart")));
    const DrillDriver drill(fixture);
    drill.option(13)->setChecked(true); // the 0 table
    drill.next();
    drill.check(typed);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(fixture.platform.beeps, right ? 0 : 1);
}

namespace {

// What the drill's buttons and its entry box are captioned, by control, in
// the language installed now.
std::map<QString, QString> drillCaptions()
{
    ProgramFixture fixture;
    fixture.start();
    auto* drill =
        fixture.chooseMenu(QStringLiteral("mnuStart")) ? fixture.windows().window<DrillWindow>() : nullptr;
    std::map<QString, QString> captions;
    if (!drill) {
        QTest::qFail("the drill window does not open", __FILE__, __LINE__);
        return captions;
    }
    for (const QPushButton* button : drill->findChildren<QPushButton*>())
        captions[button->objectName()] = button->text();
    captions[QStringLiteral("Label5")] = control<QLabel>(drill, QStringLiteral("Label5"))->text().trimmed();
    return captions;
}

} // namespace

void TestTranslations::namedControlsAreQuotedAsCaptioned_data()
{
    languageRows();
}

// Where an English text names a button or box of the drill ("the Check
// Answer button"), its translation quotes that control's caption as the
// control shows it in that language; and one language quotes everything,
// names and the paths of its messages, with the same quotation marks.
void TestTranslations::namedControlsAreQuotedAsCaptioned()
{
    QFETCH(QString, language);
    std::map<QString, QString> englishCaptions;
    {
        const LanguageScope scope(QStringLiteral("en"));
        englishCaptions = drillCaptions();
    }
    const LanguageScope scope(language);
    const std::map<QString, QString> translatedCaptions = drillCaptions();
    QVERIFY(englishCaptions.size() >= 6);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/numbrook_") + language));

    // The captions, longest first, so that "Don't Test Me" is found before "Test Me".
    QList<std::pair<QString, QString>> captions;
    for (const auto& [control, caption] : englishCaptions)
        captions.append({caption, translatedCaptions.at(control)});
    std::sort(captions.begin(), captions.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });

    QString marks; // the language's quotation marks, as first found
    qsizetype quoted = 0;
    const auto checkQuoted = [&](const QString& where, const QString& translated, const QString& name) {
        const qsizetype at = translated.indexOf(name);
        const QString found = at < 0 ? QString() : quotesAround(translated, at, name.size());
        if (found.isEmpty())
            return QStringLiteral("%1 -> \"%2\" does not quote \"%3\"").arg(where, translated, name);
        if (marks.isEmpty())
            marks = found;
        ++quoted;
        if (found != marks)
            return QStringLiteral("%1 -> \"%2\" quotes \"%3\" with %4, elsewhere %5")
                .arg(where, translated, name, found, marks);
        return QString();
    };
    for (const SourceText& source : sourceTexts()) {
        const QString where = source.context + QStringLiteral(": \"") + source.text + u'"';
        const QString translated = translationsOf(translator, source).constLast();
        const bool isACaption =
            std::any_of(captions.cbegin(), captions.cend(),
                        [&source](const auto& caption) { return caption.first == source.text.trimmed(); });
        // What is left of the English text once the names found are taken out.
        QString unmatched = isACaption ? QString() : source.text;
        for (const auto& [caption, translatedCaption] : captions) {
            const QRegularExpression named(
                QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(caption)));
            if (!unmatched.contains(named))
                continue;
            unmatched.replace(named, QString(caption.size(), u'_'));
            const QString problem = checkQuoted(where, translated, translatedCaption);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        for (const QRegularExpressionMatch& match :
             QRegularExpression(QStringLiteral("\"(%\\d)\"")).globalMatch(source.text)) {
            const QString problem = checkQuoted(where, translated, match.captured(1));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
    // The help names three controls, a spoken text one, the messages four paths.
    QVERIFY2(quoted >= 8, qPrintable(QString::number(quoted)));
}

void TestTranslations::punctuationIsSpacedAlike_data()
{
    languageRows();
}

// A language spaces its punctuation the same way in every text: no blank
// before a colon, a semicolon, "!", "?" or a closing guillemet, or a no-break
// space before each (French), never an ordinary blank a line could break at.
void TestTranslations::punctuationIsSpacedAlike()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/numbrook_") + language));
    const QString spaced = QStringLiteral(":;!?\u00bb");
    std::map<QChar, QString> firstSeen; // punctuation -> a text and how it was spaced there
    for (const SourceText& source : sourceTexts()) {
        for (const QString& translated : translationsOf(translator, source)) {
            for (qsizetype i = 1; i < translated.size(); ++i) {
                // A guillemet opening a quotation is spaced after it, not before.
                const bool opening = translated[i - 1] == QChar(0x00ab);
                const QChar mark = opening ? translated[i - 1] : translated[i];
                if (!opening && !spaced.contains(mark))
                    continue;
                // A colon inside a web address or a time ("http://", "10:30") is no punctuation.
                const bool ending = i + 1 == translated.size() || translated[i + 1].isSpace();
                if (!opening && mark != QChar(0x00bb) && !ending)
                    continue;
                const QChar beside = opening ? translated[i] : translated[i - 1];
                const QString where = language + QStringLiteral(" \"") + translated + u'"';
                QVERIFY2(beside != u' ',
                         qPrintable(where + QStringLiteral(": an ordinary blank beside ") + mark));
                const QString spacing =
                    isNoBreakSpace(beside) ? QStringLiteral("a no-break space") : QStringLiteral("no blank");
                const auto [seen, inserted] =
                    firstSeen.try_emplace(mark, spacing + QStringLiteral(" in ") + where);
                QVERIFY2(inserted || seen->second.startsWith(spacing + u' '),
                         qPrintable(where + QStringLiteral(" has ") + spacing + QStringLiteral(" beside ") +
                                    mark + QStringLiteral(", but ") + seen->second));
            }
        }
    }
}

void TestTranslations::windowsOfAKindAreNamedAlike_data()
{
    languageRows();
}

// The two help windows join their number and name the same way in their
// titles, and the menu item that closes a window does not read as the one
// that ends the program.
void TestTranslations::windowsOfAKindAreNamedAlike()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);
    ProgramFixture fixture;
    fixture.start();
    const auto menuItem = [&fixture](const QString& name) {
        for (const QAction* action : fixture.mainWindow()->menuBar()->actions()) {
            if (action->objectName() == name)
                return action->text();
        }
        return QString();
    };
    const QString quit = menuItem(QStringLiteral("mnuExit"));
    QStringList joins;
    for (const char* name : {"frmhelp", "frmHelp4"}) {
        const ChildWindow* help = fixture.loadWindow(QString::fromLatin1(name));
        QVERIFY(help);
        const QString title = help->windowTitle();
        const QRegularExpressionMatch join =
            QRegularExpression(QStringLiteral("\\d+([^\\p{L}]*)")).match(title);
        QVERIFY2(join.hasMatch(), qPrintable(title));
        joins << join.captured(1);
        const QString close = menuItem(QStringLiteral("mnuExit"));
        QVERIFY2(!close.isEmpty() && close != quit,
                 qPrintable(QStringLiteral("%1 closes with \"%2\", the program ends with \"%3\"")
                                .arg(title, close, quit)));
        QVERIFY(fixture.chooseMenu(QStringLiteral("mnuExit")));
    }
    QVERIFY2(joins[0] == joins[1], qPrintable(QStringLiteral("\"%1\" and \"%2\"").arg(joins[0], joins[1])));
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
        QVERIFY(fixture.playTestRound({}));
        const DrillDriver drill(fixture);
        drill.next();
        drill.pressCheck(); // the box left empty
    }
    QCOMPARE(fixture.platform.messages.size(), std::size_t{1});
    const QString message = fixture.platform.messages[0].text;
    const QString path = fixture.path(file);
    const qsizetype at = message.indexOf(QDir::toNativeSeparators(path)) >= 0
        ? message.indexOf(QDir::toNativeSeparators(path))
        : message.indexOf(path);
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
                            .arg(runs.size())
                            .arg(!runs.isEmpty() && runs[0].isRightToLeft())
                            .arg(message)));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
