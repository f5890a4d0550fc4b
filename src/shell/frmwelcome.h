#pragma once

#include "app/childwindow.h"
#include "widgets/clickablelabel.h"

namespace numbrook {

// The welcome screen that fills the main window when it opens.
class frmWelcome final : public ChildWindow {
    Q_OBJECT
public:
    frmWelcome();

    // The version line under the program's name.
    void setVersionText(const QString& text);

    ClickableLabel* Label3;
    ClickableLabel* Label2; // the version line, written by the main window's load
    ClickableLabel* Label4;
    ClickableLabel* Label1;

private:
    void updateReading();
};

} // namespace numbrook
