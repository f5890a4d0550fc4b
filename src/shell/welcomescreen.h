#pragma once

#include "app/childwindow.h"

#include "widgets/clickablelabel.h"

namespace numbrook {

// The welcome screen that fills the main window when it opens.
// Its design name, frmWelcome, is its objectName.
//
// Design name   Member
// Label3        m_programName
// Label2        m_versionLine
// Label4        m_copyright
// Label1        m_makerName
class WelcomeScreen final : public ChildWindow {
    Q_OBJECT
public:
    WelcomeScreen();

    // The version line under the program's name.
    void setVersionText(const QString& text);

private:
    ClickableLabel* m_programName;
    ClickableLabel* m_versionLine; // written when the main window opens
    ClickableLabel* m_copyright;
    ClickableLabel* m_makerName;

    void updateReading();
};

} // namespace numbrook
