#pragma once

#include <QMainWindow>

class QMdiArea;

namespace numbrook {

struct AppContext;

// The main window: holds every other window of the program in its workspace
// and shows the menu of the active child, or its own. Its menu says what the
// user wants; the program opens the windows.
// Its design name, MDIForm, is its objectName.
//
// Design name   Member
// workspace     m_workspace
// mnuHelp       m_helpMenuItem
// mnuStart      m_startMenuItem
// mnuAbourt     m_aboutMenuItem
// mnuExit       m_exitMenuItem
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context);
    ~MainWindow() override;

signals:
    void helpWanted();
    void drillWanted();
    void aboutWanted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* m_workspace; // holds the child windows
    QAction* m_helpMenuItem;
    QAction* m_startMenuItem;
    QAction* m_aboutMenuItem;
    QAction* m_exitMenuItem;

    // Shows the active child's menu bar, or the main window's own, and its title.
    void followActiveChild();

    AppContext& m_context;
    QList<QAction*> m_ownMenu;
};

} // namespace numbrook
