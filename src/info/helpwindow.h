#pragma once

#include "app/childwindow.h"

#include "widgets/clickablelabel.h"
#include "widgets/linklabel.h"

namespace numbrook {

struct AppContext;

// The general information window, opened by the main window's "Help".
// Its design name, frmhelp, is its objectName.
//
// Design name   Member
// Label1        m_firstLine
// Label3        m_otherSoftware
// lblLink       m_programsLink
// Label4        m_designedBy
// Label5        m_questionsTo
// Label6        m_makerName
// Label7        m_street
// Label8        m_city
// Label9        m_telephone
// mnuExit       m_exitMenuItem
class HelpWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit HelpWindow(AppContext& context);

    void formLoad() override;

private:
    ClickableLabel* m_firstLine;     // left empty
    ClickableLabel* m_otherSoftware; // "3. Other software is available at:"
    LinkLabel* m_programsLink;       // the maker's page of programs
    ClickableLabel* m_designedBy;    // "4. This program was designed by ..."
    ClickableLabel* m_questionsTo;   // "5. Direct all questions to:"
    ClickableLabel* m_makerName;
    ClickableLabel* m_street;
    ClickableLabel* m_city;
    ClickableLabel* m_telephone;
    QAction* m_exitMenuItem;

    AppContext& m_context;
};

} // namespace numbrook
