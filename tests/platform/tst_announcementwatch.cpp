// What a system that says announcements through a call of its own (Windows'
// UI Automation notifications) is handed: every text the program announces,
// whole and in order, with the window it was said in.
#include "drilldriver.h"
#include "programfixture.h"
#include "speechrecorder.h"

#include "shell/mainwindow.h"

#include "app/announcer.h"

#include "platform/announcementwatch.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace numbrook {

struct Said {
    QString text;
    QWindow* window;
};

class TestAnnouncementWatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { m_said.clear(); }
    void drillSaysWhatTheScreenReaderHears();
    void eachTextWholeAndInOrder_data();
    void eachTextWholeAndInOrder();

private:
    QStringList saidTexts() const
    {
        QStringList texts;
        for (const Said& said : m_said)
            texts << said.text;
        return texts;
    }
    QList<Said> m_said;
};

void TestAnnouncementWatch::initTestCase()
{
    // As a screen reader that has asked for the program's controls turns
    // Qt's accessibility on.
    QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
    watchAnnouncements([this](const QString& text, QWindow* window) { m_said.append({text, window}); });
}

// The drill's problems and results, through its own buttons: the texts
// handed on are the notifications a screen reader on Linux hears, the
// same ones in the same order, each said in the main window.
void TestAnnouncementWatch::drillSaysWhatTheScreenReaderHears()
{
    ProgramFixture fixture;
    fixture.start();
    SpeechRecorder recorder;
    QVERIFY(fixture.loadWindow(QStringLiteral("frmMultiply")));
    const DrillDriver drill(fixture, DrillDriver::Press::Click);
    // A press at a time, each handled before the next, as a child's are.
    const auto handled = [] { QCoreApplication::processEvents(); };
    handled();
    for (const char* typed : {"1", "5"}) {
        drill.next();
        handled();
        drill.check(QString::fromLatin1(typed));
        handled();
    }
    drill.testMe();
    handled();

    QStringList notificationsHeard;
    for (const QString& words : recorder.heard)
        if (saidTexts().contains(words))
            notificationsHeard << words;
    QCOMPARE(saidTexts().size(), 6); // the opening problem, two problems, two results, the mode
    QCOMPARE(notificationsHeard, saidTexts());
    QVERIFY(saidTexts().at(2).startsWith(QStringLiteral("Right")));
    QVERIFY(saidTexts().at(4).startsWith(QStringLiteral("Wrong")));
    for (const Said& said : m_said)
        QCOMPARE(said.window, fixture.mainWindow()->windowHandle());
}

void TestAnnouncementWatch::eachTextWholeAndInOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("otherWindowActive");
    QTest::newRow("two in one turn of the event loop")
        << QStringList{QStringLiteral("7 times 3"), QStringLiteral("Wrong: 7 times 3 is 21.")} << false;
    QTest::newRow("the same words twice")
        << QStringList{QStringLiteral("1 times 1"), QStringLiteral("1 times 1")} << false;
    QTest::newRow("a long text") << QStringList{QStringLiteral("Help text. ").repeated(400)} << false;
    QTest::newRow("right to left") << QStringList{QStringLiteral("خطأ: ٧ في ٣ يساوي ٢١."),
                                                  QStringLiteral("٧ في ٤")}
                                   << false;
    QTest::newRow("while another window is active")
        << QStringList{QStringLiteral("Practice mode: the score is hidden.")} << true;
}

void TestAnnouncementWatch::eachTextWholeAndInOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, otherWindowActive);
    QWidget window;
    window.show();
    QWidget other;
    if (otherWindowActive) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    for (const QString& text : texts)
        announce(&window, text);
    QCoreApplication::processEvents();

    QCOMPARE(saidTexts(), texts);
    for (const Said& said : m_said)
        QCOMPARE(said.window, window.windowHandle());
}

} // namespace numbrook

QTEST_MAIN(numbrook::TestAnnouncementWatch)
#include "tst_announcementwatch.moc"
