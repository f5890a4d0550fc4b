#include "info/frmhelp4.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "app/handler.h"
#include "app/windownames.h"

namespace numbrook {
namespace {

constexpr WindowStyle kStyle = maximizedWithoutControlBox(4680, 3195);

} // namespace

frmHelp4::frmHelp4(AppContext& context)
    : ChildWindow(QString::fromLatin1(windows::kMultiplicationHelp),
                  //: Window title: join the number and the name as in the title "Help 1 -- General
                  //: Information" of the other help window.
                  tr("Help 4 Multiplication"), kStyle)
{
    Designer d(this, sansSerif(12, true).toFont(), kWhite);
    Label5 = d.label("Label5", tr("Mulltiplication Help"), {3360, 480, 3255, 495}, sansSerif(13.5, true));
    Label1 = d.label("Label1", tr("1. Select the number range for your  multiplication problems."),
                     {1560, 1560, 8055, 375});
    //: "Product" is the caption of the box the child types the product into: quote it as the box
    //: is captioned. "The answer" is what the child works out, not the box called "Answer".
    Label2 = d.label("Label2", tr("2. Put the answer in the Product box."), {1560, 2160, 7335, 375});
    Label3 = d.label("Label3",
                     //: "Check Answer" is the button's caption: quote it as the button reads.
                     tr("3. Use the Check Answer button to see the correct answer and update your score."),
                     {1560, 2760, 8175, 735});
    //: "Start Over" is the button's caption: quote it as the button reads.
    Label4 = d.label("Label4", tr("4. Use the Start Over button to clear your score and reset the system."),
                     {1560, 3720, 7695, 735});

    //: Menu item that closes this window only; the program goes on.
    mnuExit = addMenuItem("mnuExit", tr("Exit", "close this window"));
    onEvent(context, mnuExit, &QAction::triggered, this,
            [&context] { context.windows.unload(QString::fromLatin1(windows::kMultiplicationHelp)); });
}

void frmHelp4::formLoad()
{
    // Nothing here takes the focus, so a screen reader is told the help.
    announce(this, readingOf({Label5, Label1, Label2, Label3, Label4}));
}

} // namespace numbrook
