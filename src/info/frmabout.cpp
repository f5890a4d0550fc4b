#include "info/frmabout.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "platform/identity.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "app/handler.h"
#include "widgets/linecontrol.h"
#include "app/weblink.h"
#include "widgets/linklabel.h"
#include "info/sysinfo.h"
#include "app/version.h"
#include "app/windownames.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>

namespace numbrook {
namespace {

// The layout is in twips, 15 to a pixel: 5865 / 15 = 391 and 4125 / 15 = 275. A change to the size
// here has to leave room for the twip coordinates used in the constructor.
constexpr WindowStyle kStyle{
    .opensMaximized = false,
    .controlBox = false,
    .minimizeButton = false,
    .maximizeButton = false,
    .fixedBorder = true,
    .designClientSize = QSize(391, 275), // 5865 x 4125 twips
};

const QColor kPictureGrey(192, 192, 192);
const QColor kMidGrey(128, 128, 128);

} // namespace

frmAbout::frmAbout(AppContext& context)
    : ChildWindow(QString::fromLatin1(windows::kAbout), QString(), kStyle), m_context(context)
{
    Designer d(this, sansSerif(8.25).toFont(), systemColour(SystemColour::ButtonFace));
    picIcon = d.picture("picIcon", {120, 240, 1305, 1125});
    setBackColour(picIcon, kPictureGrey);
    // The box takes the size of its picture.
    const QPixmap picture(QStringLiteral(":/info/numbrook.bmp"));
    picIcon->setPixmap(picture);
    // The design size of 1305 x 1125 twips, 87 x 75 pixels, gives way to the bitmap's own size
    // here; only the position, 120 and 240 twips, stays in force.
    picIcon->resize(picture.size());
    picIcon->setAccessibleName(QString::fromLatin1(kProgramName));

    lblTitle = d.label("lblTitle", QString(), {1650, 240, 3135, 480});
    setTextColour(lblTitle, kBlack);
    lblVersion = d.label("lblVersion", QString(), {1650, 780, 4095, 225});
    lblDescription = d.label("lblDescription", QString(), {1650, 1125, 2895, 1050});
    setTextColour(lblDescription, kBlack);
    lblLink = d.link("lblLink", {1560, 2400, 3135, 255});
    // Grey above white: the white line, two pixels wide, shows below the grey one.
    Line1_0 = d.line("Line1(0)", 240, 2760, 5657, 2760, kWhite, 2);
    // Starts 15 twips, one pixel, to the left of the white line and ends at the same point. It
    // relies on being created second to lie on top.
    Line1_1 = d.line("Line1(1)", 225, 2760, 5657, 2760, kMidGrey, 1);
    lblDisclaimer = d.label("lblDisclaimer", QString(), {255, 2880, 3870, 825});
    setTextColour(lblDisclaimer, kBlack);
    cmdOK = d.button("cmdOK", tr("OK"), {4245, 2880, 1467, 345});
    cmdOK->setDefault(true);
    //: Button that starts the system's information viewer; "&" marks the access key.
    cmdSysInfo = d.button("cmdSysInfo", tr("&System Info..."), {4260, 3315, 1452, 345});

    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, lblLink);
    // The window is not on screen yet; Qt remembers the choice and gives OK the focus once the
    // window becomes active.
    cmdOK->setFocus();

    onEvent(context, cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    onEvent(context, cmdSysInfo, &QPushButton::clicked, this, [&context] { StartSysInfo(context); });
}

void frmAbout::formLoad()
{
    m_context.windows.unload(QString::fromLatin1(windows::kWelcome));
    lblVersion->setText(VersionText());
    // The heading and the window title take the name from the context when the box loads, whereas
    // the picture's accessible name is the constant kProgramName.
    lblTitle->setText(m_context.applicationTitle);
    setWindowTitle(tr("About %1").arg(m_context.applicationTitle));
    // The empty second item becomes a blank line between the notice and the maker's name.
    lblDescription->setText(QStringList{QString::fromUtf8(kMakerAboutNotice), QString(),
                                        QStringLiteral("CORVANEL ASSOCIATES"),
                                        QString::fromUtf8(kMakerStreet), QString::fromUtf8(kMakerCity)}
                                .join(QStringLiteral("\r\n")));
    // A sentence of the program's own, so it is read in the user's language.
    lblDisclaimer->setText(tr("Numbrook is free to use at home and at school. It comes with no warranty of any kind."));
    // Translated texts differ in length, so the fitting must come after the captions are set. The
    // link is not in this list.
    for (QLabel* label : {lblTitle, lblVersion, lblDescription, lblDisclaimer})
        fitToCaption(label);
    setUpLinkLabel(m_context, lblLink, QStringLiteral("http://") + QString::fromUtf8(kMakerHost));
    // The focus goes to OK; what the box says is told after it.
    announce(this, readingOf({lblTitle, lblVersion, lblDescription, lblLink, lblDisclaimer}));
}

void frmAbout::cmdOK_Click()
{
    m_context.windows.unload(QString::fromLatin1(windows::kAbout));
    m_context.windows.load(QString::fromLatin1(windows::kWelcome));
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Reached when the focused control has not used the key itself, as when a push button ignores
    // Esc. Other keys must go on to the base class, or its own key handling would be lost.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        cmdOK->click();
        return;
    default:
        ChildWindow::keyPressEvent(event);
    }
}

} // namespace numbrook
