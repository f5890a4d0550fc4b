// The least a Qt Widgets page can show: a main window with a menu bar,
// maximized, as Numbrook's main window is.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Help"));
    window.showMaximized();
    return app.exec();
}
