// The program's windows and drill steps, each timed beside the floor that
// bounds it: an empty MDI main window, or the bare picture loads a step
// cannot avoid. Run by bench/run.sh, not by the test suite.

#include "controls.h"
#include "drilldriver.h"
#include "floorwindow.h"
#include "programfixture.h"

#include "shell/mainwindow.h"

#include "drill/drillwindow.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace numbrook;

namespace {

// Delivers what the window system queued: expose, layout, paint and the
// deletion of unloaded windows.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A started program with the drill window open on the quiet test platform,
// its controls found once so that the timed steps are the presses alone.
class DrillSession {
public:
    DrillSession()
        : drill(openDrill(fixture), fixture.program->drill(), DrillDriver::Press::Click)
    {
    }

    // Puts up a problem that Check Answer can judge, ending a finished round
    // first if there is one.
    void readyToCheck() const
    {
        while (!drill.checkButton()->isEnabled())
            drill.next();
        drill.type(QString::number(drill.product()));
    }

    ProgramFixture fixture;
    const DrillDriver drill;

private:
    static DrillWindow* openDrill(ProgramFixture& fixture)
    {
        fixture.start();
        control<QAction>(fixture.mainWindow(), QStringLiteral("mnuStart"))->trigger();
        settle();
        return fixture.windows().window<DrillWindow>();
    }
};

QString dataPath(const char* name)
{
    return QStringLiteral(NUMBROOK_DATA_DIR "/") + QLatin1String(name);
}

void EmptyMdiMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = bench::showFloorWindow();
        settle();
        state.PauseTiming();
        window.reset();
        settle();
        state.ResumeTiming();
    }
}

void MainWindowWithWelcome(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<ProgramFixture>();
        state.ResumeTiming();
        fixture->start();
        settle();
        state.PauseTiming();
        fixture.reset();
        settle();
        state.ResumeTiming();
    }
}

void LoadDrillWindow(benchmark::State& state)
{
    ProgramFixture fixture;
    fixture.start();
    settle();
    QAction* mnuStart = control<QAction>(fixture.mainWindow(), QStringLiteral("mnuStart"));
    for (auto _ : state) {
        mnuStart->trigger();
        settle();
        state.PauseTiming();
        fixture.windows().unload<DrillWindow>();
        settle();
        state.ResumeTiming();
    }
}

// The floor of Check Answer: QPixmap's own load of the face bitmap, with its
// pixmap cache off so that every load reads the file as the program must.
// Between loads the drill window puts up a problem and repaints, as it does
// before every timed check, so that both start from the same state of the
// processor's caches.
void BarePictureLoad(benchmark::State& state)
{
    const QString path = dataPath("gsmile.bmp");
    const int previousLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(0);
    DrillSession session;
    for (auto _ : state) {
        state.PauseTiming();
        session.drill.pressCheck();
        session.readyToCheck();
        settle();
        state.ResumeTiming();
        for (int64_t i = 0; i < state.range(0); ++i) {
            QPixmap face(path);
            benchmark::DoNotOptimize(face);
        }
    }
    QPixmapCache::setCacheLimit(previousLimit);
}

void NextProblem(benchmark::State& state)
{
    DrillSession session;
    for (auto _ : state) {
        state.PauseTiming();
        session.readyToCheck();
        session.drill.pressCheck();
        settle();
        state.ResumeTiming();
        session.drill.next();
    }
}

// Arg 0: practice, one face loaded per check; arg 1: test mode, two.
void CheckAnswer(benchmark::State& state)
{
    DrillSession session;
    if (state.range(0) == 1)
        session.drill.testMe();
    for (auto _ : state) {
        state.PauseTiming();
        session.readyToCheck();
        settle();
        state.ResumeTiming();
        session.drill.pressCheck();
    }
}

void StartOver(benchmark::State& state)
{
    DrillSession session;
    for (auto _ : state) {
        state.PauseTiming();
        session.readyToCheck();
        session.drill.pressCheck();
        settle();
        state.ResumeTiming();
        session.drill.startOver();
    }
}

void TestMe(benchmark::State& state)
{
    DrillSession session;
    for (auto _ : state) {
        state.PauseTiming();
        session.drill.dontTestMe();
        settle();
        state.ResumeTiming();
        session.drill.testMe();
    }
}

// Test Me, twelve problems each answered and checked, and the Next Problem
// that ends the round.
void TwelveQuestionRound(benchmark::State& state)
{
    DrillSession session;
    const DrillDriver& drill = session.drill;
    for (auto _ : state) {
        drill.testMe();
        for (int question = 0; question < 12; ++question) {
            drill.next();
            drill.check(drill.product());
        }
        drill.next();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

BENCHMARK(EmptyMdiMainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindowWithWelcome)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadDrillWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BarePictureLoad)->ArgName("loads")->Arg(1)->Arg(2)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(NextProblem)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckAnswer)->ArgName("testmode")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartOver)->Unit(benchmark::kMicrosecond);
BENCHMARK(TestMe)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwelveQuestionRound)->Unit(benchmark::kMicrosecond);

// The console table, followed by each figure set against its floor, in real
// and in CPU time. With repetitions the medians are compared, else the single runs.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((single || median) && !run.error_occurred)
                m_times[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fflush(out);
        // On a busy machine real time scatters; CPU time is steadier.
        std::fprintf(out, "\n%-36s %10s %10s %8s %8s %8s\n", "figure against its floor", "real us",
                     "floor us", "ratio", "cpu ratio", "target");
        ratio(out, "main window with welcome screen", "MainWindowWithWelcome", "EmptyMdiMainWindow", 0);
        ratio(out, "Check Answer, practice (1 face)", "CheckAnswer/testmode:0", "BarePictureLoad/loads:1",
              1.5);
        ratio(out, "Check Answer, test mode (2 faces)", "CheckAnswer/testmode:1", "BarePictureLoad/loads:2",
              1.5);
        ratio(out, "twelve-question round (24 faces)", "TwelveQuestionRound", "BarePictureLoad/loads:24", 0);
        std::fprintf(out, "\n%-36s %10s %10s %10s\n", "drill step", "real us", "cpu us", "target us");
        // The window loads have no target of their own: the start-up does.
        for (const char* step :
             {"NextProblem", "CheckAnswer/testmode:0", "CheckAnswer/testmode:1", "StartOver", "TestMe"})
            absolute(out, step, 1000);
    }

private:
    void ratio(std::FILE* out, const char* what, const std::string& figure, const std::string& floor,
               double target) const
    {
        const auto f = m_times.find(figure);
        const auto b = m_times.find(floor);
        if (f == m_times.end() || b == m_times.end())
            return;
        const double real = f->second.real / b->second.real;
        const double cpu = f->second.cpu / b->second.cpu;
        std::fprintf(out, "%-36s %10.1f %10.1f %8.2f %8.2f", what, f->second.real, b->second.real, real, cpu);
        if (target > 0)
            std::fprintf(out, " %8.2f %s\n", target, real <= target ? "met" : "MISSED");
        else
            std::fprintf(out, " %8s\n", "-");
    }

    void absolute(std::FILE* out, const std::string& name, double targetMicroseconds) const
    {
        const auto f = m_times.find(name);
        if (f == m_times.end())
            return;
        std::fprintf(out, "%-36s %10.1f %10.1f %10.0f %s\n", name.c_str(), f->second.real, f->second.cpu,
                     targetMicroseconds, f->second.real < targetMicroseconds ? "met" : "MISSED");
    }

    struct Times {
        double real = 0;
        double cpu = 0;
    };
    std::map<std::string, Times> m_times;
};

// The offscreen platform warns at every maximized window; that is not news.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
