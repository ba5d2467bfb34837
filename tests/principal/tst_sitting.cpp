// The sitting on its own, with no window: how it ends, what it scores, and
// its countdown driven by a clock of the test's own.
#include "principal/Sitting.h"

#include "principal/TLMDHiTimer.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr qint64 ms = 1'000'000; // in the clock's nanoseconds

// Three questions keyed on the second, third and first option, so that a key
// taken from the wrong place scores differently.
QList<BankQuestion> threeQuestions()
{
    QList<BankQuestion> questions;
    for (const QList<int> &marks : {QList<int>{0, 1, 0}, QList<int>{0, 0, 1}, QList<int>{1, 0}}) {
        BankQuestion question;
        question.number = int(questions.size()) + 1;
        for (int i = 0; i < marks.size(); ++i) {
            BankOption option;
            option.mark = marks.at(i);
            option.tab = int(marks.size()) - 1 - i;
            question.options.append(option);
        }
        questions.append(question);
    }
    return questions;
}

using End = Sitting::End;
using Phase = Sitting::Phase;

// A sitting of 45 minutes whose countdown reads `now`.
struct Clocked
{
    qint64 now = 0;
    Sitting sitting{threeQuestions(), 2700};

    Clocked()
    {
        sitting.countdown()->setClock([this] { return now; });
    }

    // The clock steps a second at a time up to `seconds` from the start, and
    // the countdown handles the tick due at each step.
    void runTo(int seconds)
    {
        while (now < seconds * 1000 * ms && sitting.phase() != Phase::Concluded) {
            now += 1000 * ms;
            sitting.countdown()->deliverTick();
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Sitting::End)
Q_DECLARE_METATYPE(Sitting::Phase)

class TestSitting : public QObject
{
    Q_OBJECT

private slots:
    void endsOnceAndScoresWhatItHolds_data();
    void endsOnceAndScoresWhatItHolds();
    void zeroStaysUpForAWholeSecond();
    void theCountdownStopsAtTheEnd();
    void answersCanChangeButNotGoBack();
    void answersOutOfRangeAreRefused_data();
    void answersOutOfRangeAreRefused();
    void nothingIsTakenAfterTheEnd();
    void theNextUnansweredGoesRound();
    void whoSitsIsFixedAtTheStart();
};

void TestSitting::endsOnceAndScoresWhatItHolds_data()
{
    QTest::addColumn<int>("seconds"); // run on the clock before the request; -1: never started
    QTest::addColumn<End>("request"); // None lets the time run out
    QTest::addColumn<End>("late");    // asked for after the end, to no effect
    QTest::addColumn<End>("end");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("iq");
    // Two right of three (the first, and the second once changed) at age 9, which adds one.
    QTest::newRow("finish after 75 s") << 75 << End::Finish << End::None << End::Finish << 75 << 66;
    QTest::newRow("time out at 0") << 2701 << End::None << End::None << End::TimeOut << 2700 << 66;
    QTest::newRow("instant finish before the start")
        << -1 << End::InstantFinish << End::None << End::InstantFinish << 0 << 248;
    QTest::newRow("instant finish while running")
        << 10 << End::InstantFinish << End::None << End::InstantFinish << 10 << 248;
    QTest::newRow("a finish arriving after a time out")
        << 2701 << End::None << End::Finish << End::TimeOut << 2700 << 66;
    QTest::newRow("an instant finish after a finish")
        << 30 << End::Finish << End::InstantFinish << End::Finish << 30 << 66;
}

void TestSitting::endsOnceAndScoresWhatItHolds()
{
    QFETCH(int, seconds);
    QFETCH(End, request);
    QFETCH(End, late);
    QFETCH(End, end);
    QFETCH(int, used);
    QFETCH(int, iq);
    Clocked clocked;
    Sitting &sitting = clocked.sitting;
    QSignalSpy ended(&sitting, &Sitting::ended);
    sitting.setTakerName(QStringLiteral("Ana"));
    sitting.chooseAgeGroup(9);
    sitting.answer(0, 1);
    sitting.answer(1, 0);
    sitting.answer(1, 2);
    if (seconds >= 0) {
        QVERIFY(sitting.start());
        clocked.runTo(seconds);
    }
    if (request != End::None)
        QVERIFY(sitting.conclude(request));
    const Scoring::Result result = sitting.result();
    if (late != End::None)
        QVERIFY(!sitting.conclude(late));

    QCOMPARE(sitting.phase(), Phase::Concluded);
    QCOMPARE(sitting.started(), seconds >= 0);
    QCOMPARE(sitting.end(), end);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(sitting.result(), result);
    QCOMPARE(result.correctAnswers, 2);
    QCOMPARE(result.iq, iq);
    QCOMPARE(result.instant, end == End::InstantFinish);
    QCOMPARE(result.age, 9);
    QCOMPARE(result.name, QStringLiteral("Ana"));
    QCOMPARE(result.secondsUsed, used);
    QCOMPARE(result.secondsAllowed, 2700);
    QVERIFY(result.endedAt.isValid());
}

void TestSitting::zeroStaysUpForAWholeSecond()
{
    Clocked clocked;
    Sitting &sitting = clocked.sitting;
    QSignalSpy counted(&sitting, &Sitting::secondsLeftChanged);
    QVERIFY(sitting.start());
    clocked.runTo(2700);
    QCOMPARE(sitting.phase(), Phase::Running);
    QCOMPARE(sitting.secondsLeft(), 0);
    QCOMPARE(counted.size(), 2700);
    QCOMPARE(counted.last().first().toInt(), 0);
    clocked.runTo(2701);
    QCOMPARE(sitting.phase(), Phase::Concluded);
    QCOMPARE(sitting.end(), End::TimeOut);
    QCOMPARE(counted.size(), 2700);
}

void TestSitting::theCountdownStopsAtTheEnd()
{
    Clocked clocked;
    Sitting &sitting = clocked.sitting;
    QVERIFY(!sitting.countdown()->enabled());
    QVERIFY(!sitting.started());
    QVERIFY(sitting.start());
    QVERIFY(!sitting.start());
    QVERIFY(sitting.started());
    QVERIFY(sitting.countdown()->enabled());
    clocked.runTo(5);
    QVERIFY(sitting.conclude(End::Finish));
    QVERIFY(!sitting.countdown()->enabled());
    // A tick still on its way takes nothing off.
    sitting.countdown()->deliverTick();
    QCOMPARE(sitting.secondsLeft(), 2695);
}

void TestSitting::answersCanChangeButNotGoBack()
{
    Sitting sitting(threeQuestions(), 2700);
    QSignalSpy count(&sitting, &Sitting::answeredCountChanged);
    QCOMPARE(sitting.answers(), (QList<int>{-1, -1, -1}));
    sitting.answer(2, 1);
    sitting.answer(2, 0);
    sitting.answer(0, 2);
    QCOMPARE(sitting.answers(), (QList<int>{2, -1, 0}));
    QCOMPARE(sitting.answeredCount(), 2);
    QCOMPARE(count.size(), 2);
    QCOMPARE(count.last().first().toInt(), 2);
    QCOMPARE(sitting.key(), (QList<int>{1, 2, 0}));
    QCOMPARE(sitting.correctAnswers(), 1);
}

void TestSitting::answersOutOfRangeAreRefused_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("option");
    // The third question has two options, the others three.
    QTest::newRow("question -1") << -1 << 0;
    QTest::newRow("question past the last") << 3 << 0;
    QTest::newRow("option -1") << 0 << -1;
    QTest::newRow("option past the panel's") << 2 << 2;
}

// A refused answer leaves the one given before in place and signals nothing.
void TestSitting::answersOutOfRangeAreRefused()
{
    QFETCH(int, question);
    QFETCH(int, option);
    Sitting sitting(threeQuestions(), 2700);
    sitting.answer(0, 1);
    sitting.answer(2, 1);
    QSignalSpy count(&sitting, &Sitting::answeredCountChanged);
    sitting.answer(question, option);
    QCOMPARE(sitting.answers(), (QList<int>{1, -1, 1}));
    QCOMPARE(sitting.answeredCount(), 2);
    QCOMPARE(count.size(), 0);
}

void TestSitting::nothingIsTakenAfterTheEnd()
{
    Sitting sitting(threeQuestions(), 2700);
    sitting.chooseAgeGroup(10);
    QVERIFY(sitting.start());
    sitting.answer(0, 1);
    QVERIFY(sitting.conclude(End::Finish));
    sitting.answer(0, 0);
    sitting.answer(1, 2);
    QCOMPARE(sitting.answers(), (QList<int>{1, -1, -1}));
    QCOMPARE(sitting.answeredCount(), 1);
    QCOMPARE(sitting.result().correctAnswers, 1);
}

void TestSitting::theNextUnansweredGoesRound()
{
    Sitting sitting(threeQuestions(), 2700);
    QCOMPARE(sitting.nextUnanswered(-1), 0);
    QCOMPARE(sitting.nextUnanswered(2), 0);
    sitting.answer(0, 0);
    sitting.answer(2, 1);
    QCOMPARE(sitting.unansweredCount(), 1);
    QCOMPARE(sitting.nextUnanswered(1), 1);
    QCOMPARE(sitting.nextUnanswered(2), 1);
    sitting.answer(1, 0);
    QCOMPARE(sitting.unansweredCount(), 0);
    QCOMPARE(sitting.nextUnanswered(0), -1);
}

void TestSitting::whoSitsIsFixedAtTheStart()
{
    Sitting sitting(threeQuestions(), 2700);
    sitting.setTakerName(QStringLiteral("Rui"));
    QCOMPARE(sitting.ageGroup(), 0);
    sitting.chooseAgeGroup(12);
    // Ages the welcome panel does not offer change nothing.
    for (int refused : {8, 17, 0, -1})
        sitting.chooseAgeGroup(refused);
    QCOMPARE(sitting.ageGroup(), 12);
    QVERIFY(sitting.start());
    sitting.setTakerName(QStringLiteral("Outro"));
    sitting.chooseAgeGroup(16);
    QVERIFY(sitting.conclude(End::Finish));
    QCOMPARE(sitting.result().name, QStringLiteral("Rui"));
    QCOMPARE(sitting.result().age, 12);
}

QTEST_MAIN(TestSitting)
#include "tst_sitting.moc"
