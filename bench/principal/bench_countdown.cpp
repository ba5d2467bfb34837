// The countdown as it runs for real: the period between ticks over a minute of
// a test, and the processor time the program takes meanwhile, while nobody
// touches it; then another minute with a main thread that is busy now and
// then, after which the time shown must still match the time gone by.
// Prints its numbers; it asserts nothing.
#include "app/RaciomarApp.h"
#include "principal/Sitting.h"
#include "principal/TLMDHiTimer.h"
#include "principal/TTeste.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int tickCount = 60;
constexpr double periodMs = 1000.0;
constexpr int busyEvery = 5;
constexpr int busyMs = 200;
// Half a period past the minute, so that the reading falls between two ticks.
constexpr int busyRunMs = 60'500;

void busyFor(int milliseconds)
{
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < milliseconds) {
    }
}

// The second minute: every few ticks the main thread is held up for a while
// by a slow handling. Returns the ticks shown minus the whole seconds gone by.
struct BusyRun
{
    qint64 elapsedMs = 0;
    int ticksShown = 0;
    int busySpells = 0;
};

BusyRun runBusy(QApplication &app)
{
    TTeste teste;
    teste.show();
    BusyRun run;
    QElapsedTimer wall;
    QObject::connect(teste.sitting().countdown(), &TLMDHiTimer::timer, &teste, [&] {
        if (teste.sitting().countdown()->ticksHandled() % busyEvery == 0) {
            busyFor(busyMs);
            ++run.busySpells;
        }
    });
    QTimer::singleShot(500, &teste, [&] {
        teste.findChild<QAbstractButton *>(QStringLiteral("id10"))->setChecked(true);
        wall.start();
        teste.LMDShapeButton2Click();
        QTimer::singleShot(busyRunMs, Qt::PreciseTimer, &teste, [&] {
            run.elapsedMs = wall.elapsed();
            const QWidget *tempo = teste.findChild<QWidget *>(QStringLiteral("tempo"));
            run.ticksShown = 2700 - tempo->property("Tag").toInt();
            QCoreApplication::exit(0);
        });
    });
    app.exec();
    return run;
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char *argv[])
{
    RaciomarApp app(argc, argv);
    TTeste teste;
    teste.show();

    QElapsedTimer wall;
    std::vector<qint64> tickAt; // ns from the start of the test
    double processorAtFirstTick = 0;
    double processorAtLastTick = 0;

    // Connected after the window's own handler: each stamp follows a handled tick.
    QObject::connect(teste.sitting().countdown(), &TLMDHiTimer::timer, &teste, [&] {
        tickAt.push_back(wall.nsecsElapsed());
        if (tickAt.size() == 1)
            processorAtFirstTick = processorSeconds();
        if (int(tickAt.size()) == tickCount) {
            processorAtLastTick = processorSeconds();
            QCoreApplication::exit(0);
        }
    });
    // Start the test once the window is up, as a user would after choosing an age.
    QTimer::singleShot(500, &teste, [&] {
        teste.findChild<QAbstractButton *>(QStringLiteral("id10"))->setChecked(true);
        wall.start();
        teste.LMDShapeButton2Click();
    });
    std::printf("bench_countdown: %d real ticks, about %d s...\n", tickCount, tickCount);
    std::fflush(stdout);
    app.exec();
    teste.sitting().countdown()->setEnabled(false);
    teste.hide();

    std::vector<double> periods;
    qint64 previous = 0;
    for (qint64 at : tickAt) {
        periods.push_back(double(at - previous) / 1e6);
        previous = at;
    }
    double sum = 0;
    double worst = periods.front();
    for (double p : periods) {
        sum += p;
        if (std::abs(p - periodMs) > std::abs(worst - periodMs))
            worst = p;
    }
    const double mean = sum / double(periods.size());
    const auto [shortest, longest] = std::minmax_element(periods.begin(), periods.end());
    const double steadyWall = double(tickAt.back() - tickAt.front()) / 1e9;
    const double usage = 100.0 * (processorAtLastTick - processorAtFirstTick) / steadyWall;

    std::printf(
        "RESULT bench_countdown: mean period %.3f ms over %zu ticks (target 1000 +/- 2 ms)\n", mean,
        periods.size());
    std::printf(
        "RESULT bench_countdown: largest deviation %+.3f ms (shortest %.3f ms, longest %.3f ms)\n",
        worst - periodMs, *shortest, *longest);
    std::printf("RESULT bench_countdown: processor %.3f %% of one core from the first to the last "
                "tick, %.1f s untouched (target < 0.5 %%)\n",
                usage, steadyWall);
    if (qEnvironmentVariableIsSet("BENCH_PERIODS"))
        for (double p : periods)
            std::printf("%.3f\n", p);

    std::printf("bench_countdown: a busy minute, %d ms of work every %d ticks...\n", busyMs,
                busyEvery);
    std::fflush(stdout);
    const BusyRun busy = runBusy(app);
    const int secondsGone = int(busy.elapsedMs / 1000);
    std::printf("RESULT bench_countdown: busy main thread (%d spells of %d ms): after %.3f s the "
                "clock shows %d s gone, %+d ticks off (target at most 1)\n",
                busy.busySpells, busyMs, double(busy.elapsedMs) / 1000.0, busy.ticksShown,
                busy.ticksShown - secondsGone);
    return 0;
}
