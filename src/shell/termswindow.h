#pragma once

#include "shell/agreementstore.h"

#include "widgets/clickablelabel.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace numbrook {

struct AppContext;

// The terms window, the program's first: a top-level window that shows the
// terms until they are accepted and then hands over to the main window.
// Its design name, frmAgree, is its objectName.
//
// Design name   Member
// Label1        m_heading
// Label2        m_mustReadBand
// Text1         m_termsText
// Option1       m_acceptOption
// Option2       m_declineOption
// Command1      m_nextButton
// Command2      m_cancelButton
class TermsWindow final : public QWidget {
    Q_OBJECT
public:
    TermsWindow(AppContext& context, AgreementStore store);

    // Shows the terms, or passes straight on where they were accepted before.
    void formLoad();

signals:
    // The terms are accepted, now or on an earlier run: the window has gone
    // and the main window is to take over.
    void termsAccepted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Built by the load, and only when the terms are shown.
    ClickableLabel* m_heading = nullptr;
    ClickableLabel* m_mustReadBand = nullptr; // "You must read the License Agreement ..."
    QPlainTextEdit* m_termsText = nullptr;
    QRadioButton* m_acceptOption = nullptr;
    QRadioButton* m_declineOption = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    void buildDesign();
    void onNext();
    void onCancel();
    // Hides the window for good and lets the main window take over.
    void passToMainWindow();

    AppContext& m_context;
    AgreementStore m_store;
};

} // namespace numbrook
