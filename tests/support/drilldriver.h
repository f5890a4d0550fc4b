#pragma once

#include "drill/drillstate.h"

#include <QPushButton>
#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace numbrook {

class DrillWindow;
class ProgramFixture;
class WindowManager;

// The drill window as the tests, the soak and the benches work it, through
// what a child sees and does: its controls found by their design names, the
// presses of its buttons and the typing of an answer.
//
// A control that is not there fails the running test through QtTest, as
// control() does (controls.h); hasEveryControl(), checked as a test begins,
// makes sure that none of the design's names is missing, so a test never
// runs into one.
class DrillDriver {
public:
    // How a button is pressed: as a mouse presses it, the button taking the
    // focus; or by the button's own click(), with no input events, for a
    // loop that repeats the presses alone.
    enum class Press { Mouse, Click };

    // The drill window of fixture's program, followed as it closes and opens
    // again: each control is found when it is asked for.
    explicit DrillDriver(ProgramFixture& fixture, Press press = Press::Mouse);
    // window, open for its whole life, whose program's drill is state: the
    // controls that the presses and the typing use are found once, here, so
    // that no press looks for a control.
    DrillDriver(DrillWindow* window, const DrillState& state, Press press);

    // The drill window while it is open, else null.
    DrillWindow* window() const;
    const DrillState& state() const { return m_state; }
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

    // The buttons and the box that a round is worked with.
    QPushButton* nextButton() const { return m_found.next ? m_found.next : button("cmdNext"); }
    QPushButton* checkButton() const { return m_found.check ? m_found.check : button("cmdCheck"); }
    QPushButton* startOverButton() const
    {
        return m_found.startOver ? m_found.startOver : button("cmdStartOver");
    }
    QPushButton* testMeButton() const { return m_found.testMe ? m_found.testMe : button("Command1"); }
    QPushButton* dontTestMeButton() const
    {
        return m_found.dontTestMe ? m_found.dontTestMe : button("Command2");
    }
    // Where the child types the product.
    QLineEdit* productBox() const { return m_found.product ? m_found.product : box("txtDiff"); }

    // A press as this driver makes them.
    void click(QAbstractButton* button) const;
    // As a screen reader presses it: the focus stays where it was.
    void pressByAction(QAbstractButton* button) const;
    void next() const { click(nextButton()); }
    // "Check Answer", on whatever the product's box holds.
    void pressCheck() const { click(checkButton()); }
    void testMe() const { click(testMeButton()); }
    void dontTestMe() const { click(dontTestMeButton()); }
    void startOver() const { click(startOverButton()); }
    // Types text into the product's box, in place of what it held.
    void type(const QString& text) const;
    // Types text into the product's box and presses "Check Answer".
    void check(const QString& typed) const;
    void check(int typed) const { check(QString::number(typed)); }
    // Checks the product of the problem on show, or one more where not right.
    void answer(bool right) const { check(right ? product() : product() + 1); }
    // The product of the problem on show, as the drill holds it.
    int product() const { return m_state.multiplicand() * m_state.multiplier(); }
    // The problem on show as the labels read, such as " 7x 1".
    QString problem() const;

private:
    // The controls a round is worked with; null where each is found when asked for.
    struct Controls {
        QPushButton* next = nullptr;
        QPushButton* check = nullptr;
        QPushButton* startOver = nullptr;
        QPushButton* testMe = nullptr;
        QPushButton* dontTestMe = nullptr;
        QLineEdit* product = nullptr;
    };

    WindowManager* m_windows = nullptr; // the windows followed, or null for one window
    DrillWindow* m_window = nullptr;    // that one window
    const DrillState& m_state;
    Press m_press;
    Controls m_found;
};

} // namespace numbrook
