#pragma once

#include "app/childwindow.h"
#include "widgets/clickablelabel.h"

namespace numbrook {

struct AppContext;

// The multiplication help, opened by the drill window's "Help".
class frmHelp4 final : public ChildWindow {
    Q_OBJECT
public:
    explicit frmHelp4(AppContext& context);

    void formLoad() override;

    ClickableLabel* Label5;
    ClickableLabel* Label1;
    ClickableLabel* Label2;
    ClickableLabel* Label3;
    ClickableLabel* Label4;
    QAction* mnuExit;
};

} // namespace numbrook
