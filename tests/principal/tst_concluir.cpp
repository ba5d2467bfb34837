/*
 * Checks what finishing a sitting hands to the results window. Each case sets a name, an age and
 * some checked options on a TTeste, arms a ResultsProbe on it, calls Concluir, and then compares
 * what the probe read from the window: the IQ, the name, the age and the top of the row it
 * reports. Every case arms the probe before calling Concluir, and the results are read right after
 * that call returns. FakeDesktop counts each request to end the run in terminateRequests.
 */
#include "principal/TTeste.h"

#include "ResultsProbe.h"
#include "controls/TFlatEdit.h"
#include "principal/Sitting.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/AnswerOptions.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QTest>

#include <algorithm>

namespace {

using AnswerOptions::readingOrder;

// Looks up the age option by object name, "id" followed by the age, so age 10 gives "id10". If no
// such child exists, the result is null.
QAbstractButton *ageChoice(TTeste &teste, int age)
{
    return teste.findChild<QAbstractButton *>(QStringLiteral("id%1").arg(age));
}

} // namespace

class TestConcluir : public QObject
{
    Q_OBJECT

private slots:
    void sameOptionInEveryPanel_data();
    void sameOptionInEveryPanel();
    void ageAndNameReachTheResults_data();
    void ageAndNameReachTheResults();
    void onlyTheQuestionAreasOwnOptionsCount();
    void instantFinishShowsTheTopResult_data();
    void instantFinishShowsTheTopResult();
    void actsOnceAndThenEndsTheRun();
};

// All eight panels-wide rows are read at age 10. Each right answer adds two points to 60: 2 right
// gives 64, 16 right gives 60 + 2×16 = 92, and 60 right is shown capped as "160+". rowTop steps by
// 16 from 56 to 152 as the score rises.
void TestConcluir::sameOptionInEveryPanel_data()
{
    QTest::addColumn<int>("position"); // 1-based reading position; 0 = last, -1 = the keyed one
    QTest::addColumn<QString>("iq");   // at age 10, which adds nothing
    QTest::addColumn<int>("rowTop");
    // Position 99 lies past every panel's options, so the bound check below leaves every question
    // unanswered.
    QTest::newRow("none") << 99 << "60" << 56;
    QTest::newRow("first: 2 right") << 1 << "64" << 56;
    QTest::newRow("second: 16 right") << 2 << "92" << 104;
    QTest::newRow("third: 13 right") << 3 << "86" << 88;
    QTest::newRow("fourth: 18 right") << 4 << "96" << 104;
    QTest::newRow("fifth: 9 right") << 5 << "78" << 72;
    QTest::newRow("last: 13 right") << 0 << "86" << 88;
    QTest::newRow("keyed: 60 right") << -1 << "160+" << 152;
}

void TestConcluir::sameOptionInEveryPanel()
{
    QFETCH(int, position);
    QFETCH(QString, iq);
    QFETCH(int, rowTop);
    FakeDesktop desktop;
    TTeste teste;
    ageChoice(teste, 10)->setChecked(true);
    // Every panel gets its option at the same reading position, so the number right depends only
    // on where the keyed option sits in each panel.
    for (const QuestionPanel *panel : teste.questionArea()->panels()) {
        const auto options = readingOrder(panel);
        TLMDRadioButton *chosen = nullptr;
        if (position == -1)
            chosen = AnswerOptions::keyed(panel);
        else if (position == 0)
            chosen = options.last();
        else if (position <= options.size())
            chosen = options.at(position - 1);
        if (chosen)
            chosen->setChecked(true);
    }
    ResultsProbe probe;
    probe.armFor(&teste);
    teste.Concluir(false);
    QCOMPARE(probe.iq, iq);
    QCOMPARE(probe.rowTop, rowTop);
}

// The row names count in answers worth two points each. Age 13 takes six: 60 − 6×2 = 48. Age 16
// takes twelve, giving 36.
void TestConcluir::ageAndNameReachTheResults_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ageShown");
    QTest::addColumn<QString>("iq");
    QTest::newRow("9 adds one") << 9 << "Ana" << "9" << "62";
    QTest::newRow("13 takes six") << 13 << "José da Silva" << "13" << "48";
    // An empty name still reaches the results, as empty, and age 16 is shown with its own caption.
    QTest::newRow("16 ou mais, empty name") << 16 << "" << "16 ou mais" << "36";
}

void TestConcluir::ageAndNameReachTheResults()
{
    QFETCH(int, age);
    QFETCH(QString, name);
    QFETCH(QString, ageShown);
    QFETCH(QString, iq);
    FakeDesktop desktop;
    TTeste teste;
    control<TFlatEdit>(teste, "nome")->setText(name);
    ageChoice(teste, age)->setChecked(true);
    ResultsProbe probe;
    probe.armFor(&teste);
    teste.Concluir(false);
    QCOMPARE(probe.name, name);
    QCOMPARE(probe.age, ageShown);
    QCOMPARE(probe.iq, iq);
    // With nothing checked, the row is the lowest one at every age.
    QCOMPARE(probe.rowTop, 56);
}

void TestConcluir::onlyTheQuestionAreasOwnOptionsCount()
{
    FakeDesktop desktop;
    TTeste teste;
    ageChoice(teste, 10)->setChecked(true);
    // An option slipped into the first question after the area was built,
    // where the keyed one lies, is no answer.
    QuestionPanel *first = teste.questionArea()->panels().first();
    auto *impostor = new TLMDRadioButton(first);
    impostor->setGeometry(AnswerOptions::keyed(first)->geometry());
    impostor->setChecked(true);
    // A checked option other than the keyed one adds nothing either.
    const QuestionPanel *second = teste.questionArea()->panels().at(1);
    const auto options = readingOrder(second);
    // Picks the first option in reading order that is not the keyed one.
    const auto unkeyed = std::find_if(options.begin(), options.end(), [second](const auto *o) {
        return o != AnswerOptions::keyed(second);
    });
    (*unkeyed)->setChecked(true);
    // The area still counts 296 options, so the button added above is not among them.
    QCOMPARE(AnswerOptions::all(teste.questionArea()).size(), 296);
    // -1 marks the first question as unanswered despite the checked button in it.
    QCOMPARE(teste.sitting().answers().first(), -1);
    QCOMPARE(teste.sitting().answeredCount(), 1);

    ResultsProbe probe;
    probe.armFor(&teste);
    teste.Concluir(false);
    // The IQ is the same as for no right answers at age 10.
    QCOMPARE(probe.iq, QStringLiteral("60"));
}

void TestConcluir::instantFinishShowsTheTopResult_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("ageShown");
    QTest::newRow("with an age") << 12 << "12";
    QTest::newRow("before any age") << 0 << "";
}

// An instant finish reports 248 on the top row whatever was answered, and it does so even when no
// age was chosen.
void TestConcluir::instantFinishShowsTheTopResult()
{
    QFETCH(int, age);
    QFETCH(QString, ageShown);
    FakeDesktop desktop;
    TTeste teste;
    control<TFlatEdit>(teste, "nome")->setText(QStringLiteral("Bia"));
    // Age 0 stands for no age option checked, which the results show as an empty age.
    if (age)
        ageChoice(teste, age)->setChecked(true);
    ResultsProbe probe;
    probe.armFor(&teste);
    teste.Concluir(true);
    QCOMPARE(probe.iq, QStringLiteral("248"));
    QCOMPARE(probe.rowTop, 152);
    QCOMPARE(probe.name, QStringLiteral("Bia"));
    QCOMPARE(probe.age, ageShown);
}

void TestConcluir::actsOnceAndThenEndsTheRun()
{
    FakeDesktop desktop;
    TTeste teste;
    ageChoice(teste, 10)->setChecked(true);
    ResultsProbe probe;
    // A second request while the results are up (a late tick, a typed code) does nothing.
    probe.whileShown = [&](TResultados *) {
        teste.Concluir(true);
        QCOMPARE(desktop.terminateRequests, 0);
    };
    probe.armFor(&teste);
    teste.Concluir(false);
    QCOMPARE(probe.windowsSeen, 1);
    QCOMPARE(probe.iq, QStringLiteral("60"));
    QVERIFY(teste.concluded());
    QCOMPARE(desktop.terminateRequests, 1);
    // The results window is gone once Concluir returns.
    QVERIFY(teste.findChildren<TResultados *>().isEmpty());

    ResultsProbe late;
    late.armFor(&teste);
    teste.Concluir(true);
    // Lets any window that a late Concluir might post come up before the probe's count is read.
    QTest::qWait(10);
    QCOMPARE(late.windowsSeen, 0);
    QCOMPARE(desktop.terminateRequests, 1);
}

QTEST_MAIN(TestConcluir)
#include "tst_concluir.moc"
