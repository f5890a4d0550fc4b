/*
 * Lets the drill tests find the window's controls by design name and work them with presses and
 * text. The typed getters go through find(), which looks the window up afresh on each call, so no
 * control is held after the window closes. The presses and problem() use what the getters return
 * without a null check, which is why hasEveryControl() has to pass first.
 */
#include "drillwindowdriver.h"

#include "controls.h"

#include "drill/frmmultiply.h"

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
    // The bound is included: index 0 is the face just checked and 1 to kRoundLength are the strip,
    // so there is one picture more than a round has answers.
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

frmMultiply* DrillWindowDriver::window() const
{
    return m_fixture.windows().window<frmMultiply>();
}

// Exactly one match counts. None, or two of the same name and kind, fails the running test and
// gives null. The inherits() check on the class name is what the getters' static_casts rely on.
QWidget* DrillWindowDriver::find(const char* kind, const QString& name) const
{
    const frmMultiply* w = window();
    QList<QWidget*> own;
    if (w) {
        for (QWidget* found : w->findChildren<QWidget*>(name)) {
            if (belongsTo(found, w) && found->inherits(kind))
                own.append(found);
        }
    }
    if (own.size() != 1) {
        const QString problem = !w
            ? QStringLiteral("the drill window is not open to find %1").arg(name)
            : QStringLiteral("the drill window has %1 %2 %3")
                  .arg(own.isEmpty() ? "no" : "more than one", QLatin1String(kind), name);
        QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
        return nullptr;
    }
    return own.first();
}

bool DrillWindowDriver::hasEveryControl() const
{
    bool all = window() != nullptr;
    const auto have = [&](const char* kind, const QStringList& names) {
        // find() stands before "&& all" so that it still runs after a first miss; the other way
        // round, the short circuit would hide the later missing controls.
        for (const QString& name : names)
            all = find(kind, name) != nullptr && all;
    };
    have("QLabel", designLabels());
    have("QLineEdit", {QStringLiteral("txtDiff"), QStringLiteral("txtAnswer")});
    have("QGroupBox", {QStringLiteral("Frame1"), QStringLiteral("Frame2")});
    have("QRadioButton", designOptions());
    have("QPushButton",
         {QStringLiteral("cmdNext"), QStringLiteral("cmdCheck"), QStringLiteral("cmdStartOver"),
          QStringLiteral("Command1"), QStringLiteral("Command2")});
    // Menu items are actions, not widgets, so find() cannot look for them. With no window the
    // failures above have already said so.
    if (window()) {
        for (const char* item : {"mnuHelp", "mnuExit"}) {
            if (window()->findChildren<QAction*>(QLatin1String(item)).size() != 1) {
                QTest::qFail(qPrintable(QStringLiteral("the drill window has no menu item %1").arg(item)),
                             __FILE__, __LINE__);
                all = false;
            }
        }
    }
    return all;
}

QLabel* DrillWindowDriver::label(const char* name) const
{
    return static_cast<QLabel*>(find("QLabel", QLatin1String(name)));
}

QLineEdit* DrillWindowDriver::box(const char* name) const
{
    return static_cast<QLineEdit*>(find("QLineEdit", QLatin1String(name)));
}

QPushButton* DrillWindowDriver::button(const char* name) const
{
    return static_cast<QPushButton*>(find("QPushButton", QLatin1String(name)));
}

QRadioButton* DrillWindowDriver::option(int number) const
{
    return static_cast<QRadioButton*>(find("QRadioButton", QStringLiteral("Option%1").arg(number)));
}

QLabel* DrillWindowDriver::picture(int index) const
{
    return static_cast<QLabel*>(find("QLabel", QStringLiteral("Picture1(%1)").arg(index)));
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
    // The button stays down until the animated click releases it, so waiting for that lets the
    // caller see the result of the press.
    QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
}

void DrillWindowDriver::next() const
{
    click(button("cmdNext"));
}

void DrillWindowDriver::check(const QString& typed) const
{
    // setText() replaces whatever the box held, so answers from earlier checks do not pile up.
    box("txtDiff")->setText(typed);
    click(button("cmdCheck"));
}

QString DrillWindowDriver::problem() const
{
    // The label texts are joined untrimmed, so any padding is part of what a test compares.
    return label("Label1")->text() + u'x' + label("Label2")->text();
}

} // namespace numbrook
