/*
 * Sets up a main window that opens its children itself: the help, start and About actions ask the
 * shared window manager for windows by name. Once the form is constructed, formLoad() brings in
 * the welcome window and writes its version line. Changes of the active child lead to
 * followActiveChild(), which picks the menu and the title.
 */
#include "shell/mdiform.h"

#include "app/appcontext.h"
#include "app/childwindow.h"
#include "widgets/clickablelabel.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "shell/frmwelcome.h"
#include "app/handler.h"
#include "app/version.h"
#include "app/windownames.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace numbrook {

MDIForm::MDIForm(AppContext& context) : m_context(context)
{
    setObjectName(QStringLiteral("MDIForm"));
    setWindowTitle(QString::fromLatin1(kProgramName));
    workspace = new QMdiArea(this);
    workspace->setObjectName(QStringLiteral("workspace"));
    workspace->setBackground(systemColour(SystemColour::ApplicationWorkspace));
    setCentralWidget(workspace);

    mnuHelp = addMenuItem("mnuHelp", tr("Help"));
    mnuStart = addMenuItem("mnuStart", tr("Start"));
    mnuAbourt = addMenuItem("mnuAbourt", tr("About"));
    //: Menu item that ends the program.
    mnuExit = addMenuItem("mnuExit", tr("Exit", "quit the program"));

    // The actions below keep a reference to this manager, so the context has to outlive the form.
    WindowManager& manager = m_context.windows;
    onEvent(context, mnuHelp, &QAction::triggered, this,
            [&manager] { manager.load(QString::fromLatin1(windows::kGeneralHelp)); });
    onEvent(context, mnuStart, &QAction::triggered, this,
            [&manager] { manager.load(QString::fromLatin1(windows::kMultiply)); });
    onEvent(context, mnuAbourt, &QAction::triggered, this, [&manager] {
        manager.unload(QString::fromLatin1(windows::kWelcome));
        manager.load(QString::fromLatin1(windows::kAbout));
    });
    onEvent(context, mnuExit, &QAction::triggered, this,
            [&context] { context.platform.endProgram(0); });

    // The workspace is handed over before a menu action or formLoad() can ask for a window to be
    // loaded.
    manager.setArea(workspace);
    connect(&manager, &WindowManager::activeWindowChanged, this, &MDIForm::followActiveChild);
    followActiveChild();
}

MDIForm::~MDIForm()
{
    m_context.windows.releaseArea();
}

// The action is a child of the form and is deleted with it. Here it only joins m_ownMenu, in the
// order of the calls; followActiveChild() puts the list on the bar.
QAction* MDIForm::addMenuItem(const char* name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    m_ownMenu.append(action);
    return action;
}

void MDIForm::formLoad()
{
    m_context.applicationTitle = QString::fromLatin1(kProgramName);
    m_context.windows.load(QString::fromLatin1(windows::kWelcome));
    // The lookup can come back null, and then no text is written.
    if (auto* welcome = m_context.windows.window<frmWelcome>(QString::fromLatin1(windows::kWelcome)))
        welcome->setVersionText(VersionText());
}

void MDIForm::followActiveChild()
{
    const ChildWindow* active = m_context.windows.activeWindow();
    // With no active child, or one whose menu list is empty, the form's own items show.
    const QList<QAction*>& items =
        active && !active->menuItems().isEmpty() ? active->menuItems() : m_ownMenu;
    if (menuBar()->actions() != items) {
        menuBar()->clear();
        menuBar()->addActions(items);
    }
    // The workspace names a maximized child in the title itself, but loses
    // track when a child is removed; keep the title in step here.
    const QMdiSubWindow* frame = workspace->activeSubWindow();
    const QString title = QString::fromLatin1(kProgramName);
    setWindowTitle(frame && frame->isMaximized()
                       ? QStringLiteral("%1 - [%2]").arg(title, frame->windowTitle())
                       : title);
}

void MDIForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    runHandler(m_context, [this] {
        // The children are unloaded before the program is told to end.
        m_context.windows.unloadAll();
        m_context.platform.endProgram(0);
    });
}

} // namespace numbrook
