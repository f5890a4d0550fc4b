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

private:
    ClickableLabel* Label3; // the program's name
    ClickableLabel* Label2; // the version line, written by the main window's load
    ClickableLabel* Label4; // the copyright notice
    ClickableLabel* Label1; // the maker's name

    void updateReading();
};

} // namespace numbrook
