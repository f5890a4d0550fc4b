#include "platform/desktopplatform.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace numbrook {

void DesktopPlatform::showMessage(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void DesktopPlatform::endProgram(int exitCode)
{
    // At once: no further handler runs and nothing is saved on the way out.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace numbrook
