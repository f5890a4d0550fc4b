#include "shell/frmwelcome.h"

#include "app/announcer.h"
#include "widgets/clickablelabel.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "app/windownames.h"
#include "platform/identity.h"

namespace numbrook {
namespace {

constexpr WindowStyle kStyle = maximizedWithoutControlBox(10770, 8310);

} // namespace

frmWelcome::frmWelcome()
    : ChildWindow(QString::fromLatin1(windows::kWelcome), tr("Welcome"), kStyle)
{
    const FontSpec notice = serif(14.25, true, true);
    Designer d(this, serif(20.25, true, false).toFont(), kLightCyan);
    Label3 = d.label("Label3", QString::fromUtf8(kProgramName), {3720, 2040, 5895, 1215},
                     serif(27.75, true, true), Align::Centre);
    Label2 = d.label("Label2", QString(), {5040, 3480, 3255, 615});
    // The notice is a sentence of the program's own, read in the user's language.
    Label4 = d.label("Label4", tr("Copyright © 2026 Corvanel Associates"), {3840, 5280, 5295, 495}, notice);
    Label1 = d.label("Label1", QString::fromUtf8(kMakerName) + QStringLiteral(" Software"), {4560, 6240, 4215, 495},
                     notice);
    updateReading();
}

void frmWelcome::setVersionText(const QString& text)
{
    Label2->setText(text);
    fitToCaption(Label2);
    updateReading();
}

// Nothing on the welcome screen takes the focus, so the screen itself carries
// its words for a screen reader to read with its name.
void frmWelcome::updateReading()
{
    setReading(readingOf({Label3, Label2, Label4, Label1}));
}

} // namespace numbrook
