#pragma once

#include "agreementstore.h"
#include "clickablelabel.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace numbrook {

struct AppContext;

// The terms window, the program's first: a top-level window that shows the
// terms until they are accepted and then hands over to the main window.
class frmAgree final : public QWidget {
    Q_OBJECT
public:
    frmAgree(AppContext& context, AgreementStore store, std::function<void()> loadMainWindow);

    // Shows the terms, or passes straight on where they were accepted before.
    void formLoad();

    ClickableLabel* Label1;
    ClickableLabel* Label2;
    QPlainTextEdit* Text1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command1; // Next >
    QPushButton* Command2; // Cancel

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();
    void Command2_Click();
    // Hides the window for good and lets the main window take over.
    void passToMainWindow();

    AppContext& m_context;
    AgreementStore m_store;
    std::function<void()> m_loadMainWindow;
};

} // namespace numbrook
