#include "info/helpwindow.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "app/handler.h"
#include "app/weblink.h"

#include "widgets/colours.h"
#include "widgets/design.h"
#include "widgets/linklabel.h"

#include "platform/identity.h"

namespace numbrook {

HelpWindow::HelpWindow(AppContext& context)
    : ChildWindow(QStringLiteral("frmhelp"),
                  //: Window title: join the number and the name as in the title "Help 4
                  //: Multiplication" of the other help window.
                  tr("Help 1 -- General Information"), maximizedDocument(4680, 5370)),
      m_context(context)
{
    FontSpec boldItalic = sansSerif(12, true);
    boldItalic.italic = true;
    Designer d(this, sansSerif(12, true).toFont(), kWhite);
    m_firstLine = d.label("Label1", QString(), {720, 360, 7455, 255});
    //: The maker's web address follows beside it, on the same line.
    m_otherSoftware = d.label("Label3", tr("3. Other software is available at:  "), {720, 960, 4215, 375});
    m_programsLink = d.link("lblLink", {5040, 960, 4575, 375});
    setBackColour(m_programsLink, systemColour(SystemColour::TitleBarText));
    //: %1 is the maker's name.
    m_designedBy =
        d.label("Label4", tr("4. This program was designed by %1").arg(makerName()), {720, 1440, 8055, 375});
    //: The maker's name and postal address follow under it.
    m_questionsTo = d.label("Label5", tr("5. Direct all questions to:"), {720, 2040, 5415, 255});
    m_makerName = d.label("Label6", makerName(), {2040, 2640, 4215, 255}, boldItalic);
    m_street = d.label("Label7", QString::fromUtf8(kMakerStreet), {2040, 3000, 3015, 495}, boldItalic);
    m_city = d.label("Label8", QString::fromUtf8(kMakerCity), {2040, 3360, 1575, 375}, boldItalic);
    m_telephone = d.label("Label9", QString::fromUtf8(kMakerTelephone), {2040, 3720, 1935, 375}, boldItalic);

    //: Menu item that closes this window only; the program goes on.
    m_exitMenuItem = addMenuItem("mnuExit", tr("Exit", "close this window"));
    onEvent(context, m_exitMenuItem, &QAction::triggered, this, [this] { emit closeWanted(); });
}

void HelpWindow::formLoad()
{
    setUpLinkLabel(m_context, m_programsLink,
                   QStringLiteral("http://%1%2")
                       .arg(QString::fromUtf8(kMakerHost), QString::fromUtf8(kMakerProgramsPath)));
    // Nothing here takes the focus, so a screen reader is told the help.
    announce(this,
             readingOf({m_firstLine, m_otherSoftware, m_programsLink, m_designedBy, m_questionsTo,
                        m_makerName, m_street, m_city, m_telephone}));
}

} // namespace numbrook
