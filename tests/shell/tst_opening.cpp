// A child window that opens shows each of its controls once, and the keyboard
// focus lands once, where the window's load put it. Every appearance and
// every focus move is an event that a screen reader works through before it
// says the window: a window that shows, hides and shows again as it is
// maximized makes it wade through three times the events of its design.
#include "programfixture.h"

#include "shell/mainwindow.h"

#include "app/childwindow.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace numbrook;

namespace {

// Counts, per widget, how often it was shown and how often it took the focus.
class Appearances final : public QObject {
public:
    Appearances() { qApp->installEventFilter(this); }
    ~Appearances() override { qApp->removeEventFilter(this); }

    QHash<QObject*, int> shown;
    QHash<QObject*, int> hidden;
    QList<QPointer<QWidget>> focusedInTurn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::Show)
            ++shown[watched];
        else if (event->type() == QEvent::Hide)
            ++hidden[watched];
        else if (event->type() == QEvent::FocusIn)
            focusedInTurn.append(static_cast<QWidget*>(watched));
        return false;
    }
};

QString nameOf(const QObject* object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

} // namespace

class TestOpening : public QObject {
    Q_OBJECT

private slots:
    void eachControlShowsOnceAndTheFocusLandsOnce_data();
    void eachControlShowsOnceAndTheFocusLandsOnce();
};

void TestOpening::eachControlShowsOnceAndTheFocusLandsOnce_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>(
        "focus"); // where the load puts the focus; empty where the window takes it itself

    QTest::newRow("drill, maximized") << "frmMultiply"
                                      << "txtDiff";
    QTest::newRow("multiplication help, maximized") << "frmHelp4"
                                                    << "";
    QTest::newRow("general help, its design's size") << "frmhelp"
                                                     << "lblLink";
    QTest::newRow("About box, its design's size") << "frmAbout"
                                                  << "cmdOK";
}

void TestOpening::eachControlShowsOnceAndTheFocusLandsOnce()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    ProgramFixture fixture;
    fixture.start();
    fixture.mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.mainWindow()));

    Appearances seen;
    QWidget* opened = fixture.loadWindow(window);
    QVERIFY(opened);
    QCoreApplication::processEvents();

    const QList<QWidget*> controls = opened->findChildren<QWidget*>();
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        QVERIFY2(
            seen.shown.value(control) == 1,
            qPrintable(
                QStringLiteral("%1 shown %2 times").arg(nameOf(control)).arg(seen.shown.value(control))));
        QVERIFY2(seen.hidden.value(control) == 0,
                 qPrintable(nameOf(control) + QStringLiteral(" hidden on the way")));
    }
    if (!focus.isEmpty()) {
        QStringList focused;
        for (const QPointer<QWidget>& widget : seen.focusedInTurn)
            focused << (widget ? nameOf(widget) : QStringLiteral("(gone)"));
        QCOMPARE(focused, QStringList{focus});
    }
}

QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
