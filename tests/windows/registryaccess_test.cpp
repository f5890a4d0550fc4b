// The registry look-ups must open keys for reading only: an ordinary user
// gets no write right on HKEY_LOCAL_MACHINE, and a key opened asking for one
// fails to open at all, which would hide the system information viewer.
#include "platform/windows/registry.h"

#include <QtTest>

using numbrook::kRegistryReadAccess;

class RegistryAccessTest : public QObject {
    Q_OBJECT

private slots:
    void readsValues()
    {
        QVERIFY(kRegistryReadAccess & 0x0001u); // KEY_QUERY_VALUE
    }

    void asksForNoWriteRight_data()
    {
        QTest::addColumn<quint32>("right");
        QTest::newRow("KEY_SET_VALUE") << quint32(0x0002u);
        QTest::newRow("KEY_CREATE_SUB_KEY") << quint32(0x0004u);
        QTest::newRow("KEY_CREATE_LINK") << quint32(0x0020u);
        QTest::newRow("DELETE") << quint32(0x00010000u);
        QTest::newRow("WRITE_DAC") << quint32(0x00040000u);
        QTest::newRow("WRITE_OWNER") << quint32(0x00080000u);
        QTest::newRow("GENERIC_WRITE") << quint32(0x40000000u);
        QTest::newRow("GENERIC_ALL") << quint32(0x10000000u);
    }

    void asksForNoWriteRight()
    {
        QFETCH(quint32, right);
        QCOMPARE(kRegistryReadAccess & right, 0u);
    }
};

QTEST_GUILESS_MAIN(RegistryAccessTest)
#include "registryaccess_test.moc"
