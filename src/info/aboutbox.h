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
// Its design name, frmAbout, is its objectName.
//
// Design name     Member
// picIcon         m_icon
// lblTitle        m_title
// lblVersion      m_version
// lblDescription  m_makerBlock
// lblLink         m_homePageLink
// Line1(0)        m_whiteRule
// Line1(1)        m_greyRule
// lblDisclaimer   m_disclaimer
// cmdOK           m_okButton
// cmdSysInfo      m_sysInfoButton
class AboutBox final : public ChildWindow {
    Q_OBJECT
public:
    explicit AboutBox(AppContext& context);

    void formLoad() override;

protected:
    // Enter and Esc that no focused button takes press "OK", which closes the box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_icon;
    ClickableLabel* m_title;
    ClickableLabel* m_version;
    ClickableLabel* m_makerBlock; // the maker's notice and address
    LinkLabel* m_homePageLink;
    LineControl* m_whiteRule; // the two halves of the etched rule
    LineControl* m_greyRule;
    ClickableLabel* m_disclaimer;
    QPushButton* m_okButton;
    QPushButton* m_sysInfoButton;

    AppContext& m_context;
};

} // namespace numbrook
