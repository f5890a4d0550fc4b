// Windows' "Make text bigger" as the program reads it under Wine: the
// user's TextScaleFactor, written with Wine's own reg.exe as another program
// would write it, read at start and followed while the program runs, also
// when the key was not there before, and the program's windows drawn at that
// size; and the value's reading clamped, fed values Windows' own settings
// never write as well.
#include "programfixture.h"

#include "app/childwindow.h"

#include "widgets/look.h"

#include "platform/textscale.h"
#include "platform/windows/textscalefactor.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace numbrook;

namespace {

const QString kKey = QStringLiteral("HKCU\\Software\\Microsoft\\Accessibility");

void reg(const QStringList& arguments)
{
    QProcess reg;
    reg.start(QStringLiteral("reg"), arguments);
    QVERIFY2(reg.waitForFinished(30000), "reg.exe did not end");
    QCOMPARE(reg.exitCode(), 0);
}

void setPercent(int percent)
{
    reg({QStringLiteral("add"), kKey, QStringLiteral("/v"), QString::fromLatin1(kTextScaleValue),
         QStringLiteral("/t"), QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(percent),
         QStringLiteral("/f")});
}

void removeKey()
{
    QProcess reg;
    reg.start(QStringLiteral("reg"), {QStringLiteral("delete"), kKey, QStringLiteral("/f")});
    reg.waitForFinished(30000); // fails where there is no key, which is as wanted
}

} // namespace

class TestWineTextScale : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { removeKey(); }

    void theValueIsClamped_data()
    {
        QTest::addColumn<qlonglong>("percent"); // -1: no value
        QTest::addColumn<double>("factor");
        QTest::newRow("missing") << -1LL << 1.0;
        QTest::newRow("0") << 0LL << 1.0;
        QTest::newRow("1") << 1LL << 1.0;
        QTest::newRow("99") << 99LL << 1.0;
        QTest::newRow("100") << 100LL << 1.0;
        QTest::newRow("150") << 150LL << 1.5;
        QTest::newRow("225") << 225LL << 2.25;
        QTest::newRow("226") << 226LL << 2.25;
        QTest::newRow("300") << 300LL << 2.25;
        QTest::newRow("the largest DWORD") << 0xFFFFFFFFLL << 2.25;
    }

    void theValueIsClamped()
    {
        QFETCH(qlonglong, percent);
        QFETCH(double, factor);
        const std::optional<std::uint32_t> value =
            percent < 0 ? std::nullopt : std::optional<std::uint32_t>(static_cast<std::uint32_t>(percent));
        QCOMPARE(windowsTextScale(value), factor);
    }

    void theUsersValueIsReadAtStart_data()
    {
        QTest::addColumn<int>("percent"); // 0: no value
        QTest::addColumn<double>("factor");
        QTest::newRow("no value") << 0 << 1.0;
        QTest::newRow("175") << 175 << 1.75;
        QTest::newRow("200") << 200 << 2.0;
        QTest::newRow("300, which Windows never writes") << 300 << 2.25;
    }

    void theUsersValueIsReadAtStart()
    {
        QFETCH(int, percent);
        QFETCH(double, factor);
        if (percent > 0)
            setPercent(percent);
        const std::unique_ptr<TextScaleSetting> system = makeNativeTextScaleSetting();
        // Windows grows its own fonts itself.
        QCOMPARE(system->scale(), (TextScale{factor, true}));
    }

    // The drill, whose product's box is designed in 12 points, at 200 %;
    // Qt's own font is Windows', which Windows grows itself.
    void theProgramDrawsAtTheUsersSize()
    {
        setPercent(200);
        const std::unique_ptr<TextScaleSetting> system = makeNativeTextScaleSetting();
        const double systemPoints = QApplication::font().pointSizeF();
        ProgramFixture fixture;
        fixture.platform.text = system->scale();
        fixture.start();
        QCOMPARE(Look::current()->textScale(), 2.0);
        QWidget* drill = fixture.loadWindow(QStringLiteral("frmMultiply"));
        QVERIFY(drill);
        auto* box = drill->findChild<QLineEdit*>(QStringLiteral("txtDiff"));
        QVERIFY(box);
        QCOMPARE(box->font().pointSizeF(), 24.0);
        QCOMPARE(QApplication::font().pointSizeF(), systemPoints);
    }

    // From no key at all, as on a system where nobody ever set a text size,
    // to a value, another, and none again.
    void aChangeIsFollowed()
    {
        removeKey();
        const std::unique_ptr<TextScaleSetting> system = makeNativeTextScaleSetting();
        int changes = 0;
        system->watch([&changes] { ++changes; });
        QCOMPARE(system->scale().factor, 1.0);

        setPercent(150);
        QTRY_COMPARE(system->scale().factor, 1.5);
        QCOMPARE(changes, 1);
        setPercent(225);
        QTRY_COMPARE(system->scale().factor, 2.25);
        QCOMPARE(changes, 2);
        removeKey();
        QTRY_COMPARE(system->scale().factor, 1.0);
        QCOMPARE(changes, 3);
        setPercent(200);
        QTRY_COMPARE(system->scale().factor, 2.0);
        QCOMPARE(changes, 4);
    }
};

QTEST_MAIN(TestWineTextScale)
#include "tst_winetextscale.moc"
