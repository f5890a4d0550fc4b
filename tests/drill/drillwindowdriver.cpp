/*
 * Works the drill window through its real widgets, so a test's presses run the program's own
 * handlers. Each lookup starts from the window open at that moment and finds a control by its
 * design name. The presses and the typing build on those lookups, and problem() reads the labels
 * back. hasEveryControl() belongs before the rest, since the other methods use what they find
 * without checking it.
 */
#include "drillwindowdriver.h"

#include "controls.h"

#include "drill/drillwindow.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace numbrook {
namespace {

// The design names of the drill window's controls, by kind.
QStringList designLabels()
{
    QStringList names;
    for (int i = 1; i <= 19; ++i) {
        if (i != 9) // the design has no Label9
            names << QStringLiteral("Label%1").arg(i);
    }
    // Index 0 is the single face and 1 to kRoundLength the strip, so this adds one name more than
    // a round has problems.
    for (int i = 0; i <= kRoundLength; ++i)
        names << QStringLiteral("Picture1(%1)").arg(i);
    return names;
}

QStringList designOptions()
{
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names << QStringLiteral("Option%1").arg(i);
    return names;
}

} // namespace

// Asked for anew on each call, so a driver stays usable when the window is closed and opened
// again.
DrillWindow* DrillWindowDriver::window() const
{
    return m_fixture.windows().window<DrillWindow>();
}

bool DrillWindowDriver::hasEveryControl() const
{
    if (!window()) {
        QTest::qFail("the drill window is not open", __FILE__, __LINE__);
        return false;
    }
    bool all = true;
    // The pointer is never read: it only tells the template which control type to look for.
    const auto have = [&]<typename Control>(const QStringList& names, const Control*) {
        for (const QString& name : names) {
            // Two controls of one name fail here just as a missing one does.
            if (ownControls<Control>(window(), name).size() != 1) {
                QTest::qFail(qPrintable(QStringLiteral("the drill window has no single %1 %2")
                                            .arg(QLatin1String(Control::staticMetaObject.className()), name)),
                             __FILE__, __LINE__);
                // qFail records the failure without leaving the function, so the loop goes on and
                // reports the remaining names too.
                all = false;
            }
        }
    };
    have(designLabels(), static_cast<const QLabel*>(nullptr));
    have({QStringLiteral("txtDiff"), QStringLiteral("txtAnswer")}, static_cast<const QLineEdit*>(nullptr));
    have({QStringLiteral("Frame1"), QStringLiteral("Frame2")}, static_cast<const QGroupBox*>(nullptr));
    have(designOptions(), static_cast<const QRadioButton*>(nullptr));
    have({QStringLiteral("cmdNext"), QStringLiteral("cmdCheck"), QStringLiteral("cmdStartOver"),
          QStringLiteral("Command1"), QStringLiteral("Command2")},
         static_cast<const QPushButton*>(nullptr));
    have({QStringLiteral("mnuHelp"), QStringLiteral("mnuExit")}, static_cast<const QAction*>(nullptr));
    return all;
}

QLabel* DrillWindowDriver::label(const char* name) const
{
    return control<QLabel>(window(), QLatin1String(name));
}

QLineEdit* DrillWindowDriver::box(const char* name) const
{
    return control<QLineEdit>(window(), QLatin1String(name));
}

QPushButton* DrillWindowDriver::button(const char* name) const
{
    return control<QPushButton>(window(), QLatin1String(name));
}

QRadioButton* DrillWindowDriver::option(int number) const
{
    return control<QRadioButton>(window(), QStringLiteral("Option%1").arg(number));
}

QLabel* DrillWindowDriver::picture(int index) const
{
    return control<QLabel>(window(), QStringLiteral("Picture1(%1)").arg(index));
}

void DrillWindowDriver::click(QAbstractButton* button) const
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void DrillWindowDriver::pressByAction(QAbstractButton* button) const
{
    // A screen reader's press is an animated click: it lands a moment later.
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The button stays down until the delayed click is delivered, so the wait returns once its
    // handler has run.
    QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
}

void DrillWindowDriver::next() const
{
    click(button("cmdNext"));
}

void DrillWindowDriver::check(const QString& typed) const
{
    // setText replaces the old text and clears the undo history, unlike typing by keys.
    box("txtDiff")->setText(typed);
    click(button("cmdCheck"));
}

QString DrillWindowDriver::problem() const
{
    // Labels " 7" and " 1" give " 7x 1"; two blank ones give "x".
    return label("Label1")->text() + u'x' + label("Label2")->text();
}

} // namespace numbrook
