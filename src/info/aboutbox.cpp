/*
 * Builds the About box in two stages. The constructor places the controls by fixed design
 * coordinates, with the labels still empty, and connects the buttons; formLoad then fills in the
 * texts, fits the labels to them and announces them to a screen reader. The box does not close
 * itself: OK, clicked or reached through keyPressEvent, emits closeWanted and leaves the closing
 * to whoever is connected to that signal.
 */
#include "info/aboutbox.h"

#include "info/sysinfo.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "app/handler.h"
#include "app/version.h"
#include "app/weblink.h"

#include "widgets/colours.h"
#include "widgets/design.h"
#include "widgets/linecontrol.h"
#include "widgets/linklabel.h"

#include "platform/identity.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>

namespace numbrook {
namespace {

constexpr WindowStyle kStyle = fixedDialog(5865, 4125);

const QColor kPictureGrey(192, 192, 192);
const QColor kMidGrey(128, 128, 128);

} // namespace

AboutBox::AboutBox(AppContext& context)
    : ChildWindow(QStringLiteral("frmAbout"), QString(), kStyle),
      m_context(context)
{
    Designer d(this, sansSerif(8.25).toFont(), systemColour(SystemColour::ButtonFace));
    m_icon = d.picture("picIcon", {120, 240, 1305, 1125});
    setBackColour(m_icon, kPictureGrey);
    // The box takes the size of its picture.
    const QPixmap picture(QStringLiteral(":/info/numbrook.bmp"));
    m_icon->setPixmap(picture);
    // Replaces the design size given above. If the picture cannot be loaded, the pixmap is null
    // and its size is 0 x 0, so the box shrinks to nothing.
    m_icon->resize(picture.size());
    m_icon->setAccessibleName(programName());

    m_title = d.label("lblTitle", QString(), {1650, 240, 3135, 480});
    setTextColour(m_title, kBlack);
    m_version = d.label("lblVersion", QString(), {1650, 780, 4095, 225});
    m_makerBlock = d.label("lblDescription", QString(), {1650, 1125, 2895, 1050});
    setTextColour(m_makerBlock, kBlack);
    m_homePageLink = d.link("lblLink", {1560, 2400, 3135, 255});
    // Grey above white: the white line, two pixels wide, shows below the grey one.
    m_whiteRule = d.line("Line1(0)", 240, 2760, 5657, 2760, kWhite, 2);
    // Must be created after the white line: Qt stacks a later sibling on top, and in the other
    // order white would cover the grey.
    m_greyRule = d.line("Line1(1)", 225, 2760, 5657, 2760, kMidGrey, 1);
    m_disclaimer = d.label("lblDisclaimer", QString(), {255, 2880, 3870, 825});
    setTextColour(m_disclaimer, kBlack);
    m_okButton = d.button("cmdOK", tr("OK"), {4245, 2880, 1467, 345});
    m_okButton->setDefault(true);
    //: Button that starts the system's information viewer; "&" marks the access key.
    m_sysInfoButton = d.button("cmdSysInfo", tr("&System Info..."), {4260, 3315, 1452, 345});

    // Each call puts its second widget right after its first, so the pairs must follow the chain:
    // OK, System Info, link.
    setTabOrder(m_okButton, m_sysInfoButton);
    setTabOrder(m_sysInfoButton, m_homePageLink);
    m_okButton->setFocus();

    onEvent(context, m_okButton, &QPushButton::clicked, this, [this] { emit closeWanted(); });
    // The capture refers to the caller's AppContext, not to the constructor's parameter, so it
    // stays valid after the constructor returns as long as that object outlives the box.
    onEvent(context, m_sysInfoButton, &QPushButton::clicked, this, [&context] { startSysInfo(context); });
}

void AboutBox::formLoad()
{
    m_version->setText(versionText());
    m_title->setText(programName());
    setWindowTitle(tr("About %1").arg(programName()));
    m_makerBlock->setText(QStringList{QString::fromUtf8(kMakerAboutNotice), QString(),
                                      QString::fromUtf8(kMakerNameUpper), QString::fromUtf8(kMakerStreet),
                                      QString::fromUtf8(kMakerCity)}
                              .join(QStringLiteral("\r\n")));
    // A sentence of the program's own, so it is read in the user's language.
    m_disclaimer->setText(
        tr("Numbrook is free to use at home and at school. It comes with no warranty of any kind."));
    // Has to follow the setText calls, because the labels were created with empty captions.
    for (QLabel* label : {m_title, m_version, m_makerBlock, m_disclaimer})
        fitToCaption(label);
    setUpLinkLabel(m_context, m_homePageLink, QStringLiteral("http://") + QString::fromUtf8(kMakerHost));
    // The focus goes to OK; what the box says is told after it.
    announce(this, readingOf({m_title, m_version, m_makerBlock, m_homePageLink, m_disclaimer}));
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
    // listed. Going through click() gives the keys the same path as the mouse.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        m_okButton->click();
        return;
    default:
        ChildWindow::keyPressEvent(event);
    }
}

} // namespace numbrook
