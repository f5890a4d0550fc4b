/*
 * Builds the main window around an MDI workspace and keeps its menu bar and title in step with the
 * active child. The constructor hands the workspace to the shared window manager, whose
 * activeWindowChanged then drives followActiveChild(); the destructor has it released again. Help,
 * Start and About only go out as signals, while Exit and closing the window end the program from
 * here.
 */
#include "shell/mainwindow.h"

#include "app/appcontext.h"
#include "app/childwindow.h"
#include "app/handler.h"

#include "widgets/clickablelabel.h"
#include "widgets/colours.h"
#include "widgets/contrast.h"
#include "widgets/design.h"
#include "widgets/fingersize.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace numbrook {

MainWindow::MainWindow(AppContext& context)
    : m_context(context)
{
    setObjectName(QStringLiteral("MDIForm"));
    setWindowTitle(programName());
    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("workspace"));
    setDesignColour(m_workspace, ColourRole::Workspace, systemColour(SystemColour::ApplicationWorkspace));
    setCentralWidget(m_workspace);

    m_helpMenuItem = appendMenuItem(m_ownMenu, this, "mnuHelp", tr("Help"));
    m_startMenuItem = appendMenuItem(m_ownMenu, this, "mnuStart", tr("Start"));
    m_aboutMenuItem = appendMenuItem(m_ownMenu, this, "mnuAbourt", tr("About"));
    //: Menu item that ends the program.
    m_exitMenuItem = appendMenuItem(m_ownMenu, this, "mnuExit", tr("Exit", "quit the program"));

    onEvent(context, m_helpMenuItem, &QAction::triggered, this, [this] { emit helpWanted(); });
    onEvent(context, m_startMenuItem, &QAction::triggered, this, [this] { emit drillWanted(); });
    onEvent(context, m_aboutMenuItem, &QAction::triggered, this, [this] { emit aboutWanted(); });
    onEvent(context, m_exitMenuItem, &QAction::triggered, this,
            [&context] { context.platform.endProgram(0); });

    const bool touch = m_context.platform.pointsByTouch();
    if (touch)
        fitMenuBarForFinger(menuBar());
    WindowManager& manager = m_context.windows;
    manager.setArea(m_workspace, touch);
    connect(&manager, &WindowManager::activeWindowChanged, this, &MainWindow::followActiveChild);
    // No change of window has been signalled yet, so this first call puts the menu and title in
    // place.
    followActiveChild();
}

MainWindow::~MainWindow()
{
    // The workspace is a child widget, deleted after this body has run, so the manager lets go of
    // it while it still exists.
    m_context.windows.releaseArea();
}

void MainWindow::followActiveChild()
{
    const ChildWindow* active = m_context.windows.activeWindow();
    const QList<QAction*>& items = active && !active->menuItems().isEmpty() ? active->menuItems() : m_ownMenu;
    // The bar is refilled only when the actions differ. clear() takes them off without deleting
    // them, so m_ownMenu can come back later.
    if (menuBar()->actions() != items) {
        menuBar()->clear();
        menuBar()->addActions(items);
    }
    // The workspace names a maximized child in the title itself, but loses
    // track when a child is removed; keep the title in step here.
    const QMdiSubWindow* frame = m_workspace->activeSubWindow();
    const QString title = programName();
    // A maximized child titled Help in a program named P gives "P - [Help]".
    setWindowTitle(
        frame && frame->isMaximized() ? QStringLiteral("%1 - [%2]").arg(title, frame->windowTitle()) : title);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    runHandler(m_context, [this] {
        m_context.windows.unloadAll();
        m_context.platform.endProgram(0);
    });
}

} // namespace numbrook
