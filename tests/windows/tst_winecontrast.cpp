// Windows' contrast setting as Wine answers it: Wine reports no contrast
// theme (SPI_GETHIGHCONTRAST with the flag off, and it refuses to set one),
// so a run under Wine shows every window in its design's colours, through
// the very call the program makes. What the program does with a contrast
// theme is checked through the test platform (tst_contrast).
#include "programfixture.h"

#include "app/childwindow.h"

#include "widgets/contrast.h"

#include "platform/contrast.h"

#include <QApplication>
#include <QTest>

using namespace numbrook;

class TestWineContrast : public QObject {
    Q_OBJECT

private slots:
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
        QVERIFY(!highContrast());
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
