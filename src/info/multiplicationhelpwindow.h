#pragma once

#include "app/childwindow.h"

#include "widgets/clickablelabel.h"

namespace numbrook {

struct AppContext;

// The multiplication help, opened by the drill window's "Help".
// Its design name, frmHelp4, is its objectName.
//
// Design name   Member
// Label5        m_heading
// Label1        m_rangeStep
// Label2        m_productStep
// Label3        m_checkStep
// Label4        m_startOverStep
// mnuExit       m_exitMenuItem
class MultiplicationHelpWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit MultiplicationHelpWindow(AppContext& context);

    void formLoad() override;

private:
    ClickableLabel* m_heading;
    ClickableLabel* m_rangeStep;     // step 1: the number range
    ClickableLabel* m_productStep;   // step 2: the Product box
    ClickableLabel* m_checkStep;     // step 3: Check Answer
    ClickableLabel* m_startOverStep; // step 4: Start Over
    QAction* m_exitMenuItem;
};

} // namespace numbrook
