#pragma once

#include "app/childwindow.h"
#include "widgets/clickablelabel.h"
#include "widgets/linklabel.h"

namespace numbrook {

struct AppContext;

// The general information window, opened by the main window's "Help".
class frmhelp final : public ChildWindow {
    Q_OBJECT
public:
    explicit frmhelp(AppContext& context);

    void formLoad() override;

private:
    ClickableLabel* Label1;  // the first line, left empty
    ClickableLabel* Label3;  // "3. Other software is available at:"
    LinkLabel* lblLink;      // the maker's page of programs
    ClickableLabel* Label4;  // "4. This program was designed by ..."
    ClickableLabel* Label5;  // "5. Direct all questions to:"
    ClickableLabel* Label6;  // the maker's name
    ClickableLabel* Label7;  // street
    ClickableLabel* Label8;  // city
    ClickableLabel* Label9;  // telephone
    QAction* mnuExit;

    AppContext& m_context;
};

} // namespace numbrook
