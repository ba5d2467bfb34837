/*
 * Loads the shipped bank and checks the totals and orderings it must keep. initTestCase_data gives
 * each test one global row per language, and init reloads that language's bank before each test.
 * init fails at once if loading reported an error or a question carries another language, so no
 * later test runs on a broken bank. The remaining tests check counts, marks, heights, tab orders
 * and geometry against fixed figures, and the last one checks that loading a file that does not
 * exist gives an empty bank with an error.
 */
#include "questions/QuestionBank.h"
#include "support/AnswerOptions.h"

#include <QTest>

#include <algorithm>
#include <set>

using AnswerOptions::inReadingOrder;

// Invariants every version of the bank must keep, whatever its wording or
// language: every test runs over the Portuguese and the English bank.

Q_DECLARE_METATYPE(Language)

class TestBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void loadsSixtyQuestionsInOrder();
    void optionTotals();
    void oneCorrectMarkPerPanel();
    void stackedHeights();
    void panelTabPositions();
    void optionTabRanksArePermutations();
    void nothingLeavesItsPanel();
    void checkingTheSameOptionEverywhere_data();
    void checkingTheSameOptionEverywhere();
    void missingOrBrokenBankIsReported();

private:
    // Reassigned by init before every test, so each test sees a freshly loaded bank of the current
    // row's language.
    QuestionBank m_bank;
};

void TestBank::initTestCase_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Portuguese") << Language::Portuguese;
    QTest::newRow("English") << Language::English;
}

void TestBank::init()
{
    // QFETCH_GLOBAL reads the row chosen by initTestCase_data, so init loads the bank of the pass
    // now running.
    QFETCH_GLOBAL(Language, language);
    m_bank = QuestionBank::shipped(language);
    // The reader's own message becomes the failure text, which names the question and field at
    // fault.
    QVERIFY2(m_bank.error().isEmpty(), qPrintable(m_bank.error()));
    for (const BankQuestion &q : m_bank.questions())
        QCOMPARE(q.language, language);
}

void TestBank::loadsSixtyQuestionsInOrder()
{
    QCOMPARE(m_bank.questions().size(), 60);
    // Numbers are 1-based and follow the list order: the question at index i must have number i +
    // 1.
    for (int i = 0; i < 60; ++i)
        QCOMPARE(m_bank.questions().at(i).number, i + 1);
}

void TestBank::optionTotals()
{
    int options = 0;
    int captioned = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        options += int(q.options.size());
        for (const BankOption &o : q.options) {
            QCOMPARE(o.height, 17);
            captioned += o.caption.isEmpty() ? 0 : 1;
        }
    }
    // Of the 296 options, 197 have a caption and 99 have an empty one.
    QCOMPARE(options, 296);
    QCOMPARE(captioned, 197);
    QCOMPARE(options - captioned, 99);
}

void TestBank::oneCorrectMarkPerPanel()
{
    for (const BankQuestion &q : m_bank.questions()) {
        int marked = 0;
        for (const BankOption &o : q.options) {
            QVERIFY2(o.mark == 0 || o.mark == 1, qPrintable(QString::number(q.number)));
            marked += o.mark;
        }
        QVERIFY2(marked == 1, qPrintable(QStringLiteral("question %1").arg(q.number)));
    }
}

void TestBank::stackedHeights()
{
    int heights = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        // Each panel's height lies in 62..134, the same range the reader enforces in
        // tst_bankreader.
        QVERIFY(q.height >= 62 && q.height <= 134);
        heights += q.height;
    }
    QCOMPARE(heights, 5222);
    // 5340 is the 5222 px of panels plus 59 gaps of 2 px (118 px) between the 60 stacked panels.
    QCOMPARE(m_bank.contentHeight(), 5340);
    QCOMPARE(m_bank.panelTop(0), 0);
    // The second panel starts one panel height plus the 2 px gap below the first, which starts at
    // 0.
    QCOMPARE(m_bank.panelTop(1), m_bank.questions().at(0).height + 2);
    // The last panel ends exactly at the content height, so no gap follows it.
    QCOMPARE(m_bank.panelTop(59) + m_bank.questions().at(59).height, 5340);
}

void TestBank::panelTabPositions()
{
    // Tab positions are 0-based numbers, except two groups of three: questions 3, 4, 5 take 4, 3,
    // 2 and 31, 32, 33 take 32, 31, 30.
    const QMap<int, int> moved = {{3, 4}, {4, 3}, {5, 2}, {31, 32}, {32, 31}, {33, 30}};
    std::set<int> seen;
    for (const BankQuestion &q : m_bank.questions()) {
        QCOMPARE(q.tab, moved.value(q.number, q.number - 1));
        seen.insert(q.tab);
    }
    // Sixty distinct tabs, each in 0..59 by the formula above, means every panel position is used
    // exactly once.
    QCOMPARE(int(seen.size()), 60);
}

void TestBank::optionTabRanksArePermutations()
{
    for (const BankQuestion &q : m_bank.questions()) {
        std::set<int> ranks;
        for (const BankOption &o : q.options)
            ranks.insert(o.tab);
        // Distinct ranks with a minimum of 0 and a maximum of n - 1 can only be a permutation of
        // 0..n-1.
        QCOMPARE(int(ranks.size()), int(q.options.size()));
        QCOMPARE(*ranks.begin(), 0);
        QCOMPARE(*ranks.rbegin(), int(q.options.size()) - 1);
    }
}

void TestBank::nothingLeavesItsPanel()
{
    for (const BankQuestion &q : m_bank.questions()) {
        // Panels are 457 px wide; QRect::contains(QRect) requires the whole box inside, edges
        // included.
        const QRect panel(0, 0, 457, q.height);
        // A failing QVERIFY2 returns only from this lambda, so the loops go on, but QTest has
        // already recorded the failure.
        const auto inside = [&](const QRect &r, const char *what) {
            QVERIFY2(panel.contains(r),
                     qPrintable(QStringLiteral("question %1: %2 at %3,%4 %5x%6")
                                    .arg(q.number)
                                    .arg(QLatin1String(what))
                                    .arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height())));
        };
        for (const BankText &t : q.texts)
            inside(QRect(t.left, t.top, t.width, t.height), "text");
        for (const BankFigure &f : q.figures)
            inside(QRect(f.left, f.top, f.width, f.height), "figure");
        for (const BankOption &o : q.options)
            inside(QRect(o.left, o.top, o.width, o.height), "option");
    }
}

void TestBank::checkingTheSameOptionEverywhere_data()
{
    QTest::addColumn<int>("position"); // 1-based in reading order; 0 = the last
    // How many questions have their key at that reading position.
    QTest::addColumn<int>("marked");
    QTest::newRow("first") << 1 << 2;
    QTest::newRow("second") << 2 << 16;
    QTest::newRow("third") << 3 << 13;
    QTest::newRow("fourth") << 4 << 18;
    QTest::newRow("fifth") << 5 << 9;
    QTest::newRow("last") << 0 << 13;
}

void TestBank::checkingTheSameOptionEverywhere()
{
    QFETCH(int, position);
    QFETCH(int, marked);
    int count = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        const QList<BankOption> options = inReadingOrder(q.options);
        // Position 5 becomes index 4 and position 0 the last index; a question with fewer options
        // than the position adds nothing.
        const qsizetype index = position == 0 ? options.size() - 1 : position - 1;
        if (index < options.size())
            count += options.at(index).mark;
    }
    QCOMPARE(count, marked);
}

void TestBank::missingOrBrokenBankIsReported()
{
    // The path names a resource that is not there, so loading must fail rather than yield
    // questions.
    const QuestionBank missing = QuestionBank::load(QStringLiteral(":/no/such/bank.json"));
    QVERIFY(missing.questions().isEmpty());
    QVERIFY(!missing.error().isEmpty());
    // An empty bank reports zero height, as there is nothing to stack.
    QCOMPARE(missing.contentHeight(), 0);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestBank)
#include "tst_bank.moc"
