/*
 * Checks the scoring rules without any window: the age adjustment to the correct-answer count, the
 * mapping from raw score to shown IQ text and band, the bounds past the table, the full result of
 * a finished test and the plus-ten raise. QTest runs each _data function first and feeds its rows
 * one by one through QFETCH to the matching slot. The expected values form one chain: age 12
 * adjusts by -3, so 22 correct answers become raw 19 and IQ 60 + 2 × 19 = 98, which falls in the
 * Normal band.
 */
#include "resulta/Scoring.h"

#include <QTest>

using Scoring::Band;
// Registering Band lets the _data functions use it as a column type and the slots fetch it.
Q_DECLARE_METATYPE(Scoring::Band)

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void ageAdjustment_data();
    void ageAdjustment();
    void iqAndBand_data();
    void iqAndBand();
    void bandBoundsAboveTheTable_data();
    void bandBoundsAboveTheTable();
    void finishedTest_data();
    void finishedTest();
    void ageText();
    void plusTen_data();
    void plusTen();
};

void TestScoring::ageAdjustment_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("adjustment");
    // There is one expected adjustment per age from 9 to 16, indexed by age - 9, so age 12 reads
    // expected[3], which is -3.
    const int expected[] = {+1, 0, -1, -3, -6, -8, -10, -12};
    for (int age = 9; age <= 16; ++age)
        QTest::addRow("age %d", age) << age << expected[age - 9];
}

void TestScoring::ageAdjustment()
{
    QFETCH(int, age);
    QFETCH(int, adjustment);
    QCOMPARE(Scoring::ageAdjustment(age), adjustment);
    // rawScore adds the adjustment to the correct count: 20 right at age 16 gives 20 - 12 = 8.
    QCOMPARE(Scoring::rawScore(20, age), 20 + adjustment);
}

void TestScoring::iqAndBand_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Band>("band");
    // Up to raw 41 (IQ 142) the shown value follows 60 + 2 × raw; raw -12, from none right at 16
    // or older, gives 36.
    QTest::newRow("nothing right, 16 ou mais") << -12 << "36" << Band::MuitoInferior;
    QTest::newRow("nothing right, age 10") << 0 << "60" << Band::MuitoInferior;
    // Band edges fall between neighbouring rows: raw 5 gives 70, still Muito Inferior, and raw 6
    // gives 72, which is Inferior.
    QTest::newRow("5") << 5 << "70" << Band::MuitoInferior;
    QTest::newRow("6") << 6 << "72" << Band::Inferior;
    QTest::newRow("10") << 10 << "80" << Band::Inferior;
    QTest::newRow("11") << 11 << "82" << Band::NormalInferior;
    QTest::newRow("15") << 15 << "90" << Band::NormalInferior;
    QTest::newRow("16") << 16 << "92" << Band::Normal;
    QTest::newRow("25") << 25 << "110" << Band::Normal;
    QTest::newRow("26") << 26 << "112" << Band::NormalSuperior;
    QTest::newRow("30") << 30 << "120" << Band::NormalSuperior;
    QTest::newRow("31") << 31 << "122" << Band::Superior;
    QTest::newRow("35") << 35 << "130" << Band::Superior;
    QTest::newRow("36") << 36 << "132" << Band::MuitoSuperior;
    QTest::newRow("41") << 41 << "142" << Band::MuitoSuperior;
    // From raw 42 the step widens to 146 and 150, then 155 and 160 in steps of five, and raw 46 or
    // more shows as 160+.
    QTest::newRow("42") << 42 << "146" << Band::MuitoSuperior;
    QTest::newRow("43") << 43 << "150" << Band::MuitoSuperior;
    QTest::newRow("44") << 44 << "155" << Band::MuitoSuperior;
    QTest::newRow("45") << 45 << "160" << Band::MuitoSuperior;
    QTest::newRow("46") << 46 << "160+" << Band::MuitoSuperior;
    // Age 9 adds one, so all 60 right become raw 61, well past the table's last step.
    QTest::newRow("all right at age 9") << 61 << "160+" << Band::MuitoSuperior;
}

void TestScoring::iqAndBand()
{
    QFETCH(int, raw);
    QFETCH(QString, shown);
    QFETCH(Band, band);
    const int iq = Scoring::iqValue(raw);
    QCOMPARE(Scoring::iqText(iq), shown);
    // bandOf returns an optional, so wrapping the expected band checks both that a band is present
    // and which one it is.
    QCOMPARE(Scoring::bandOf(iq), std::optional<Band>(band));
}

void TestScoring::bandBoundsAboveTheTable_data()
{
    QTest::addColumn<int>("iq");
    QTest::addColumn<std::optional<Band>>("band"); // none: the bar stays where it is
    QTest::addColumn<bool>("carriedAway");
    // Each band includes its upper edge: 70 is still Muito Inferior while 71 is Inferior, and
    // Muito Superior runs up to 200.
    QTest::newRow("0") << 0 << std::optional(Band::MuitoInferior) << false;
    QTest::newRow("70") << 70 << std::optional(Band::MuitoInferior) << false;
    QTest::newRow("71") << 71 << std::optional(Band::Inferior) << false;
    QTest::newRow("110") << 110 << std::optional(Band::Normal) << false;
    QTest::newRow("111") << 111 << std::optional(Band::NormalSuperior) << false;
    QTest::newRow("131") << 131 << std::optional(Band::MuitoSuperior) << false;
    QTest::newRow("200") << 200 << std::optional(Band::MuitoSuperior) << false;
    // From 201 up there is no band; only 201 to 211 count as carried away.
    QTest::newRow("201") << 201 << std::optional<Band>() << true;
    QTest::newRow("211") << 211 << std::optional<Band>() << true;
    // Values of 212 and above, such as the instant 248, have no band and are not carried away.
    QTest::newRow("212") << 212 << std::optional<Band>() << false;
    QTest::newRow("248") << 248 << std::optional<Band>() << false;
}

void TestScoring::bandBoundsAboveTheTable()
{
    QFETCH(int, iq);
    QFETCH(std::optional<Band>, band);
    QFETCH(bool, carriedAway);
    QCOMPARE(Scoring::bandOf(iq), band);
    QCOMPARE(Scoring::carriedAway(iq), carriedAway);
}

void TestScoring::finishedTest_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("instant");
    QTest::addColumn<int>("iq");
    QTest::addColumn<Band>("band");
    QTest::addColumn<QString>("shown");
    // The shown text equals the number except above the table, where 161 shows as 160+.
    QTest::newRow("nothing right, 16 ou mais") << 0 << 16 << false << 36 << Band::MuitoInferior
                                               << "36";
    QTest::newRow("22 right at 12") << 22 << 12 << false << 98 << Band::Normal << "98";
    QTest::newRow("all right at 9") << 60 << 9 << false << 161 << Band::MuitoSuperior << "160+";
    // The instant flag overrides the answers and the age: 3 right at 13 and 60 right with no age
    // both give 248.
    QTest::newRow("instant, whatever the answers") << 3 << 13 << true << 248
                                                   << Band::MuitoSuperior << "248";
    QTest::newRow("instant, no age chosen") << 60 << 0 << true << 248 << Band::MuitoSuperior
                                            << "248";
}

void TestScoring::finishedTest()
{
    QFETCH(int, correct);
    QFETCH(int, age);
    QFETCH(bool, instant);
    QFETCH(int, iq);
    QFETCH(Band, band);
    QFETCH(QString, shown);
    const Scoring::Result result = Scoring::score(correct, age, instant);
    Scoring::Result expected;
    expected.correctAnswers = correct;
    expected.age = age;
    expected.iq = iq;
    expected.band = band;
    expected.instant = instant;
    QCOMPARE(result, expected);
    QCOMPARE(Scoring::iqText(result.iq), shown);
}

void TestScoring::ageText()
{
    QCOMPARE(Scoring::ageText(9), QStringLiteral("9"));
    QCOMPARE(Scoring::ageText(15), QStringLiteral("15"));
    // Ages 16 and up share one label, while younger ages show as their plain number.
    QCOMPARE(Scoring::ageText(16), QStringLiteral("16 ou mais"));
    // Only the instant finish can come before an age is chosen.
    QCOMPARE(Scoring::ageText(0), QString());
}

void TestScoring::plusTen_data()
{
    QTest::addColumn<int>("iq");
    QTest::addColumn<int>("raised");
    QTest::addColumn<Scoring::Band>("band");
    using B = Scoring::Band;
    // A raise can cross a band edge: 110 is Normal but 120 is Normal Superior.
    QTest::newRow("within a band") << 100 << 110 << B::Normal;
    QTest::newRow("into the next band") << 110 << 120 << B::NormalSuperior;
    QTest::newRow("out of the lowest band") << 65 << 75 << B::Inferior;
    QTest::newRow("onto the table's last value") << 190 << 200 << B::MuitoSuperior;
    // Past 200 bandOf gives none, so plusTen keeps the band the result had before the raise.
    QTest::newRow("past the table's end, the band stays") << 195 << 205 << B::MuitoSuperior;
    // The instant value is raised like any other number, from 248 to 258.
    QTest::newRow("the instant value") << Scoring::instantValue << 258 << B::MuitoSuperior;
    // plusTen leaves the above-the-table value unchanged.
    QTest::newRow("160+ stays") << Scoring::aboveTheTable << Scoring::aboveTheTable
                                << B::MuitoSuperior;
}

// Only the value and its band change; everything else is kept.
void TestScoring::plusTen()
{
    QFETCH(int, iq);
    QFETCH(int, raised);
    QFETCH(Scoring::Band, band);
    // Scoring a full result first fills every field, so the comparison shows that plusTen copies
    // the fields it does not raise, the name included.
    Scoring::Result before = Scoring::score(45, 12, false);
    before.name = QStringLiteral("Ana");
    before.iq = iq;
    // value_or supplies Muito Superior for values past the table, which is the band plusTen keeps
    // there.
    before.band = Scoring::bandOf(iq).value_or(Scoring::Band::MuitoSuperior);
    Scoring::Result expected = before;
    expected.iq = raised;
    expected.band = band;
    QCOMPARE(Scoring::plusTen(before), expected);
}

// Scoring is tested without widgets, so no QApplication is built.
QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
