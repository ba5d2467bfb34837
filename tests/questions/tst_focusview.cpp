#include "app/InputFilters.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/SmoothScrollBar.h"
#include "questions/TLMDRadioButton.h"
#include "questions/TScrollBox.h"
#include "support/Activate.h"
#include "support/Glides.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

// An answer never changes out of sight: whatever moves the focus from the
// keyboard or a screen reader, the question area glides to it, and an arrow
// key on an answer scrolled out of view first brings it back. A click leaves
// the view where it is. The paging keys glide the area as a scrolling list
// does.

namespace {

enum class Move { ArrowAfterPageDown, Tab, ShiftTab, ScreenReader };

// How the answer left the view before an arrow key comes.
enum class Away { ScrollBar, PageDown, StillGliding, CutByTheEdge, HeldArrow };

} // namespace

Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Away)

class TestFocusView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theFocusedOptionComesIntoView_data();
    void theFocusedOptionComesIntoView();
    void focusBackWithTheWindowMovesNothing();
    void aClickLeavesTheViewWhereItIs();
    void anArrowOutOfViewOnlyBringsTheAnswerBack_data();
    void anArrowOutOfViewOnlyBringsTheAnswerBack();
    void pagingKeys_data();
    void pagingKeys();

private:
    TLMDRadioButton *option(int question, int index) const
    {
        return m_area->panels().at(question - 1)->options().at(index);
    }
    QRect inView(const QWidget *control) const
    {
        return QRect(control->mapTo(m_box->viewport(), QPoint(0, 0)), control->size());
    }
    bool settled() const
    {
        return glidesEnd(m_box->smoothBar());
    }

    TScrollBox *m_box = nullptr;
    QuestionArea *m_area = nullptr;
};

void TestFocusView::init()
{
    m_box = new TScrollBox;
    m_box->resize(473, 401);
    m_area = new QuestionArea(QuestionBank::shipped());
    m_box->setWidget(m_area);
    InputFilters::watch(m_box->viewport(), m_box, [box = m_box](QWidget *watched, QEvent *event) {
        return box->watchInput(watched, event);
    });
    m_area->chainTabOrder(nullptr);
    m_box->show();
    QVERIFY(activate(m_box));
}

void TestFocusView::cleanup()
{
    delete m_box;
}

void TestFocusView::theFocusedOptionComesIntoView_data()
{
    QTest::addColumn<Move>("move");
    QTest::newRow("arrow keys after Page Down") << Move::ArrowAfterPageDown;
    QTest::newRow("Tab to a later answer") << Move::Tab;
    QTest::newRow("Shift+Tab to an earlier answer") << Move::ShiftTab;
    QTest::newRow("screen reader") << Move::ScreenReader;
}

void TestFocusView::theFocusedOptionComesIntoView()
{
    QFETCH(Move, move);
    SmoothScrollBar *bar = m_box->smoothBar();
    TLMDRadioButton *q1 = option(1, 0);
    TLMDRadioButton *q40 = option(40, 1);
    q40->setChecked(true);
    QTest::mouseClick(q1, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(q1->hasFocus());
    QVERIFY(settled());

    QSignalSpy moved(bar, &QAbstractSlider::valueChanged);
    int startedAt = bar->value();
    QWidget *expected = nullptr;
    switch (move) {
    case Move::ArrowAfterPageDown:
        QTest::keyClick(q1, Qt::Key_PageDown);
        QVERIFY(settled());
        QCOMPARE(bar->value(), 360);
        moved.clear();
        startedAt = bar->value();
        // The first arrow brings the answer back; the next moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(settled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        expected = option(1, 1);
        QVERIFY(static_cast<TLMDRadioButton *>(expected)->isChecked());
        break;
    case Move::Tab:
        QTest::keyClick(q1, Qt::Key_Tab);
        expected = q40;
        break;
    case Move::ShiftTab:
        bar->setValue(bar->maximum());
        q40->setFocus(Qt::OtherFocusReason);
        QVERIFY(settled());
        moved.clear();
        startedAt = bar->value();
        QTest::keyClick(q40, Qt::Key_Backtab, Qt::ShiftModifier);
        expected = q1;
        break;
    case Move::ScreenReader: {
        expected = option(55, 0);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(expected);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        break;
    }
    }

    QCOMPARE(QApplication::focusWidget(), expected);
    QVERIFY(settled());
    const QRect shown = inView(expected);
    QVERIFY2(m_box->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("option at %1..%2 of the view")
                            .arg(shown.top())
                            .arg(shown.bottom())));
    // Its whole question too, which is never taller than the view.
    QVERIFY(m_box->viewport()->rect().contains(inView(expected->parentWidget())));
    // Gliding, not jumping: after a first move, moves of a page step's pace.
    QVERIFY(!moved.isEmpty());
    for (qsizetype i = 1; i < moved.size(); ++i)
        QVERIFY(qAbs(moved.at(i).at(0).toInt() - moved.at(i - 1).at(0).toInt()) <= 30);
    if (qAbs(moved.last().at(0).toInt() - startedAt) > 30)
        QVERIFY2(moved.size() >= 2, qPrintable(QString::number(moved.size())));
}

// The window coming back to the front hands the focus back to the option
// it had: the view the user scrolled to stays.
void TestFocusView::focusBackWithTheWindowMovesNothing()
{
    TLMDRadioButton *q1 = option(1, 0);
    QTest::mouseClick(q1, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(settled());
    m_box->smoothBar()->setValue(2000);
    QWidget other;
    other.show();
    QVERIFY(activate(&other));
    QVERIFY(activate(m_box));
    QCOMPARE(QApplication::focusWidget(), q1);
    QVERIFY(settled());
    QCOMPARE(m_box->smoothBar()->value(), 2000);
}

// An option with only its top six rows showing at the bottom of the view:
// clicked, it is answered where it lies.
void TestFocusView::aClickLeavesTheViewWhereItIs()
{
    TLMDRadioButton *edge = option(20, 0);
    SmoothScrollBar *bar = m_box->smoothBar();
    bar->setValue(edge->mapTo(m_area, QPoint(0, 0)).y() - 395);
    QCOMPARE(inView(edge).top(), 395);
    QSignalSpy moved(bar, &QAbstractSlider::valueChanged);
    QTest::mouseClick(edge, Qt::LeftButton, {}, QPoint(8, 2));
    QVERIFY(edge->hasFocus());
    QVERIFY(edge->isChecked());
    QVERIFY(settled());
    QCOMPARE(moved.size(), 0);
}

void TestFocusView::anArrowOutOfViewOnlyBringsTheAnswerBack_data()
{
    QTest::addColumn<Away>("away");
    QTest::newRow("scroll bar") << Away::ScrollBar;
    QTest::newRow("Page Down") << Away::PageDown;
    QTest::newRow("Page Down still gliding") << Away::StillGliding;
    QTest::newRow("clicked at the edge") << Away::CutByTheEdge;
    QTest::newRow("arrow held") << Away::HeldArrow;
}

// The focused answer out of view, wholly or in part: the first Down glides its
// question into view and changes nothing; once it is in view, Down moves the
// answer.
void TestFocusView::anArrowOutOfViewOnlyBringsTheAnswerBack()
{
    QFETCH(Away, away);
    SmoothScrollBar *bar = m_box->smoothBar();
    TLMDRadioButton *answer = option(20, 0);
    bar->setValue(2000);
    answer->setFocus(Qt::TabFocusReason);
    QVERIFY(settled());
    QVERIFY(answer->isChecked());
    QVERIFY(m_box->isInView(answer));

    switch (away) {
    case Away::ScrollBar:
        bar->setValue(bar->value() + 300);
        break;
    case Away::PageDown:
        QTest::keyClick(answer, Qt::Key_PageDown);
        QVERIFY(settled());
        break;
    case Away::StillGliding:
        QTest::keyClick(answer, Qt::Key_PageDown);
        QVERIFY(bar->gliding());
        break;
    case Away::CutByTheEdge:
    case Away::HeldArrow:
        bar->setValue(answer->mapTo(m_area, QPoint(0, 0)).y() - 395);
        break;
    }
    QVERIFY(!m_box->isInView(answer));

    if (away != Away::HeldArrow) {
        QTest::keyClick(answer, Qt::Key_Down);
    } else {
        // Held: the platform repeats the key, as releases and presses flagged
        // as repeats, until it comes up.
        const auto repeat = [answer] {
            QTest::simulateEvent(answer, false, Qt::Key_Down, {}, QString(), true);
            QTest::simulateEvent(answer, true, Qt::Key_Down, {}, QString(), true);
        };
        QTest::keyPress(answer, Qt::Key_Down);
        for (int i = 0; i < 5; ++i)
            repeat();
        QVERIFY(settled());
        for (int i = 0; i < 5; ++i)
            repeat();
        QTest::keyRelease(answer, Qt::Key_Down);
    }
    QCOMPARE(QApplication::focusWidget(), answer);
    QVERIFY(answer->isChecked());
    QVERIFY(settled());
    QVERIFY(m_box->isInView(answer));
    QVERIFY(m_box->viewport()->rect().contains(inView(answer->parentWidget())));

    QTest::keyClick(answer, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), option(20, 1));
    QVERIFY(option(20, 1)->isChecked());
    QVERIFY(!answer->isChecked());
}

void TestFocusView::pagingKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("end");
    QTest::newRow("Page Down") << 0 << int(Qt::Key_PageDown) << 360;
    QTest::newRow("Page Up") << 720 << int(Qt::Key_PageUp) << 360;
    QTest::newRow("Page Down near the bottom") << 4800 << int(Qt::Key_PageDown) << 4939;
    QTest::newRow("Page Up near the top") << 100 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("Home") << 2000 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 2000 << int(Qt::Key_End) << 4939;
    QTest::newRow("Home at the top") << 0 << int(Qt::Key_Home) << 0;
}

// Pressed with the focus on an option of a question in view.
void TestFocusView::pagingKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, end);
    SmoothScrollBar *bar = m_box->smoothBar();
    bar->setValue(start);
    TLMDRadioButton *focus = nullptr;
    const auto options = m_area->findChildren<TLMDRadioButton *>();
    for (TLMDRadioButton *candidate : options)
        if (!focus && m_box->viewport()->rect().contains(inView(candidate))
            && m_box->viewport()->rect().contains(inView(candidate->parentWidget())))
            focus = candidate;
    QVERIFY(focus);
    focus->setFocus(Qt::OtherFocusReason);
    QVERIFY(settled());
    QCOMPARE(bar->value(), start);

    QSignalSpy moved(bar, &QAbstractSlider::valueChanged);
    QTest::keyClick(focus, Qt::Key(key));
    QVERIFY(settled());
    QCOMPARE(bar->value(), end);
    if (start != end)
        QVERIFY2(moved.size() >= 2, qPrintable(QString::number(moved.size())));
    // The keys scroll; the answer stays where it was.
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(focus->isChecked());
}

QTEST_MAIN(TestFocusView)
#include "tst_focusview.moc"
