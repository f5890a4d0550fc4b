#pragma once

#include "shell/agreementstore.h"
#include "widgets/clickablelabel.h"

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Built by the load, and only when the terms are shown.
    ClickableLabel* Label1 = nullptr; // the heading
    ClickableLabel* Label2 = nullptr; // "You must read the License Agreement ..."
    QPlainTextEdit* Text1 = nullptr;  // the terms
    QRadioButton* Option1 = nullptr;  // I accept
    QRadioButton* Option2 = nullptr;  // I do not accept
    QPushButton* Command1 = nullptr;  // Next >
    QPushButton* Command2 = nullptr;  // Cancel

    void buildDesign();
    void Command1_Click();
    void Command2_Click();
    // Hides the window for good and lets the main window take over.
    void passToMainWindow();

    AppContext& m_context;
    AgreementStore m_store;
    std::function<void()> m_loadMainWindow;
};

} // namespace numbrook
