#include "shell/frmagree.h"

#include "app/appcontext.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "app/handler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace numbrook {
namespace {

const QSize kDesignClientSize = twipsSize(9420, 8490);

QFont dialogFont()
{
    return sansSerif(8.25).toFont();
}

} // namespace

frmAgree::frmAgree(AppContext& context, AgreementStore store, std::function<void()> loadMainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_context(context), m_store(std::move(store)), m_loadMainWindow(std::move(loadMainWindow))
{
    setObjectName(QStringLiteral("frmAgree"));
    setWindowTitle(tr("License"));
    resize(kDesignClientSize);
}

// Most runs pass straight on to the main window, so the controls, and the
// fonts they measure themselves in, wait until the terms are to be shown.
void frmAgree::buildDesign()
{
    Designer d(this, dialogFont(), systemColour(SystemColour::ButtonFace));
    Label1 = d.label("Label1", tr("Software License Agreement"), {2400, 240, 3855, 495},
                     sansSerif(12, true));
    // The leading blanks push the sentence towards the middle of the band.
    Label2 = d.label("Label2",
                     QString(40, u' ') + tr("You must read the License Agreement in order to continue."),
                     {-1200, 720, 11895, 375}, sansSerif(9.75, true));
    Label2->setWordWrap(false);
    setBackColour(Label2, systemColour(SystemColour::TitleBarText));
    Text1 = d.multiLineTextBox("Text1", {1200, 1440, 7095, 4695});
    // A screen reader names the terms by the heading above them.
    Text1->setAccessibleName(Label1->text());
    Option1 = d.option("Option1", tr("I accept terms of the  License."), {3480, 6360, 2655, 255}, false);
    Option2 = d.option("Option2", tr("I do not accept terms of the  License."), {3480, 6720, 3255, 255}, false);
    Command1 = d.button("Command1", tr("Next >"), {2640, 7200, 1815, 615});
    Command2 = d.button("Command2", tr("Cancel"), {4920, 7200, 1575, 615});

    setTabOrder(Text1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();

    onEvent(m_context, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    onEvent(m_context, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmAgree::formLoad()
{
    if (m_store.readAgreement() != "no") {
        passToMainWindow();
        return;
    }
    buildDesign();
    Text1->setPlainText(m_store.readTerms());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    // Shown at its own size and place, framed: show() would let a system
    // whose windows fill the screen by default (a browser page) stretch the
    // terms over the whole page.
    setVisible(true);
    // The terms have the focus from the start. A system that activates the
    // window before its controls show (a browser page) gives it elsewhere.
    if (focusWidget() != Text1)
        Text1->setFocus();
}

void frmAgree::Command1_Click()
{
    if (!Option1->isChecked())
        m_context.platform.endProgram(0);
    m_store.recordAcceptance();
    passToMainWindow();
}

void frmAgree::Command2_Click()
{
    m_context.platform.endProgram(0);
}

void frmAgree::passToMainWindow()
{
    // Hidden, not closed: closing this window means ending the program.
    hide();
    deleteLater();
    m_loadMainWindow();
}

void frmAgree::closeEvent(QCloseEvent* event)
{
    event->accept();
    runHandler(m_context, [this] { m_context.platform.endProgram(0); });
}

} // namespace numbrook
