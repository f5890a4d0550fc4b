// Windows' contrast setting as Wine answers it: Wine reports no contrast
// theme (SPI_GETHIGHCONTRAST with the flag off, and it refuses to set one),
// so a run under Wine shows every window in its design's colours, through
// the very call the program makes. The reader of that call's answer is fed
// answers of its own as well, a theme on among them, so that one that
// passed over the flag would be caught. What the program does with a
// contrast theme is checked through the test platform (tst_contrast).
#include "programfixture.h"

#include "app/childwindow.h"

#include "widgets/contrast.h"
#include "widgets/look.h"

#include "platform/contrast.h"
#include "platform/windows/contrasttheme.h"

#include <QApplication>
#include <QTest>

using namespace numbrook;

class TestWineContrast : public QObject {
    Q_OBJECT

private slots:
    // The answer's flag alone decides; the colours are then the system's own.
    void theAnswersFlagDecides_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("theme");
        QTest::newRow("no answer") << false << int(HCF_HIGHCONTRASTON) << false;
        QTest::newRow("a theme on") << true << int(HCF_HIGHCONTRASTON) << true;
        QTest::newRow("a theme on, with the other flags")
            << true << int(HCF_HIGHCONTRASTON | HCF_AVAILABLE | HCF_HOTKEYACTIVE | HCF_CONFIRMHOTKEY) << true;
        QTest::newRow("available, not on") << true << int(HCF_AVAILABLE | HCF_HOTKEYAVAILABLE) << false;
        QTest::newRow("no flag") << true << 0 << false;
    }

    void theAnswersFlagDecides()
    {
        QFETCH(bool, answered);
        QFETCH(int, flags);
        QFETCH(bool, theme);
        HIGHCONTRASTW answer{};
        answer.cbSize = sizeof(answer);
        answer.dwFlags = static_cast<DWORD>(flags);
        const std::optional<ContrastColours> colours = contrastThemeColours(answered ? &answer : nullptr);
        QCOMPARE(colours.has_value(), theme);
        if (!colours)
            return;
        const auto system = [](int index) {
            const COLORREF colour = GetSysColor(index);
            return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
        };
        QCOMPARE(colours->window, system(COLOR_WINDOW));
        QCOMPARE(colours->windowText, system(COLOR_WINDOWTEXT));
        QCOMPARE(colours->button, system(COLOR_BTNFACE));
        QCOMPARE(colours->buttonText, system(COLOR_BTNTEXT));
        QCOMPARE(colours->link, system(COLOR_HOTLIGHT));
        QCOMPARE(colours->highlight, system(COLOR_HIGHLIGHT));
        QCOMPARE(colours->highlightedText, system(COLOR_HIGHLIGHTTEXT));
        QCOMPARE(colours->disabledText, system(COLOR_GRAYTEXT));
    }

    void theDesignsColoursStay_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"frmWelcome", "frmMultiply", "frmhelp", "frmHelp4", "frmAbout"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void theDesignsColoursStay()
    {
        QFETCH(QString, window);
        const std::unique_ptr<ContrastSetting> system = makeNativeContrastSetting();
        system->watch([] {});
        QVERIFY(!system->colours());

        ProgramFixture fixture;
        fixture.platform.contrast = system->colours();
        fixture.start();
        QWidget* shown = window == QLatin1String("frmWelcome") ? fixture.windows().activeWindow()
                                                               : fixture.loadWindow(window);
        QVERIFY(shown);
        QTRY_COMPARE(fixture.platform.contrastWatches, 1);
        QVERIFY(!Look::current()->highContrast());
        int checked = 0;
        for (const QWidget* widget : shown->findChildren<QWidget*>()) {
            const QColor back = designColour(widget, ColourRole::Back);
            if (back.isValid()) {
                QCOMPARE(widget->palette().color(QPalette::Window), back);
                ++checked;
            }
            const QColor text = designColour(widget, ColourRole::Text);
            if (text.isValid()) {
                QCOMPARE(widget->palette().color(QPalette::WindowText), text);
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }
};

QTEST_MAIN(TestWineContrast)
#include "tst_winecontrast.moc"
