#pragma once

#include <QObject>
#include <QStringList>

namespace numbrook {

// What a screen reader says as the focus lands on a control: its name, then
// its description where it has one, read at the moment the focus arrives, so
// words set after the focus moved are not heard with it; and the text of each
// notification as it shows ("Next Problem", then "Right: 1 times 1 is 1.").
// One at a time.
class SpeechRecorder final : public QObject {
public:
    SpeechRecorder();
    ~SpeechRecorder() override;

    // Everything heard, first to last; notifications show once the running
    // handler is done, so let the event loop run before reading them.
    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace numbrook
