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

private:
    ClickableLabel* Label5; // the heading
    ClickableLabel* Label1; // step 1: the number range
    ClickableLabel* Label2; // step 2: the Product box
    ClickableLabel* Label3; // step 3: Check Answer
    ClickableLabel* Label4; // step 4: Start Over
    QAction* mnuExit;
};

} // namespace numbrook
