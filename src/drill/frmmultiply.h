#pragma once

#include "app/childwindow.h"
#include "drill/drillrules.h"
#include "widgets/clickablelabel.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace numbrook {

class Module1;
struct AppContext;

// The drill window: the problem, the entry box, the face, the choice of table
// and order, the score and the strip of faces of a test round.
class frmMultiply final : public ChildWindow {
    Q_OBJECT
public:
    frmMultiply(AppContext& context, Module1& drill);

    void formLoad() override;

private:
    // Controls, as named in the window's design.
    ClickableLabel* Label1;  // shows Multiplicand
    ClickableLabel* Label2;  // shows Multiplier
    ClickableLabel* Label3;  // "Multiplicand" caption
    ClickableLabel* Label4;  // "Multiplier" caption
    ClickableLabel* Label5;  // "Product" caption
    ClickableLabel* Label6;  // the times sign
    ClickableLabel* Label7;  // the rule under the problem
    ClickableLabel* Label8;  // the program's name
    ClickableLabel* Label10; // "Right" caption
    ClickableLabel* Label11; // "Wrong" caption
    ClickableLabel* Label12; // "Total" caption
    ClickableLabel* Label13; // "Percent" caption; picks the 0 table in test mode
    ClickableLabel* Label14; // shows RightCount
    ClickableLabel* Label15; // shows WrongCount
    ClickableLabel* Label16; // shows TotalCount
    ClickableLabel* Label17; // shows PercentRight
    ClickableLabel* Label18; // "Answer" caption
    ClickableLabel* Label19; // "Score:" heading
    QLineEdit* txtDiff;      // the product the child types
    QLineEdit* txtAnswer;    // the right product, after a check
    std::array<QLabel*, 13> Picture1{};   // 0: the face just checked; 1 to 12: the strip
    QGroupBox* Frame1;       // Select Table
    QGroupBox* Frame2;       // Select Mode
    std::array<QRadioButton*, 17> Option{}; // Option[1] to Option[12], Option[13] the 0 table,
                                            // Option[14] 0-12, Option[15] Sequential, Option[16] Random
    QPushButton* cmdNext;
    QPushButton* cmdCheck;
    QPushButton* cmdStartOver;
    QPushButton* Command1;  // Test Me
    QPushButton* Command2;  // Don't Test Me
    QAction* mnuHelp;
    QAction* mnuExit;

    void buildDesign();
    void connectHandlers();
    void setTabOrder();

    void txtDiff_Enter();
    void cmdNext_Click();
    void cmdCheck_Click();
    void cmdStartOver_Click();
    void Command1_Click();
    void Command2_Click();
    void tableOption_Click(int number);
    void Option14_Click();
    void Option15_Click();
    void Label13_Click();
    void mnuHelp_Click();
    void mnuExit_Click();

    // Start Over, also run at the end of a test round.
    void startOver();
    void clearScoreAndProblem();
    void showScore(bool visible);
    void hidePictures();
    void showFace(QLabel* picture, bool right);
    // What a screen reader is told of the problem on show and of a check.
    QString problemText() const;
    QString checkResultText(bool right) const;

    AppContext& m_context;
    Module1& m_drill;   // the state, read for display
    DrillRules m_rules; // every change to it
};

} // namespace numbrook
