#pragma once

#include <QMainWindow>

#include <memory>

namespace numbrook::bench {

// The least a Qt Widgets program with a main window like ours can show: an
// MDI main window with a menu and one maximized child, nothing else. The
// program's own figures are read against this one.
std::unique_ptr<QMainWindow> showFloorWindow();

} // namespace numbrook::bench
