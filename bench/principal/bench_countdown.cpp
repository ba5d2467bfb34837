// The countdown as it runs for real: the period between ticks over a minute of
// a test, and the processor time the program takes meanwhile, while nobody
// touches it. Prints its numbers; it asserts nothing.
#include "app/RaciomarApp.h"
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
    QObject::connect(teste.ContaTempo, &TLMDHiTimer::timer, &teste, [&] {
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
    return 0;
}
