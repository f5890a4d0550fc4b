#pragma once

#include "app/childwindow.h"
#include "widgets/clickablelabel.h"
#include "widgets/linklabel.h"

class QLabel;
class QPushButton;

namespace numbrook {

class LineControl;
struct AppContext;

// The About box: the program's name, version and maker, a link to the maker's
// home page and a way to the system information viewer.
class frmAbout final : public ChildWindow {
    Q_OBJECT
public:
    explicit frmAbout(AppContext& context);

    void formLoad() override;

protected:
    // Enter and Esc that no focused button takes press "OK".
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* picIcon;
    ClickableLabel* lblTitle;
    ClickableLabel* lblVersion;
    ClickableLabel* lblDescription; // the maker's notice and address
    LinkLabel* lblLink;             // the maker's home page
    LineControl* Line1_0; // Line1(0), the white half of the etched rule
    LineControl* Line1_1; // Line1(1), the grey half
    ClickableLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

    void cmdOK_Click();

    AppContext& m_context;
};

} // namespace numbrook
