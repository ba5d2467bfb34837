#include "principal/TTeste.h"

#include "UserActions.h"
#include "app/Fonts.h"
#include "principal/CountdownLabel.h"
#include "principal/TLMDHiTimer.h"
#include "resulta/TResultados.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

// The countdown keeps to the time that has gone by, not to the number of
// ticks it happened to get: a clock of the test's own stands for a program
// that is late, busy or stalled.

using namespace UserActions;

namespace {

constexpr qint64 ms = 1'000'000; // in the clock's nanoseconds

struct FakeClock
{
    qint64 now = 0;
    TLMDHiTimer::Clock reader()
    {
        return [this] { return now; };
    }
};

// A test under way, its countdown reading a clock of the test's own.
struct Running
{
    FakeDesktop desktop;
    FakeClock clock; // outlives the window that reads it
    TTeste teste;

    [[nodiscard]] bool start()
    {
        teste.sitting().countdown()->setClock(clock.reader());
        if (!showWindow(teste))
            return false;
        startTest(teste);
        return true;
    }
};

QString shown(const TTeste &teste)
{
    return control<CountdownLabel>(teste, "tempo")->text();
}

} // namespace

class TestCatchUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void eachTickIsDueOnTheStartsSchedule_data();
    void eachTickIsDueOnTheStartsSchedule();
    void missedTicksAreHandledUntilTheTimeMatches();
    void catchUpTicksNeverOverlap();
    void aStopEndsTheCatchUp();
    void aStallPastTheEndConcludesOnce();
};

void TestCatchUp::initTestCase()
{
    Fonts::install();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestCatchUp::eachTickIsDueOnTheStartsSchedule_data()
{
    QTest::addColumn<qint64>("handledAt");
    QTest::addColumn<int>("handlingMs");
    QTest::addColumn<int>("nextWait");
    QTest::newRow("on time") << qint64(1000) << 0 << 1000;
    QTest::newRow("a little late") << qint64(1003) << 0 << 997;
    QTest::newRow("300 ms late") << qint64(1300) << 0 << 700;
    QTest::newRow("busy handler, 200 ms") << qint64(1000) << 200 << 800;
    QTest::newRow("late and busy") << qint64(1500) << 499 << 1;
    QTest::newRow("the next one already due") << qint64(1800) << 250 << 0;
}

// However late a tick is handled and however long its handling takes, the
// next is due on the schedule set at the start.
void TestCatchUp::eachTickIsDueOnTheStartsSchedule()
{
    QFETCH(qint64, handledAt);
    QFETCH(int, handlingMs);
    QFETCH(int, nextWait);
    Running run;
    QVERIFY(run.start());
    TTeste &teste = run.teste;
    QCOMPARE(teste.sitting().countdown()->armedPeriod(), 1000);

    const auto busy = connect(teste.sitting().countdown(), &TLMDHiTimer::timer, &teste,
                              [&] { run.clock.now += handlingMs * ms; });
    run.clock.now = handledAt * ms;
    tick(teste);
    disconnect(busy);
    QCOMPARE(teste.sitting().countdown()->armedPeriod(), nextWait);
    QCOMPARE(remaining(teste), 2699);
}

// Thirty seconds in which the program could not run: the thirty ticks it
// missed follow at once, one per pass of the event loop, and then the
// countdown goes on at its usual pace.
void TestCatchUp::missedTicksAreHandledUntilTheTimeMatches()
{
    Running run;
    QVERIFY(run.start());
    TTeste &teste = run.teste;

    QList<QString> captions;
    connect(teste.sitting().countdown(), &TLMDHiTimer::timer, &teste,
            [&] { captions << shown(teste); });
    run.clock.now = 30'500 * ms;
    tick(teste); // the wake-up that comes after the stall
    // One tick per pass: the rest are still to come.
    QCOMPARE(remaining(teste), 2699);
    QTRY_COMPARE(remaining(teste), 2670);
    QCOMPARE(shown(teste), QStringLiteral("44:30"));
    QCOMPARE(captions.size(), 30);
    QCOMPARE(captions.first(), QStringLiteral("44:59"));
    QCOMPARE(captions.at(14), QStringLiteral("44:45"));
    // Caught up: the 31st is due half a second on.
    QCOMPARE(teste.sitting().countdown()->armedPeriod(), 500);
    QTest::qWait(50);
    QCOMPARE(remaining(teste), 2670);
    QCOMPARE(teste.sitting().countdown()->ticksHandled(), 30);
}

// A handling that runs an event loop of its own (as a box does) while ticks
// are overdue: no tick starts inside it, they wait until it returns.
void TestCatchUp::catchUpTicksNeverOverlap()
{
    Running run;
    QVERIFY(run.start());
    TTeste &teste = run.teste;

    int depth = 0;
    int deepest = 0;
    connect(teste.sitting().countdown(), &TLMDHiTimer::timer, &teste, [&] {
        deepest = std::max(deepest, ++depth);
        if (teste.sitting().countdown()->ticksHandled() == 3) {
            QEventLoop inner;
            QTimer::singleShot(100, &inner, &QEventLoop::quit);
            inner.exec();
        }
        --depth;
    });
    run.clock.now = 10'000 * ms;
    tick(teste);
    QTRY_COMPARE(remaining(teste), 2690);
    QCOMPARE(deepest, 1);
}

void TestCatchUp::aStopEndsTheCatchUp()
{
    Running run;
    QVERIFY(run.start());
    TTeste &teste = run.teste;

    connect(teste.sitting().countdown(), &TLMDHiTimer::timer, &teste, [&] {
        if (teste.sitting().countdown()->ticksHandled() == 10)
            teste.sitting().countdown()->setEnabled(false);
    });
    run.clock.now = 60'000 * ms;
    tick(teste);
    QTRY_VERIFY(!teste.sitting().countdown()->enabled());
    QTest::qWait(50);
    QCOMPARE(remaining(teste), 2690);
    QVERIFY(!teste.sitting().countdown()->isArmed());
}

// A program stalled beyond the 45 minutes catches up to 0:00 and concludes
// on the next tick, once.
void TestCatchUp::aStallPastTheEndConcludesOnce()
{
    Running run;
    QVERIFY(run.start());
    TTeste &teste = run.teste;

    int resultsSeen = 0;
    QString shownWithTheResults;
    QTimer closeResults;
    connect(&closeResults, &QTimer::timeout, &teste, [&] {
        if (auto *results = qobject_cast<TResultados *>(QApplication::activeModalWidget())) {
            ++resultsSeen;
            shownWithTheResults = shown(teste);
            results->LMDShapeButton1Click();
        }
    });
    closeResults.start(10);
    run.clock.now = 3'000'000 * ms; // 50 minutes
    tick(teste);
    // The catch-up itself may take a while on a loaded machine; the end must
    // follow it at once.
    QTRY_VERIFY_WITH_TIMEOUT(teste.concluded() || teste.sitting().countdown()->ticksHandled() > 2701, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(teste.concluded() && resultsSeen == 1, 1000);
    QCOMPARE(shownWithTheResults, QStringLiteral("0:00"));
    QCOMPARE(teste.sitting().countdown()->ticksHandled(), 2701);
    QCOMPARE(run.desktop.terminateRequests, 1);
    QTest::qWait(50);
    QCOMPARE(resultsSeen, 1);
    QVERIFY(!teste.sitting().countdown()->isArmed());
}

QTEST_MAIN(TestCatchUp)
#include "tst_catchup.moc"
