#pragma once

#include "platform/nativeplatform.h"

#include <QPointer>
#include <QString>

class QMessageBox;

namespace numbrook {

// The platform of a run in a web browser: what every real run's platform
// shares (the beep through Web Audio here, new tabs for web addresses, the
// page's contrast setting), with a browser's ways for the rest. A page
// cannot wait for a message box, so messages are shown without waiting, and
// no other window takes input while one is on show; the end of the run puts
// a plain page in the program's place, once the message on show, if any,
// has been read; the user's own files are kept in the browser's storage, and
// the program's folder is read-only, as in a system-wide install. Made once
// the program is set up on its page (src/web/), which names the application,
// and with it the user's folder.
class WebPlatform final : public NativePlatform {
public:
    WebPlatform();

    void showMessage(const QString& title, const QString& text) override;
    [[noreturn]] void endProgram(int exitCode) override;
    void userDataWritten() override;
    // What the browser says of its pointer: a finger where the pointer is
    // coarse. (Qt's page counts a touch screen on every device.)
    bool pointsByTouch() override;

private:
    [[noreturn]] void endNow(int exitCode, const QString& lastMessage);

    QString m_userFolder;
    // The message on show, if any: the end page repeats it.
    QPointer<QMessageBox> m_message;
    bool m_ending = false;
};

} // namespace numbrook
