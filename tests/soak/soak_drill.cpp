// Runs the drill's check cycle many times over, with the real face pictures,
// and prints the resident memory along the way: a leak per check would show
// as peak memory that keeps rising after the first ten thousand cycles.
//
//   soak_drill [cycles]   (100000 by default)
//
// Exit status 1 when the peak at the end is more than 5 % above the peak at
// the tenth of the run.
#include "controls.h"
#include "drilldriver.h"
#include "programfixture.h"

#include "shell/mainwindow.h"

#include "drill/drillwindow.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

using namespace numbrook;

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long currentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// What the learner types: mostly the right product, now and then something
// wrong or odd, as a child would.
QString typedAnswer(long cycle, int product)
{
    switch (cycle % 7) {
    case 3:
        return QStringLiteral("nonsense");
    case 5:
        return QString::number(product + 1);
    case 6:
        return QStringLiteral(" 1e999 ");
    default:
        return QString::number(product);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const long cycles = std::max(10L, argc > 1 ? std::atol(argv[1]) : 100000L);
    const long checkpoint = cycles / 10;

    ProgramFixture fixture;
    fixture.start();
    control<QAction>(fixture.mainWindow(), QStringLiteral("mnuStart"))->trigger();
    auto* window = fixture.windows().window<DrillWindow>();
    if (!window) {
        std::fprintf(stderr, "the drill window did not open\n");
        return 2;
    }
    const DrillDriver drill(window, fixture.program->drill(), DrillDriver::Press::Click);
    QList<QRadioButton*> options; // Option1 to Option16
    for (int number = 1; number <= 16; ++number)
        options << drill.option(number);

    // Blocks of 1000 cycles take turns between
    // practice and test mode, so half of the checks are made in test mode.
    constexpr long kBlock = 1000;
    long testChecks = 0;
    long peakAtCheckpoint = 0;
    std::printf("%10s %14s %14s\n", "cycles", "peak RSS (kB)", "RSS now (kB)");
    for (long cycle = 1; cycle <= cycles; ++cycle) {
        const bool testBlock = ((cycle - 1) / kBlock) % 2 == 1;
        if ((cycle - 1) % kBlock == 0)
            testBlock ? drill.testMe() : drill.dontTestMe();
        if (cycle % 97 == 0)
            drill.click(options[(cycle / 97) % 16]);

        drill.next();
        if (!drill.checkButton()->isEnabled())
            drill.next(); // that press ended a test round
        drill.check(typedAnswer(cycle, drill.product()));
        testChecks += fixture.program->drill().inTest() ? 1 : 0;
        QCoreApplication::processEvents();
        fixture.platform.reseeds.clear(); // the test platform's own record
        if (fixture.platform.ended) {
            std::fprintf(
                stderr, "the program ended at cycle %ld: %s\n", cycle,
                fixture.platform.messages.empty() ? "" : qPrintable(fixture.platform.messages.back().text));
            return 2;
        }
        if (cycle == checkpoint)
            peakAtCheckpoint = peakKilobytes();
        if (cycle == checkpoint || cycle % (cycles / 4) == 0 || cycle == 1000)
            std::printf("%10ld %14ld %14ld\n", cycle, peakKilobytes(), currentKilobytes());
    }

    const long peakAtEnd = peakKilobytes();
    const double growth =
        100.0 * static_cast<double>(peakAtEnd - peakAtCheckpoint) / static_cast<double>(peakAtCheckpoint);
    std::printf("checks in test mode: %ld of %ld; beeps: %d\n", testChecks, cycles, fixture.platform.beeps);
    std::printf("peak RSS at %ld cycles: %ld kB, at %ld cycles: %ld kB (%+.2f %%)\n", checkpoint,
                peakAtCheckpoint, cycles, peakAtEnd, growth);
    return growth <= 5.0 ? 0 : 1;
}
