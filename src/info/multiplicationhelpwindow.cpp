#include "info/multiplicationhelpwindow.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "app/handler.h"

#include "widgets/colours.h"
#include "widgets/design.h"

namespace numbrook {

MultiplicationHelpWindow::MultiplicationHelpWindow(AppContext& context)
    : ChildWindow(QStringLiteral("frmHelp4"),
                  //: Window title: join the number and the name as in the title "Help 1 -- General
                  //: Information" of the other help window.
                  tr("Help 4 Multiplication"), maximizedWithoutControlBox(4680, 3195))
{
    Designer d(this, sansSerif(12, true).toFont(), kWhite);
    m_heading = d.label("Label5", tr("Mulltiplication Help"), {3360, 480, 3255, 495}, sansSerif(13.5, true));
    m_rangeStep = d.label("Label1", tr("1. Select the number range for your  multiplication problems."),
                          {1560, 1560, 8055, 375});
    //: "Product" is the caption of the box the child types the product into: quote it as the box
    //: is captioned. "The answer" is what the child works out, not the box called "Answer".
    m_productStep = d.label("Label2", tr("2. Put the answer in the Product box."), {1560, 2160, 7335, 375});
    m_checkStep =
        d.label("Label3",
                //: "Check Answer" is the button's caption: quote it as the button reads.
                tr("3. Use the Check Answer button to see the correct answer and update your score."),
                {1560, 2760, 8175, 735});
    m_startOverStep = d.label("Label4",
                              //: "Start Over" is the button's caption: quote it as the button reads.
                              tr("4. Use the Start Over button to clear your score and reset the system."),
                              {1560, 3720, 7695, 735});

    //: Menu item that closes this window only; the program goes on.
    m_exitMenuItem = addMenuItem("mnuExit", tr("Exit", "close this window"));
    onEvent(context, m_exitMenuItem, &QAction::triggered, this, [this] { emit closeWanted(); });
}

void MultiplicationHelpWindow::formLoad()
{
    // Nothing here takes the focus, so a screen reader is told the help.
    announce(this, readingOf({m_heading, m_rangeStep, m_productStep, m_checkStep, m_startOverStep}));
}

} // namespace numbrook
