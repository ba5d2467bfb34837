/*
 * Puts the shipped question bank in a TScrollBox, hands the viewport's input to the box's
 * watchInput, and checks the scroll range and how the smooth bar glides. positionsAfter sets a
 * start value, triggers one slider action and records every value the bar passes through until its
 * glide ends, so each step is checked as a sequence of positions rather than a single jump.
 */
#include "app/InputFilters.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/SmoothScrollBar.h"
#include "questions/TScrollBox.h"
#include "support/Glides.h"

#include <QSignalSpy>
#include <QTest>

// The question area as the test window holds it: 473 x 401 with its bar.
class TestScrolling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rangeEndsWithTheLastPanel();
    void stepsGlide_data();
    void stepsGlide();
    void clicksDuringAGlideWaitTheirTurn();

private:
    QList<int> positionsAfter(QAbstractSlider::SliderAction action, int start);

    TScrollBox *m_box = nullptr;
    QuestionArea *m_area = nullptr;
};

void TestScrolling::init()
{
    m_box = new TScrollBox;
    m_box->resize(473, 401);
    m_area = new QuestionArea(QuestionBank::shipped());
    m_box->setWidget(m_area);
    InputFilters::watch(m_box->viewport(), m_box, [box = m_box](QWidget *watched, QEvent *event) {
        return box->watchInput(watched, event);
    });
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void TestScrolling::cleanup()
{
    delete m_box;
}

QList<int> TestScrolling::positionsAfter(QAbstractSlider::SliderAction action, int start)
{
    SmoothScrollBar *bar = m_box->smoothBar();
    bar->setValue(start);
    QSignalSpy moved(bar, &QAbstractSlider::valueChanged);
    bar->triggerAction(action);
    // An unfinished glide gives an empty list, which fails the comparison with any expected
    // positions.
    if (!glidesEnd(bar))
        return {};
    QList<int> positions;
    for (const QList<QVariant> &call : moved)
        positions.append(call.at(0).toInt());
    return positions;
}

void TestScrolling::rangeEndsWithTheLastPanel()
{
    QCOMPARE(m_area->height(), 5340);
    QCOMPARE(m_area->width(), 457);
    QCOMPARE(m_box->viewport()->size(), QSize(457, 401));
    SmoothScrollBar *bar = m_box->smoothBar();
    QCOMPARE(bar->minimum(), 0);
    // The range is the area height less the viewport height, 5340 - 401 = 4939; the viewport width
    // 457 is the box's 473 less 16 for the bar.
    QCOMPARE(bar->maximum(), 4939);
    bar->setValue(bar->maximum());
    const QuestionPanel *last = m_area->panels().last();
    const QPoint bottom = last->mapTo(m_box->viewport(), QPoint(0, last->height()));
    // At the maximum the last panel's bottom edge meets the viewport's bottom, so no space is left
    // below the last panel.
    QCOMPARE(bottom.y(), m_box->viewport()->height());
}

void TestScrolling::stepsGlide_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("positions");
    // A line step of 36 glides in four moves of 9; a page step of 360 glides in twelve moves of
    // 30.
    QTest::newRow("line down") << int(QAbstractSlider::SliderSingleStepAdd) << 0
                               << QList<int>{9, 18, 27, 36};
    QTest::newRow("line up") << int(QAbstractSlider::SliderSingleStepSub) << 100
                             << QList<int>{91, 82, 73, 64};
    QList<int> page;
    for (int i = 1; i <= 12; ++i)
        page.append(30 * i);
    QTest::newRow("page down") << int(QAbstractSlider::SliderPageStepAdd) << 0 << page;
    // Near the end the last move is cut short: 4920, 4929, 4938, then the maximum 4939 instead of
    // 4947; likewise a page up from 45 goes 15 and then stops at 0.
    QTest::newRow("line down stops at the end") << int(QAbstractSlider::SliderSingleStepAdd)
                                                << 4920 << QList<int>{4929, 4938, 4939};
    QTest::newRow("page up stops at the top") << int(QAbstractSlider::SliderPageStepSub) << 45
                                              << QList<int>{15, 0};
}

void TestScrolling::stepsGlide()
{
    QFETCH(int, action);
    QFETCH(int, start);
    QFETCH(QList<int>, positions);
    QCOMPARE(positionsAfter(QAbstractSlider::SliderAction(action), start), positions);
}

void TestScrolling::clicksDuringAGlideWaitTheirTurn()
{
    SmoothScrollBar *bar = m_box->smoothBar();
    bar->setValue(0);
    QSignalSpy moved(bar, &QAbstractSlider::valueChanged);
    // Two line steps back to back: the second waits for the first glide to end, so the bar moves
    // on in eight even moves of 9 up to 72.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(bar->gliding());
    QTRY_VERIFY(!bar->gliding());
    QList<int> positions;
    for (const QList<QVariant> &call : moved)
        positions.append(call.at(0).toInt());
    QCOMPARE(positions, QList<int>({9, 18, 27, 36, 45, 54, 63, 72}));
}

QTEST_MAIN(TestScrolling)
#include "tst_scrolling.moc"
