#pragma once

#include "programfixture.h"

#include "drill/drillstate.h"

#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace numbrook {

class DrillWindow;

// The drill window as the tests work it, through what a child sees and does:
// its controls found by their design names, the presses and the typing.
// A control that is not there fails the running test through QtTest, as
// control() does (controls.h); hasEveryControl(), checked as a test begins,
// makes sure that none of the names below is missing, so a test never runs
// into one.
class DrillWindowDriver {
public:
    explicit DrillWindowDriver(ProgramFixture& fixture)
        : m_fixture(fixture)
    {
    }

    // The drill window while it is open, else null.
    DrillWindow* window() const;
    const DrillState& state() const { return m_fixture.program->drill(); }
    // Every control of the design is there, once, under its design name;
    // each one missing is a failure of its own.
    bool hasEveryControl() const;

    QLabel* label(const char* name) const;
    QLineEdit* box(const char* name) const;
    QPushButton* button(const char* name) const;
    // Option1 to Option16, as the design numbers them: 13 is the 0 table,
    // 14 "0-12", 15 Sequential, 16 Random.
    QRadioButton* option(int number) const;
    // Picture1(0), the face just checked, and Picture1(1) to (12), the strip.
    QLabel* picture(int index) const;

    // A press as a mouse makes it: the button takes the focus.
    void click(QAbstractButton* button) const;
    // As a screen reader presses it: the focus stays where it was.
    void pressByAction(QAbstractButton* button) const;
    void next() const;
    // Types text into the product's box and presses "Check Answer".
    void check(const QString& typed) const;
    void check(int typed) const { check(QString::number(typed)); }
    // The problem on show as the labels read, such as " 7x 1".
    QString problem() const;

private:
    ProgramFixture& m_fixture;
};

} // namespace numbrook
