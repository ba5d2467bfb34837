/*
 * Drives the countdown of a TTeste through its ticks. tick() hands the countdown ticks,
 * remaining() reads the seconds left of 2700, and the CountdownLabel "tempo" shows them as
 * minutes:seconds. The cases cover the caption format, the arming at the start, and the count to
 * zero with the conclusion one tick later. They also cover ticks that keep coming under an open
 * confirmation box (through FakeDesktop's whileBoxOpen, or a real QMessageBox) and the stops after
 * which ticks are dropped.
 */
#include "principal/TTeste.h"

#include "RealBox.h"
#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "app/TypeAheadGuard.h"
#include "controls/LabelButton.h"
#include "controls/PanelButton.h"
#include "controls/TFlatEdit.h"
#include "controls/TLMDShapeButton.h"
#include "principal/CountdownLabel.h"
#include "resulta/ClockText.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

using namespace UserActions;

namespace {

// Which confirmation to open: Finish clicks "finalizateste" and Exit clicks "LMDShapeButton1".
// Each of them puts up one box.
enum class Question { Finish, Exit };
// The three ways a running countdown is stopped in noTickAfterAStop.
enum class Stop { FinishConfirmed, InstantFinish, TimerOff };

void ask(TTeste &teste, Question question)
{
    if (question == Question::Finish)
        click(control<TLMDShapeButton>(teste, "finalizateste"));
    else
        click(control<TLMDShapeButton>(teste, "LMDShapeButton1"));
}

} // namespace

// These declarations let the enums be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(Stop)

class TestCountdown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void captionOfTheRemainingTime_data();
    void captionOfTheRemainingTime();
    void nothingCountsBeforeTheStart();
    void theStartArmsAOneSecondClock();
    void theFirstSecondIsCountedOffByTheClock();
    void countsDownToTheConclusion();
    void ticksGoOnWhileAQuestionIsOpen_data();
    void ticksGoOnWhileAQuestionIsOpen();
    void theClockRunsInsideRealModalLoops();
    void timeRunningOutUnderAQuestion_data();
    void timeRunningOutUnderAQuestion();
    void noTickAfterAStop_data();
    void noTickAfterAStop();
    void noTickOnceTheRunIsEnding();
    void hidingTheChronometerDoesNotPauseIt_data();
    void hidingTheChronometerDoesNotPauseIt();
};

void TestCountdown::initTestCase()
{
    Fonts::install();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestCountdown::init()
{
    // Clicks right behind a real box's answer are dropped; each case starts
    // after that moment.
    QTRY_VERIFY(!TypeAheadGuard::holding());
}

// Minutes carry no leading zero and seconds always have two digits. For example, 187 s is 3 min 7
// s, shown as "3:07", and 599 s is shown as "9:59".
void TestCountdown::captionOfTheRemainingTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("2700") << 2700 << "45:00";
    QTest::newRow("2699") << 2699 << "44:59";
    QTest::newRow("600") << 600 << "10:00";
    QTest::newRow("599") << 599 << "9:59";
    QTest::newRow("187") << 187 << "3:07";
    QTest::newRow("65") << 65 << "1:05";
    QTest::newRow("60") << 60 << "1:00";
    QTest::newRow("59") << 59 << "0:59";
    QTest::newRow("7") << 7 << "0:07";
    QTest::newRow("0") << 0 << "0:00";
}

void TestCountdown::captionOfTheRemainingTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, caption);
    QCOMPARE(clockText(seconds), caption);
}

// Before startTest, the countdown is neither enabled nor armed.
void TestCountdown::nothingCountsBeforeTheStart()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    QVERIFY(!teste.sitting().countdown()->enabled());
    QVERIFY(!teste.sitting().countdown()->isArmed());
    // A tick that somehow arrived would find the countdown off.
    tick(teste, 3);
    QCOMPARE(remaining(teste), 2700);
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("45:00"));
}

void TestCountdown::theStartArmsAOneSecondClock()
{
    FakeDesktop desktop;
    TTeste teste;
    qint64 nowNs = 0;
    // The clock is read in nanoseconds. It is set before the window is shown, so the start reads 0
    // as its moment.
    teste.sitting().countdown()->setClock([&] { return nowNs; });
    QVERIFY(showWindow(teste));
    QCOMPARE(teste.sitting().countdown()->interval(), 1000);
    startTest(teste);
    QVERIFY(teste.sitting().countdown()->enabled());
    QCOMPARE(teste.sitting().countdown()->armedPeriod(), 1000);
    // The period is counted on the precise timer, not a coarse one.
    QCOMPARE(teste.sitting().countdown()->timerType(), Qt::PreciseTimer);
    // A tick handled on time leaves the next a whole period away.
    nowNs = 1'000'000'000;
    tick(teste);
    QCOMPARE(teste.sitting().countdown()->armedPeriod(), 1000);
}

void TestCountdown::theFirstSecondIsCountedOffByTheClock()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste);
    // This runs on the real clock. Up to 20 s are allowed for the first second to be counted off
    // on a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(remaining(teste), 2699, 20000);
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("44:59"));
}

void TestCountdown::countsDownToTheConclusion()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(QStringLiteral("Lia"));
    startTest(teste, 16);

    // Captions at the minute edges. After 2100 ticks, 600 s are left, which shows "10:00"; one
    // more tick shows "9:59".
    const QMap<int, QString> shown = {{1, "44:59"},   {60, "44:00"},  {2100, "10:00"},
                                      {2101, "9:59"}, {2640, "1:00"}, {2641, "0:59"},
                                      {2693, "0:07"}, {2699, "0:01"}, {2700, "0:00"}};
    for (int ticks = 1; ticks <= 2700; ++ticks) {
        tick(teste);
        QCOMPARE(remaining(teste), 2700 - ticks);
        if (shown.contains(ticks))
            QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), shown.value(ticks));
    }
    // 0:00 stays up for a whole period; the next tick ends the test.
    QVERIFY(!teste.concluded());
    QVERIFY(teste.sitting().countdown()->isArmed());
    QCOMPARE(desktop.terminateRequests, 0);

    ResultsProbe probe;
    bool clockArmedUnderResults = true;
    // Checks that the countdown is disarmed while the results are up.
    probe.whileShown = [&](TResultados *) {
        clockArmedUnderResults = teste.sitting().countdown()->isArmed();
        // A tick on its way while the results are up is not handled.
        tick(teste);
    };
    probe.armFor(&teste);
    tick(teste);
    QCOMPARE(probe.windowsSeen, 1);
    QCOMPARE(probe.name, QStringLiteral("Lia"));
    // Age 16 with no answers scores 36.
    QCOMPARE(probe.iq, QStringLiteral("36"));
    QVERIFY(!clockArmedUnderResults);
    QVERIFY(teste.concluded());
    // The tick sent under the results was not counted, so the time stays at zero.
    QCOMPARE(remaining(teste), 0);
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("0:00"));
    QCOMPARE(desktop.terminateRequests, 1);
    QVERIFY(!teste.sitting().countdown()->isArmed());
    // Time running out asks nothing.
    QVERIFY(desktop.messages.isEmpty());
}

void TestCountdown::ticksGoOnWhileAQuestionIsOpen_data()
{
    QTest::addColumn<Question>("question");
    QTest::newRow("finish") << Question::Finish;
    QTest::newRow("exit") << Question::Exit;
}

void TestCountdown::ticksGoOnWhileAQuestionIsOpen()
{
    QFETCH(Question, question);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste);
    // After 10 ticks, 25 more come under the box, 35 in all. That leaves 2665 s, shown as "44:25".
    tick(teste, 10);

    QString shownUnderTheBox;
    desktop.whileBoxOpen = [&] {
        tick(teste, 25);
        shownUnderTheBox = control<CountdownLabel>(teste, "tempo")->text();
    };
    // The box is refused, so the test goes on.
    desktop.answers << Desktop::Answer::No;
    ask(teste, question);
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(shownUnderTheBox, QStringLiteral("44:25"));
    // The time spent in the box is spent of the test, which goes on.
    QCOMPARE(remaining(teste), 2665);
    QVERIFY(!teste.concluded());
    QVERIFY(teste.sitting().countdown()->isArmed());
    tick(teste);
    QCOMPARE(remaining(teste), 2664);
}

// The real clock, behind a real box: its own modal loop hands the ticks over.
void TestCountdown::theClockRunsInsideRealModalLoops()
{
    // With no fake desktop installed, the finish button opens a real QMessageBox.
    Desktop::install(nullptr);
    TTeste teste;
    QVERIFY(showWindow(teste));
    teste.sitting().countdown()->setInterval(20); // short periods only to keep the test quick
    startTest(teste);
    // Waits for the first tick so the countdown is known to be running before the box opens.
    QTRY_VERIFY_WITH_TIMEOUT(remaining(teste) < 2700, 20000);

    int whenShown = -1;
    int whenAnswered = -1;
    QTimer watch;
    watch.setInterval(5);
    QElapsedTimer waited;
    // Watching only: the timer's callbacks never spin a loop of their own.
    connect(&watch, &QTimer::timeout, &teste, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The first time the box is seen, the remaining time is recorded and a wait is started.
        // Once three more ticks are handled, or 20 s pass, Escape is pressed to close the box.
        if (whenShown < 0) {
            whenShown = remaining(teste);
            waited.start();
        } else if (remaining(teste) <= whenShown - 3 || waited.elapsed() > 20000) {
            whenAnswered = remaining(teste);
            watch.stop();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    watch.start();
    // The click returns only after Escape closes the box, so every tick counted meanwhile came
    // through the box's own loop.
    click(control<TLMDShapeButton>(teste, "finalizateste"));

    QVERIFY(whenShown > 0);
    QVERIFY2(whenAnswered <= whenShown - 3, "no tick was handled while the box was up");
    QVERIFY(!teste.concluded());
    QVERIFY(teste.sitting().countdown()->isArmed());
    // The box was cancelled, so the run is not asked to end.
    QVERIFY(!Desktop::current().terminating());
}

void TestCountdown::timeRunningOutUnderAQuestion_data()
{
    QTest::addColumn<Question>("question");
    QTest::newRow("finish") << Question::Finish;
    QTest::newRow("exit") << Question::Exit;
}

void TestCountdown::timeRunningOutUnderAQuestion()
{
    QFETCH(Question, question);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste, 12);
    // At age 12, 2690 ticks leave 10 s. The box then needs 11 more ticks: ten down to 0:00 and one
    // to conclude.
    tick(teste, 2690);

    ResultsProbe probe;
    bool boxStillOpen = false;
    bool resultsOverTheBox = false;
    probe.whileShown = [&](TResultados *) { resultsOverTheBox = boxStillOpen; };
    desktop.whileBoxOpen = [&] {
        boxStillOpen = true;
        probe.armFor(&teste);
        // The bound of 20 keeps the loop finite if the conclusion never comes.
        for (int i = 0; i < 20 && !teste.concluded(); ++i)
            tick(teste);
        boxStillOpen = false;
    };
    ask(teste, question);

    QCOMPARE(probe.windowsSeen, 1);
    QVERIFY(resultsOverTheBox);
    // Age 12 with no answers scores 54.
    QCOMPARE(probe.iq, QStringLiteral("54"));
    QVERIFY(teste.concluded());
    // The box comes back cancelled and its question is not acted on: the run
    // ends once, with the one scoring.
    QCOMPARE(desktop.terminateRequests, 1);
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY(teste.findChildren<TResultados *>().isEmpty());
}

void TestCountdown::noTickAfterAStop_data()
{
    QTest::addColumn<Stop>("stop");
    QTest::newRow("finish confirmed") << Stop::FinishConfirmed;
    QTest::newRow("instant finish") << Stop::InstantFinish;
    QTest::newRow("timer switched off") << Stop::TimerOff;
}

void TestCountdown::noTickAfterAStop()
{
    QFETCH(Stop, stop);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste);
    tick(teste, 4);
    ResultsProbe probe;
    probe.armFor(&teste);
    switch (stop) {
    case Stop::FinishConfirmed:
        click(control<TLMDShapeButton>(teste, "finalizateste"));
        break;
    case Stop::InstantFinish:
        teste.Concluir(true);
        break;
    case Stop::TimerOff:
        teste.sitting().countdown()->setEnabled(false);
        break;
    }
    QVERIFY(!teste.sitting().countdown()->enabled());
    QVERIFY(!teste.sitting().countdown()->isArmed());
    // A tick that was already due when the countdown stopped is dropped.
    tick(teste, 3);
    // The four ticks before the stop leave 2696 s ("44:56"), and the three after it change
    // nothing.
    QCOMPARE(remaining(teste), 2696);
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("44:56"));
    // Only the two finishes show results. Switching the timer off does not.
    QCOMPARE(probe.windowsSeen, stop == Stop::TimerOff ? 0 : 1);
}

void TestCountdown::noTickOnceTheRunIsEnding()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste);
    tick(teste, 2);
    // Once the run is asked to end, the countdown is disarmed and later ticks are dropped: 2 ticks
    // leave 2698 s.
    desktop.requestTerminate();
    tick(teste, 3);
    QCOMPARE(remaining(teste), 2698);
    QVERIFY(!teste.sitting().countdown()->isArmed());
}

void TestCountdown::hidingTheChronometerDoesNotPauseIt_data()
{
    QTest::addColumn<QString>("hiddenBy");
    // Any of the three widgets hides the chronometer when clicked, and the "ocultacrono" label
    // then brings it back.
    QTest::newRow("panel") << "crono";
    QTest::newRow("Tempo Restante:") << "Label52";
    QTest::newRow("time") << "tempo";
}

void TestCountdown::hidingTheChronometerDoesNotPauseIt()
{
    QFETCH(QString, hiddenBy);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste);
    tick(teste, 3);

    QWidget *target = teste.findChild<QWidget *>(hiddenBy);
    // On the panel, a point that none of its labels covers.
    click(target, hiddenBy == QLatin1String("crono") ? QPoint(120, 6) : QPoint());
    QVERIFY(!control<PanelButton>(teste, "crono")->isVisible());
    QVERIFY(control<LabelButton>(teste, "ocultacrono")->isVisible());
    QVERIFY(teste.sitting().countdown()->isArmed());

    tick(teste, 5);
    // 3 ticks before the hiding and 5 while hidden make 8, leaving 2692 s. Showing it again reads
    // "44:52".
    QCOMPARE(remaining(teste), 2692);
    click(control<LabelButton>(teste, "ocultacrono"));
    QVERIFY(control<PanelButton>(teste, "crono")->isVisible());
    QVERIFY(!control<LabelButton>(teste, "ocultacrono")->isVisible());
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("44:52"));
    tick(teste);
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("44:51"));
    QVERIFY(desktop.messages.isEmpty());
}

QTEST_MAIN(TestCountdown)
#include "tst_countdown.moc"
