#include "resulta/Scoring.h"

#include <QTest>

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
    void ageText();
};

void TestScoring::ageAdjustment_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("adjustment");
    const int expected[] = {+1, 0, -1, -3, -6, -8, -10, -12};
    for (int age = 9; age <= 16; ++age)
        QTest::addRow("age %d", age) << age << expected[age - 9];
}

void TestScoring::ageAdjustment()
{
    QFETCH(int, age);
    QFETCH(int, adjustment);
    QCOMPARE(Scoring::ageAdjustment(age), adjustment);
    QCOMPARE(Scoring::rawScore(20, age), 20 + adjustment);
}

void TestScoring::iqAndBand_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rowTop");
    QTest::newRow("nothing right, 16 ou mais") << -12 << "36" << 56;
    QTest::newRow("nothing right, age 10") << 0 << "60" << 56;
    QTest::newRow("5") << 5 << "70" << 56;
    QTest::newRow("6") << 6 << "72" << 72;
    QTest::newRow("10") << 10 << "80" << 72;
    QTest::newRow("11") << 11 << "82" << 88;
    QTest::newRow("15") << 15 << "90" << 88;
    QTest::newRow("16") << 16 << "92" << 104;
    QTest::newRow("25") << 25 << "110" << 104;
    QTest::newRow("26") << 26 << "112" << 120;
    QTest::newRow("30") << 30 << "120" << 120;
    QTest::newRow("31") << 31 << "122" << 136;
    QTest::newRow("35") << 35 << "130" << 136;
    QTest::newRow("36") << 36 << "132" << 152;
    QTest::newRow("41") << 41 << "142" << 152;
    QTest::newRow("42") << 42 << "146" << 152;
    QTest::newRow("43") << 43 << "150" << 152;
    QTest::newRow("44") << 44 << "155" << 152;
    QTest::newRow("45") << 45 << "160" << 152;
    QTest::newRow("46") << 46 << "160+" << 152;
    QTest::newRow("all right at age 9") << 61 << "160+" << 152;
}

void TestScoring::iqAndBand()
{
    QFETCH(int, raw);
    QFETCH(QString, shown);
    QFETCH(int, rowTop);
    const int iq = Scoring::iqValue(raw);
    QCOMPARE(Scoring::iqText(iq), shown);
    QCOMPARE(Scoring::highlightRowTop(iq), std::optional<int>(rowTop));
}

void TestScoring::bandBoundsAboveTheTable_data()
{
    QTest::addColumn<int>("iq");
    QTest::addColumn<int>("rowTop"); // -1: the bar stays where it is
    QTest::newRow("70") << 70 << 56;
    QTest::newRow("71") << 71 << 72;
    QTest::newRow("131") << 131 << 152;
    QTest::newRow("200") << 200 << 152;
    QTest::newRow("201") << 201 << -1;
    QTest::newRow("248") << 248 << -1;
}

void TestScoring::bandBoundsAboveTheTable()
{
    QFETCH(int, iq);
    QFETCH(int, rowTop);
    QCOMPARE(Scoring::highlightRowTop(iq).value_or(-1), rowTop);
}

void TestScoring::ageText()
{
    QCOMPARE(Scoring::ageText(9), QStringLiteral("9"));
    QCOMPARE(Scoring::ageText(15), QStringLiteral("15"));
    QCOMPARE(Scoring::ageText(16), QStringLiteral("16 ou mais"));
}

QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
