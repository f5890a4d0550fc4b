/*
 * Loads a face picture for a given screen ratio and compares its pixel count, its pixel ratio and
 * its size on screen with what that ratio calls for. Qt Test calls init() before every test
 * function and every data row, so each run starts with a new folder holding the plain picture
 * alone. The tests then put a good or a broken double-size picture beside it themselves.
 */
#include "drill/facepicture.h"

#include "app/handler.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numbrook;

// Face pictures on screens of one and of more device pixels to a pixel: the
// twice-as-large picture beside the plain one is used where it helps and
// exists, and always shows at the plain picture's size.
class TestFacePicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void picksThePictureForTheScreen_data();
    void picksThePictureForTheScreen();
    void aBrokenDoubleSizePictureIsAFailureNamingIt();

private:
    void copyData(const QString& from, const QString& to) const;
    QString face() const { return dir->filePath(QStringLiteral("gsmile.bmp")); }

    std::unique_ptr<QTemporaryDir> dir;
};

void TestFacePicture::init()
{
    // The assignment deletes the previous folder and its files, so an @2x picture left by one row
    // cannot turn up in the next.
    dir = std::make_unique<QTemporaryDir>();
    copyData(QStringLiteral("gsmile.bmp"), QStringLiteral("gsmile.bmp"));
}

void TestFacePicture::copyData(const QString& from, const QString& to) const
{
    // QFile::copy does not overwrite, so a name can be copied only once per run. A failed QVERIFY
    // leaves this helper only: the test counts as failed, but its caller runs on.
    QVERIFY(QFile::copy(QStringLiteral(NUMBROOK_DATA_DIR "/") + from, dir->filePath(to)));
}

void TestFacePicture::picksThePictureForTheScreen_data()
{
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<bool>("doubleSizeBeside");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("pictureRatio");
    QTest::newRow("plain screen, both pictures") << 1.0 << true << 64 << 1.0;
    QTest::newRow("double screen, both pictures") << 2.0 << true << 128 << 2.0;
    // The larger picture is taken for a ratio between the two, and it keeps its own ratio of 2,
    // not the screen's 1.5.
    QTest::newRow("screen of 1.5, both pictures") << 1.5 << true << 128 << 2.0;
    QTest::newRow("double screen, plain picture only") << 2.0 << false << 64 << 1.0;
}

void TestFacePicture::picksThePictureForTheScreen()
{
    QFETCH(qreal, screenRatio);
    QFETCH(bool, doubleSizeBeside);
    QFETCH(int, pixels);
    QFETCH(qreal, pictureRatio);
    if (doubleSizeBeside)
        copyData(QStringLiteral("gsmile@2x.bmp"), QStringLiteral("gsmile@2x.bmp"));

    const QPixmap picture = loadFacePicture(face(), screenRatio);
    QCOMPARE(picture.size(), QSize(pixels, pixels));
    QCOMPARE(picture.devicePixelRatio(), pictureRatio);
    // 128 / 2.0 and 64 / 1.0 both come to 64.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(64, 64)); // the same size on screen
}

void TestFacePicture::aBrokenDoubleSizePictureIsAFailureNamingIt()
{
    QFile broken(dir->filePath(QStringLiteral("gsmile@2x.bmp")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("BM not really a bitmap");
    // Closing flushes the buffered bytes, so the loader finds the whole text in the file.
    broken.close();

    QCOMPARE(loadFacePicture(face(), 1.0).size(), QSize(64, 64)); // not looked at on a plain screen
    try {
        loadFacePicture(face(), 2.0);
        QFAIL("a broken picture was shown");
    } catch (const Failure& failure) {
        const QString text = failure.description();
        QVERIFY2(text.contains(QStringLiteral("gsmile@2x.bmp")), qPrintable(text));
    }
}

QTEST_MAIN(TestFacePicture)
#include "tst_facepicture.moc"
