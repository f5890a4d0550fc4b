// Answers checked one after another on the real program with the desktop's
// own platform, so the beep goes through the sound system: prints, for each
// check, the monotonic clock at the "Check Answer" press and when the big face
// has been painted, and the clock of every ring of the window system's bell,
// which the platform rings where the sound cannot play. bench/beep.py and the
// test tests/platform/beep_sound.py hear the beeps on a null sink and pair them
// with these presses.
//
// usage: beep_bench [checks] [ms from one press to the next] [wrong|right]

#include "controls.h"
#include "drilldriver.h"

#include "shell/mainwindow.h"
#include "shell/program.h"

#include "drill/drillwindow.h"

#include "platform/desktopplatform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace numbrook;

namespace {

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Keeps the event loop running for a while, as between a child's presses.
void idle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Notes when a widget has been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The desktop's platform, telling when it rings the bell.
class ListeningPlatform final : public DesktopPlatform {
protected:
    void ringBell() override
    {
        std::printf("bell %lld\n", nowNs());
        std::fflush(stdout);
        DesktopPlatform::ringBell();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const int checks = argc > 1 ? std::atoi(argv[1]) : 5;
    // Milliseconds from one "Check Answer" press to the next; the next problem
    // comes a little before the press, so that its repaint is done by then.
    const int interval = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int settle = std::min(300, interval / 3);
    const bool wrong = argc <= 3 || std::strcmp(argv[3], "right") != 0;
    QApplication app(argc, argv);

    // A program folder with the data files and the terms accepted; the beep
    // module is found beside this program, as beside the real one.
    QTemporaryDir folder;
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const char* name : {"license.txt", "gsmile.bmp", "bsmile.bmp"})
        QFile::copy(bin.filePath(QLatin1String(name)), folder.filePath(QLatin1String(name)));
    QFile agreement(folder.filePath(QStringLiteral("agree.dat")));
    if (!agreement.open(QIODevice::WriteOnly) || agreement.write("yes\r\n") != 5)
        return 1;
    agreement.close();

    ListeningPlatform platform;
    Program program(platform, folder.path());
    program.start();
    idle(300);

    std::printf("open %lld\n", nowNs());
    control<QAction>(program.mainWindow(), QStringLiteral("mnuStart"))->trigger();
    auto* window = program.context().windows.window<DrillWindow>();
    std::printf("opened %lld\n", nowNs());
    idle(500);

    const DrillDriver drill(window, program.drill(), DrillDriver::Press::Click);
    PaintWatch watch;
    drill.picture(0)->installEventFilter(&watch);
    QElapsedTimer sincePress;
    for (int check = 1; check <= checks; ++check) {
        if (check > 1)
            idle(interval - settle - static_cast<int>(sincePress.elapsed()));
        drill.next();
        drill.type(QString::number(drill.product() + (wrong ? 1 : 0)));
        idle(settle);

        watch.painted = false;
        const long long pressed = nowNs();
        sincePress.start();
        drill.pressCheck();
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const long long painted = nowNs();
        std::printf("check %d press %lld painted %lld\n", check, pressed, painted);
        std::fflush(stdout);
    }
    idle(500); // a late failure of the last beep still rings the bell
    return 0;
}
