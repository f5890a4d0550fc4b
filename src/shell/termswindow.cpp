#include "shell/termswindow.h"

#include "app/appcontext.h"
#include "app/handler.h"
#include "app/withinreach.h"

#include "widgets/colours.h"
#include "widgets/design.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace numbrook {
namespace {

const QSize kDesignClientSize = twipsSize(9420, 8490);

QFont dialogFont()
{
    return sansSerif(8.25).toFont();
}

} // namespace

TermsWindow::TermsWindow(AppContext& context, AgreementStore store)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint),
      m_context(context),
      m_store(std::move(store))
{
    setObjectName(QStringLiteral("frmAgree"));
    resize(atTextScale(kDesignClientSize));
}

// Most runs pass straight on to the main window, so the title, the controls,
// and the fonts they measure themselves in, wait until the terms are to be
// shown.
void TermsWindow::buildDesign()
{
    setWindowTitle(tr("License"));
    Designer d(scrollingPage(this, kDesignClientSize, m_context.platform.pointsByTouch()), dialogFont(),
               systemColour(SystemColour::ButtonFace));
    m_heading =
        d.label("Label1", tr("Software License Agreement"), {2400, 240, 3855, 495}, sansSerif(12, true));
    // The leading blanks push the sentence towards the middle of the band.
    m_mustReadBand =
        d.label("Label2", QString(40, u' ') + tr("You must read the License Agreement in order to continue."),
                {-1200, 720, 11895, 375}, sansSerif(9.75, true));
    m_mustReadBand->setWordWrap(false);
    setBackColour(m_mustReadBand, systemColour(SystemColour::TitleBarText));
    m_termsText = d.multiLineTextBox("Text1", {1200, 1440, 7095, 4695});
    // A screen reader names the terms by the heading above them.
    m_termsText->setAccessibleName(m_heading->text());
    m_acceptOption =
        d.option("Option1", tr("I accept terms of the  License."), {3480, 6360, 2655, 255}, false);
    m_declineOption =
        d.option("Option2", tr("I do not accept terms of the  License."), {3480, 6720, 3255, 255}, false);
    m_nextButton = d.button("Command1", tr("Next >"), {2640, 7200, 1815, 615});
    m_cancelButton = d.button("Command2", tr("Cancel"), {4920, 7200, 1575, 615});

    setTabOrder(m_termsText, m_acceptOption);
    setTabOrder(m_acceptOption, m_declineOption);
    setTabOrder(m_declineOption, m_nextButton);
    setTabOrder(m_nextButton, m_cancelButton);
    m_termsText->setFocus();

    onEvent(m_context, m_nextButton, &QPushButton::clicked, this, [this] { onNext(); });
    onEvent(m_context, m_cancelButton, &QPushButton::clicked, this, [this] { onCancel(); });
}

void TermsWindow::formLoad()
{
    if (m_store.readAgreement() != "no") {
        passToMainWindow();
        return;
    }
    buildDesign();
    m_termsText->setPlainText(m_store.readTerms());
    // No larger than the screen, title bar included: a design larger than
    // that scrolls in the window.
    const QRect room = screen()->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    QSize shown = size().boundedTo(room.size() - QSize(0, titleBar));
    if (shown.height() < height())
        shown.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    shown = shown.boundedTo(room.size());
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, room.adjusted(0, titleBar, 0, 0)));
    // Shown at its own size and place, framed: show() would let a system
    // whose windows fill the screen by default (a browser page) stretch the
    // terms over the whole page.
    setVisible(true);
    // On a screen narrower than the design (a phone), where the terms take
    // the screen's whole width, their frame too stays within it, where the
    // system knows the frame by now (a browser page draws it itself).
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (room.width() < kDesignClientSize.width() && width() + frame.left() + frame.right() > room.width() &&
        room.width() > frame.left() + frame.right()) {
        shown.setWidth(room.width() - frame.left() - frame.right());
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown,
                                        room.adjusted(frame.left(), titleBar, -frame.right(), 0)));
    }
    // The terms have the focus from the start. A system that activates the
    // window before its controls show (a browser page) gives it elsewhere.
    if (focusWidget() != m_termsText)
        m_termsText->setFocus();
}

void TermsWindow::onNext()
{
    if (!m_acceptOption->isChecked())
        m_context.platform.endProgram(0);
    m_store.recordAcceptance();
    passToMainWindow();
}

void TermsWindow::onCancel()
{
    m_context.platform.endProgram(0);
}

void TermsWindow::passToMainWindow()
{
    // Hidden, not closed: closing this window means ending the program.
    hide();
    deleteLater();
    emit termsAccepted();
}

void TermsWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    runHandler(m_context, [this] { m_context.platform.endProgram(0); });
}

} // namespace numbrook
