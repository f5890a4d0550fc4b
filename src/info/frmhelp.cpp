#include "info/frmhelp.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "platform/identity.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "app/handler.h"
#include "app/weblink.h"
#include "widgets/linklabel.h"
#include "app/windownames.h"

namespace numbrook {
namespace {

constexpr WindowStyle kStyle{
    .opensMaximized = true,
    .controlBox = true,
    .minimizeButton = true,
    .maximizeButton = true,
    .fixedBorder = false,
    .designClientSize = QSize(312, 358), // 4680 x 5370 twips
};

} // namespace

frmhelp::frmhelp(AppContext& context)
    : ChildWindow(QString::fromLatin1(windows::kGeneralHelp),
                  //: Window title: join the number and the name as in the title "Help 4
                  //: Multiplication" of the other help window.
                  tr("Help 1 -- General Information"), kStyle),
      m_context(context)
{
    FontSpec boldItalic = sansSerif(12, true);
    boldItalic.italic = true;
    Designer d(this, sansSerif(12, true).toFont(), kWhite);
    Label1 = d.label("Label1", QString(), {720, 360, 7455, 255});
    //: The maker's web address follows beside it, on the same line.
    Label3 = d.label("Label3", tr("3. Other software is available at:  "), {720, 960, 4215, 375});
    lblLink = d.link("lblLink", {5040, 960, 4575, 375});
    setBackColour(lblLink, systemColour(SystemColour::TitleBarText));
    Label4 = d.label("Label4", tr("4. This program was designed by Corvanel Associates"), {720, 1440, 8055, 375});
    //: The maker's name and postal address follow under it.
    Label5 = d.label("Label5", tr("5. Direct all questions to:"), {720, 2040, 5415, 255});
    Label6 = d.label("Label6", QString::fromUtf8(kMakerName), {2040, 2640, 4215, 255}, boldItalic);
    Label7 = d.label("Label7", QString::fromUtf8(kMakerStreet), {2040, 3000, 3015, 495}, boldItalic);
    Label8 = d.label("Label8", QString::fromUtf8(kMakerCity), {2040, 3360, 1575, 375}, boldItalic);
    Label9 = d.label("Label9", QString::fromUtf8(kMakerTelephone), {2040, 3720, 1935, 375}, boldItalic);

    //: Menu item that closes this window only; the program goes on.
    mnuExit = addMenuItem("mnuExit", tr("Exit", "close this window"));
    onEvent(context, mnuExit, &QAction::triggered, this,
            [&context] { context.windows.unload(QString::fromLatin1(windows::kGeneralHelp)); });
}

void frmhelp::formLoad()
{
    setUpLinkLabel(m_context, lblLink,
                   QStringLiteral("http://%1%2").arg(QString::fromUtf8(kMakerHost),
                                                     QString::fromUtf8(kMakerProgramsPath)));
    // Nothing here takes the focus, so a screen reader is told the help.
    announce(this, readingOf({Label1, Label3, lblLink, Label4, Label5, Label6, Label7, Label8, Label9}));
}

} // namespace numbrook
