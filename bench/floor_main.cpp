#include "floorwindow.h"

#include <QApplication>

// The floor program that the start-up measurement runs beside the real one.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto window = numbrook::bench::showFloorWindow();
    return app.exec();
}
