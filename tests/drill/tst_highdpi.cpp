/*
 * Runs the program at a scale factor of two, answers one problem rightly or wrongly and checks the
 * picture the drill window then shows. The scale factor, the pictures, the program start and the
 * answer have to come in that order, as each step builds on the one before.
 */
#include "drilldriver.h"
#include "programfixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace numbrook;

// The drill on a screen with two device pixels to a pixel: the faces come
// from the twice-as-large pictures and show at their usual size.
class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void facesAreSharpOnADoubleScreen_data();
    void facesAreSharpOnADoubleScreen();
};

void TestHighDpi::facesAreSharpOnADoubleScreen_data()
{
    QTest::addColumn<bool>("answerRight");
    QTest::addColumn<QString>("face");
    QTest::newRow("right") << true << "Right";
    QTest::newRow("wrong") << false << "Wrong";
}

void TestHighDpi::facesAreSharpOnADoubleScreen()
{
    QFETCH(bool, answerRight);
    QFETCH(QString, face);
    // The factor multiplies the screen's own ratio, so a screen that already has 2 would give 4
    // and end the test here.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    ProgramFixture fixture;
    // Both pictures are copied before the start, so they are in place whichever answer the row
    // gives.
    for (const char* name : {"gsmile@2x.bmp", "bsmile@2x.bmp"})
        QVERIFY(QFile::copy(QStringLiteral(NUMBROOK_DATA_DIR "/") + QLatin1String(name),
                            fixture.path(QLatin1String(name))));
    fixture.start();
    fixture.chooseMenu(QStringLiteral("mnuStart"));
    const DrillDriver drill(fixture);
    QVERIFY(drill.window());

    drill.next();
    drill.answer(answerRight);

    const QLabel* picture = drill.picture(0);
    QCOMPARE(picture->accessibleName(), face);
    const QPixmap shown = picture->pixmap();
    QCOMPARE(shown.size(), QSize(128, 128));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(64, 64));
}

int main(int argc, char* argv[])
{
    // Qt reads this variable while QApplication is being constructed, so it is set first. That is
    // why main() is written out here instead of coming from QTEST_MAIN.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
