/*
 * Works a drill window through its controls, looking each up by design name and failing the
 * running test where one is missing. A driver made from a fixture asks the window manager for the
 * window at each use, so it keeps working after the window is closed and opened again; one made
 * from a window finds the round's controls once and keeps the pointers. Presses go through
 * click(), which picks mouse events or a direct call, and answers are worked out from the drill's
 * state, not from the labels.
 */
#include "drilldriver.h"

#include "controls.h"
#include "programfixture.h"

#include "drill/drillwindow.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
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
    // The bound is included: index 0 is the face just checked, and the strip runs from 1 to
    // kRoundLength.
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

// m_state is a reference into the program, so the fixture's program must exist here and outlive
// the driver. m_found stays null, which makes nextButton() and its like search at each call.
DrillDriver::DrillDriver(ProgramFixture& fixture, Press press)
    : m_windows(&fixture.windows()),
      m_state(fixture.program->drill()),
      m_press(press)
{
}

DrillDriver::DrillDriver(DrillWindow* window, const DrillState& state, Press press)
    : m_window(window),
      m_state(state),
      m_press(press)
{
    // button() and box() search through window(), so m_window has to be set before these lines
    // run.
    m_found.next = button("cmdNext");
    m_found.check = button("cmdCheck");
    m_found.startOver = button("cmdStartOver");
    m_found.testMe = button("Command1");
    m_found.dontTestMe = button("Command2");
    m_found.product = box("txtDiff");
}

DrillWindow* DrillDriver::window() const
{
    return m_windows ? m_windows->window<DrillWindow>() : m_window;
}

bool DrillDriver::hasEveryControl() const
{
    if (!window()) {
        QTest::qFail("the drill window is not open", __FILE__, __LINE__);
        return false;
    }
    bool all = true;
    const auto have = [&]<typename Control>(const QStringList& names, const Control*) {
        for (const QString& name : names) {
            if (ownControls<Control>(window(), name).size() != 1) {
                QTest::qFail(qPrintable(QStringLiteral("the drill window has no single %1 %2")
                                            .arg(QLatin1String(Control::staticMetaObject.className()), name)),
                             __FILE__, __LINE__);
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

QLabel* DrillDriver::label(const char* name) const
{
    return control<QLabel>(window(), QLatin1String(name));
}

QLineEdit* DrillDriver::box(const char* name) const
{
    return control<QLineEdit>(window(), QLatin1String(name));
}

QPushButton* DrillDriver::button(const char* name) const
{
    return control<QPushButton>(window(), QLatin1String(name));
}

QRadioButton* DrillDriver::option(int number) const
{
    return control<QRadioButton>(window(), QStringLiteral("Option%1").arg(number));
}

QLabel* DrillDriver::picture(int index) const
{
    return control<QLabel>(window(), QStringLiteral("Picture1(%1)").arg(index));
}

void DrillDriver::click(QAbstractButton* button) const
{
    if (m_press == Press::Mouse)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
}

void DrillDriver::pressByAction(QAbstractButton* button) const
{
    // A screen reader's press is an animated click: it lands a moment later.
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // QVERIFY returns from this function on failure, when the button is still down after
    // qWaitFor()'s default five seconds.
    QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
}

void DrillDriver::type(const QString& text) const
{
    // setText() replaces the content without key events, and emits textChanged but not textEdited.
    productBox()->setText(text);
}

void DrillDriver::check(const QString& typed) const
{
    type(typed);
    pressCheck();
}

QString DrillDriver::problem() const
{
    return label("Label1")->text() + u'x' + label("Label2")->text();
}

} // namespace numbrook
