/*
 * Builds a window tree whose parts all belong to the returned main window, so destroying that
 * pointer removes everything; a QApplication must exist first.
 */
#include "floorwindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace numbrook::bench {

std::unique_ptr<QMainWindow> showFloorWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Floor"));
    auto* area = new QMdiArea(window.get());
    window->setCentralWidget(area);
    QAction* exit = window->menuBar()->addAction(QStringLiteral("Exit"));
    QObject::connect(exit, &QAction::triggered, qApp, &QCoreApplication::quit);
    // The area wraps the plain widget in a subwindow and owns both, so neither is deleted here.
    QMdiSubWindow* child = area->addSubWindow(new QWidget);
    child->setWindowTitle(QStringLiteral("Child"));
    child->showMaximized();
    window->showMaximized();
    return window;
}

} // namespace numbrook::bench
