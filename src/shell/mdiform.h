#pragma once

#include <QMainWindow>

class QMdiArea;

namespace numbrook {

struct AppContext;

// The main window: holds every other window of the program in its workspace
// and shows the menu of the active child, or its own.
class MDIForm final : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm(AppContext& context);
    ~MDIForm() override;

    void formLoad();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* workspace;  // holds the child windows
    QAction* mnuHelp;
    QAction* mnuStart;    // opens the drill
    QAction* mnuAbourt;   // About
    QAction* mnuExit;

    // Shows the active child's menu bar, or the main window's own, and its title.
    void followActiveChild();
    QAction* addMenuItem(const char* name, const QString& caption);

    AppContext& m_context;
    QList<QAction*> m_ownMenu;
};

} // namespace numbrook
