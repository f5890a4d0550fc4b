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

    ClickableLabel* Label1;
    ClickableLabel* Label3;
    LinkLabel* lblLink;
    ClickableLabel* Label4;
    ClickableLabel* Label5;
    ClickableLabel* Label6;
    ClickableLabel* Label7;
    ClickableLabel* Label8;
    ClickableLabel* Label9;
    QAction* mnuExit;

private:
    AppContext& m_context;
};

} // namespace numbrook
