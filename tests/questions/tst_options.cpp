/*
 * Drives three QuestionPanels built from hand-made questions in one window, behind a line edit
 * that starts with the focus, and checks how their options answer, take focus and follow arrow
 * keys. The question helper lays out each panel's options, init chains the tab order through every
 * option of the three panels in turn, and each test reaches options through readingOrder, whose
 * list positions the data rows and expected state lists use.
 */
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/Activate.h"
#include "support/AnswerOptions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A row of options at one top; `ranks` gives each option's tab rank in reading order.
BankQuestion question(int number, const QList<int> &ranks)
{
    BankQuestion q;
    q.number = number;
    q.height = 60;
    q.tab = number - 1;
    // Options sit side by side, 45 apart and 40 wide, so a 5 px gap separates them: option 2 spans
    // 154 to 193. Each tab rank comes from ranks, not from the position, so a panel's arrow order
    // can differ from its layout.
    for (int i = 0; i < ranks.size(); ++i) {
        BankOption o;
        o.left = 64 + 45 * i;
        o.top = 32;
        o.width = 40;
        o.height = 17;
        o.caption = QString(QChar(u'A' + i));
        o.tab = ranks.at(i);
        o.mark = i == 1 ? 1 : 0;
        q.options.append(o);
    }
    return q;
}

using AnswerOptions::readingOrder;

// Gives the checked flag of each option in the order passed, so a test compares a whole panel's
// answers at once.
QList<bool> checkedStates(const QList<TLMDRadioButton *> &options)
{
    QList<bool> states;
    for (const auto *o : options)
        states.append(o->isChecked());
    return states;
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answersExcludeEachOtherWithinAPanelOnly();
    void clickingTheAnswerAgainKeepsIt();
    void focusChecks();
    void arrowsFollowTabRanksAndWrap_data();
    void arrowsFollowTabRanksAndWrap();
    void tabVisitsOnlyAnsweredQuestions();
    void colourIsIndependentOfTheAnswer();

private:
    QWidget *m_window = nullptr;
    QLineEdit *m_before = nullptr;
    QuestionPanel *m_plain = nullptr;   // tab ranks in reading order
    QuestionPanel *m_shifted = nullptr; // ranks 5-1-2-3-4
    QuestionPanel *m_eight = nullptr;
};

void TestOptions::init()
{
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    m_before = new QLineEdit(m_window);
    layout->addWidget(m_before);
    m_plain = new QuestionPanel(question(1, {0, 1, 2, 3, 4}), m_window);
    m_shifted = new QuestionPanel(question(2, {4, 0, 1, 2, 3}), m_window);
    m_eight = new QuestionPanel(question(3, {0, 1, 2, 3, 4, 5, 6, 7}), m_window);
    for (QuestionPanel *panel : {m_plain, m_shifted, m_eight})
        layout->addWidget(panel);
    // The chain runs from the line edit through each panel's options in the order options() gives
    // them, answered or not; tabVisitsOnlyAnsweredQuestions still expects Tab to skip the
    // unanswered ones.
    QWidget *previous = m_before;
    for (QuestionPanel *panel : {m_plain, m_shifted, m_eight})
        for (TLMDRadioButton *option : panel->options()) {
            QWidget::setTabOrder(previous, option);
            previous = option;
        }
    m_window->show();
    QVERIFY(activate(m_window));
    // No option holds the focus as a test starts, so none gets checked by focus alone.
    m_before->setFocus();
}

void TestOptions::cleanup()
{
    delete m_window;
}

void TestOptions::answersExcludeEachOtherWithinAPanelOnly()
{
    const auto plain = readingOrder(m_plain);
    const auto eight = readingOrder(m_eight);
    QTest::mouseClick(eight.at(6), Qt::LeftButton);
    QTest::mouseClick(plain.at(2), Qt::LeftButton);
    // Answering the fifth option of the first panel unchecks its third, while the seventh of the
    // eight-option panel stays checked: options exclude each other only within one panel.
    QTest::mouseClick(plain.at(4), Qt::LeftButton);
    QCOMPARE(checkedStates(plain), QList<bool>({false, false, false, false, true}));
    QCOMPARE(checkedStates(eight),
             QList<bool>({false, false, false, false, false, false, true, false}));
    QTest::mouseClick(eight.at(0), Qt::LeftButton);
    QCOMPARE(checkedStates(eight),
             QList<bool>({true, false, false, false, false, false, false, false}));
    QVERIFY(plain.at(4)->isChecked());
}

void TestOptions::clickingTheAnswerAgainKeepsIt()
{
    const auto plain = readingOrder(m_plain);
    QTest::mouseClick(plain.at(1), Qt::LeftButton);
    // A second click and a Space on the checked option keep it checked; an answer cannot be
    // cleared this way.
    QTest::mouseClick(plain.at(1), Qt::LeftButton);
    QTest::keyClick(plain.at(1), Qt::Key_Space);
    QCOMPARE(checkedStates(plain), QList<bool>({false, true, false, false, false}));
}

void TestOptions::focusChecks()
{
    const auto plain = readingOrder(m_plain);
    QVERIFY(!plain.at(3)->isChecked());
    plain.at(3)->setFocus(Qt::OtherFocusReason);
    QVERIFY(plain.at(3)->isChecked());
    // Only the checked option takes Tab focus (StrongFocus); an unchecked one takes focus by click
    // only, so Tab passes over it.
    QCOMPARE(plain.at(3)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(plain.at(0)->focusPolicy(), Qt::ClickFocus);
}

void TestOptions::arrowsFollowTabRanksAndWrap_data()
{
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<int>("start"); // reading position
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("visits"); // reading positions after each key
    const QList<int> right3 = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right};
    QTest::newRow("plain: right wraps last to first") << false << 4 << right3 << QList<int>{0, 1, 2};
    QTest::newRow("plain: down moves like right") << false << 0 << QList<int>{Qt::Key_Down} << QList<int>{1};
    QTest::newRow("plain: left wraps first to last")
        << false << 0 << QList<int>{Qt::Key_Left, Qt::Key_Up} << QList<int>{4, 3};
    // In the shifted panel the ranks run 4,0,1,2,3 by position, so Right from position 4 (rank 3)
    // goes to rank 4 at position 0, then to rank 0 at position 1 and rank 1 at position 2: arrows
    // follow ranks and wrap from the highest to the lowest.
    QTest::newRow("5-1-2-3-4: right from rightmost") << true << 4 << right3 << QList<int>{0, 1, 2};
    QTest::newRow("5-1-2-3-4: right from leftmost") << true << 0 << QList<int>{Qt::Key_Right} << QList<int>{1};
    // Left from position 1, rank 0, wraps to rank 4 at position 0, then steps to rank 3 at
    // position 4.
    QTest::newRow("5-1-2-3-4: left from second")
        << true << 1 << QList<int>{Qt::Key_Left, Qt::Key_Left} << QList<int>{0, 4};
}

void TestOptions::arrowsFollowTabRanksAndWrap()
{
    QFETCH(bool, shifted);
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, visits);
    const auto options = readingOrder(shifted ? m_shifted : m_plain);
    // Clicking the start option focuses and checks it; each key then goes to whatever has the
    // focus, and after every key only the option visited may be checked.
    QTest::mouseClick(options.at(start), Qt::LeftButton);
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(keys.at(i)));
        QCOMPARE(QApplication::focusWidget(), options.at(visits.at(i)));
        QList<bool> expected(options.size(), false);
        expected[visits.at(i)] = true;
        QCOMPARE(checkedStates(options), expected);
    }
}

void TestOptions::tabVisitsOnlyAnsweredQuestions()
{
    QTest::keyClick(m_before, Qt::Key_Tab);
    QVERIFY(!qobject_cast<TLMDRadioButton *>(QApplication::focusWidget()));

    const auto plain = readingOrder(m_plain);
    const auto eight = readingOrder(m_eight);
    QTest::mouseClick(plain.at(3), Qt::LeftButton);
    QTest::mouseClick(eight.at(5), Qt::LeftButton);
    m_before->setFocus();
    QTest::keyClick(m_before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), plain.at(3));
    // The second panel has no answer, so Tab goes from the first panel's answer straight to the
    // third's, and Shift+Tab comes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), eight.at(5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), plain.at(3));
}

void TestOptions::colourIsIndependentOfTheAnswer()
{
    const auto plain = readingOrder(m_plain);
    const QColor khaki(227, 227, 204);
    plain.at(1)->setColor(khaki);
    QVERIFY(!plain.at(1)->isChecked());
    QTest::mouseClick(plain.at(1), Qt::LeftButton);
    QTest::mouseClick(plain.at(2), Qt::LeftButton);
    QCOMPARE(plain.at(1)->color(), khaki);
    QCOMPARE(plain.at(2)->color(), QColor(Qt::white));

    // The option's rectangle shows its colour outside the glyph.
    const QImage image = plain.at(1)->grab().toImage();
    // The bottom-right pixel lies outside the glyph; plain.at(1) is unchecked again after the
    // click on plain.at(2), so its colour outlasts both checking and unchecking.
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), khaki);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
