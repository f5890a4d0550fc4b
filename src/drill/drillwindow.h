#pragma once

#include "drill/drillrules.h"

#include "app/childwindow.h"

#include "widgets/clickablelabel.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace numbrook {

struct AppContext;
struct FontSpec;
class Designer;

// The drill window: the problem, the entry box, the face, the choice of table
// and order, the score and the strip of faces of a test round.
// Its design name, frmMultiply, is its objectName.
//
// Its controls by their design names, which stay their objectNames:
//   Label1, Label2        m_multiplicand, m_multiplier (the factors on show)
//   Label3, Label4, Label5, Label18
//                         m_multiplicandCaption, m_multiplierCaption,
//                         m_productCaption, m_answerCaption
//   Label6, Label7, Label8
//                         m_timesSign, m_rule, m_programName
//   Label10 to Label13    m_rightCaption, m_wrongCaption, m_totalCaption,
//                         m_percentCaption (a click picks the 0 table)
//   Label14 to Label17    m_rightCount, m_wrongCount, m_totalCount, m_percentRight
//   Label19               m_scoreHeading
//   txtDiff, txtAnswer    m_productBox (typed by the child), m_answerBox
//   Picture1(0)           m_face (the face just checked)
//   Picture1(1) to (12)   m_strip[0] to m_strip[11] (a test round's faces)
//   Frame1, Frame2        m_tableFrame, m_orderFrame
//   Option1 to Option12, Option13
//                         m_tableOptions[1] to [12], m_tableOptions[0]
//   Option14              m_everyTableOption ("0-12")
//   Option15, Option16    m_sequentialOption, m_randomOption
//   cmdNext, cmdCheck, cmdStartOver
//                         m_nextButton, m_checkButton, m_startOverButton
//   Command1, Command2    m_testMeButton, m_dontTestMeButton
//   mnuHelp, mnuExit      m_helpItem, m_exitItem
class DrillWindow final : public ChildWindow {
    Q_OBJECT
public:
    DrillWindow(AppContext& context, DrillState& drill);

    void formLoad() override;

private:
    // The problem as the window shows it; blank factors count as 0.
    struct Problem {
        double multiplicand = 0;
        double multiplier = 0;
    };

    ClickableLabel* m_multiplicand;
    ClickableLabel* m_multiplier;
    ClickableLabel* m_multiplicandCaption;
    ClickableLabel* m_multiplierCaption;
    ClickableLabel* m_productCaption;
    ClickableLabel* m_timesSign;
    ClickableLabel* m_rule;
    ClickableLabel* m_programName;
    ClickableLabel* m_rightCaption;
    ClickableLabel* m_wrongCaption;
    ClickableLabel* m_totalCaption;
    ClickableLabel* m_percentCaption;
    ClickableLabel* m_rightCount;
    ClickableLabel* m_wrongCount;
    ClickableLabel* m_totalCount;
    ClickableLabel* m_percentRight;
    ClickableLabel* m_answerCaption;
    ClickableLabel* m_scoreHeading;
    QLineEdit* m_productBox;
    QLineEdit* m_answerBox;
    QLabel* m_face;
    std::array<QLabel*, kRoundLength> m_strip{}; // the faces of a round's answers, in order
    QGroupBox* m_tableFrame;
    QGroupBox* m_orderFrame;
    std::array<QRadioButton*, kLastFactor + 1> m_tableOptions{}; // by table, 0 to 12
    QRadioButton* m_everyTableOption;
    QRadioButton* m_sequentialOption;
    QRadioButton* m_randomOption;
    QPushButton* m_nextButton;
    QPushButton* m_checkButton;
    QPushButton* m_startOverButton;
    QPushButton* m_testMeButton;
    QPushButton* m_dontTestMeButton;
    QAction* m_helpItem;
    QAction* m_exitItem;

    void buildDesign();
    void buildProblem(Designer& d);
    void buildFaces(Designer& d);
    void buildScore(Designer& d);
    void buildChoices(Designer& d);
    void buildButtons(Designer& d);
    void describeForScreenReaders();
    void connectHandlers();
    void applyTabOrder();

    void onProductEntered();
    void onNextProblem();
    void onCheckAnswer();
    void onStartOver();
    void onTestMe();
    void onDontTestMe();
    void onHelp();
    void onExit();

    // Start Over, also run at the end of a test round.
    void startOver();
    void clearScoreAndProblem();
    void emptyBoxes();
    void showProblem(const Problem& problem);
    void showScore(bool visible);
    void hidePictures();
    void showFace(QLabel* picture, bool right);

    AppContext& m_context;
    const DrillState& m_drill; // the state, which lasts the run, read for display
    DrillRules m_rules;        // every change to it, and the choices of this window
    Problem m_shown;           // the factors on show, which a check judges against
};

} // namespace numbrook
