#include "shell/welcomescreen.h"

#include "app/announcer.h"

#include "widgets/clickablelabel.h"
#include "widgets/colours.h"
#include "widgets/design.h"

#include "platform/identity.h"

namespace numbrook {

WelcomeScreen::WelcomeScreen()
    : ChildWindow(QStringLiteral("frmWelcome"), tr("Welcome"), maximizedWithoutControlBox(10770, 8310))
{
    const FontSpec notice = serif(14.25, true, true);
    Designer d(this, serif(20.25, true, false).toFont(), kLightCyan);
    m_programName =
        d.label("Label3", programName(), {3720, 2040, 5895, 1215}, serif(27.75, true, true), Align::Centre);
    m_versionLine = d.label("Label2", QString(), {5040, 3480, 3255, 615});
    // The notice is a sentence of the program's own, read in the user's language.
    //: %1 is the year, %2 the maker's name.
    m_copyright =
        d.label("Label4", tr("Copyright © %1 %2").arg(QString::fromLatin1(kCopyrightYear), makerName()),
                {3840, 5280, 5295, 495}, notice);
    m_makerName =
        d.label("Label1", makerName() + QStringLiteral(" Software"), {4560, 6240, 4215, 495}, notice);
    updateReading();
}

void WelcomeScreen::setVersionText(const QString& text)
{
    m_versionLine->setText(text);
    fitToCaption(m_versionLine);
    updateReading();
}

// Nothing on the welcome screen takes the focus, so the screen itself carries
// its words for a screen reader to read with its name.
void WelcomeScreen::updateReading()
{
    setReading(readingOf({m_programName, m_versionLine, m_copyright, m_makerName}));
}

} // namespace numbrook
