/*
 * Drives TFlatHint with synthetic enter, leave and mouse events on a small window of plain
 * widgets, and checks the look of the TFlatHintWindow box it shows. Where possible the manager is
 * inspected through armedShowDelay and armedHideDelay rather than by waiting on timers, with -1
 * read as nothing armed. init builds a fresh window before every slot and cleanup deletes it, so
 * no widgets carry over between slots.
 */
#include "controls/Render.h"
#include "controls/TFlatHint.h"
#include "controls/TFlatHintWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

// Sends the enter straight to the widget at local (2,2), with the matching window and global
// positions; the real cursor does not move.
void enter(QWidget &widget)
{
    QEnterEvent event(QPointF(2, 2), widget.mapTo(widget.window(), QPointF(2, 2)),
                      widget.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&widget, &event);
}

void leave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

// Moving from one control to its neighbour: leave the one, enter the other,
// then let the hint settle as it does once the move's events are through.
void moveFromTo(QWidget &from, QWidget &to)
{
    leave(from);
    enter(to);
    QCoreApplication::processEvents();
}

} // namespace

class TestTFlatHint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxIsFramedBandedAndNarrow();
    void qtToolTipsAreSuppressed();
    void showsAfterRestThenQuicklyOnNeighbour();
    void controlWithoutTipShowsItsParents();
    void goesAwayAfterHidePauseForGood();
    void pressHidesAndCancels();

private:
    // Parent of all the widgets below, which are deleted with it in cleanup.
    QWidget *m_window = nullptr;
    QWidget *m_finish = nullptr;
    QWidget *m_exit = nullptr;
    QWidget *m_plain = nullptr;
    QWidget *m_crono = nullptr;
    QWidget *m_time = nullptr;
};

void TestTFlatHint::init()
{
    m_window = new QWidget;
    m_window->resize(300, 200);
    m_finish = new QWidget(m_window);
    m_finish->setGeometry(0, 0, 100, 30);
    m_finish->setToolTip(QStringLiteral("Finaliza o teste e exibe o resultado"));
    m_exit = new QWidget(m_window);
    m_exit->setGeometry(0, 40, 100, 30);
    m_exit->setToolTip(QStringLiteral("Sai do programa"));
    m_plain = new QWidget(m_window);
    m_plain->setGeometry(0, 80, 100, 30);
    m_crono = new QWidget(m_window);
    m_crono->setGeometry(150, 0, 140, 49);
    m_crono->setToolTip(QStringLiteral("Clique aqui para ocultar o cronômetro."));
    // m_crono has a tip and its child m_time has none, which lets a slot check the fallback to a
    // parent's tip.
    m_time = new QWidget(m_crono);
    m_time->setGeometry(1, 17, 138, 31);
    // Away from the pointer, so that only the test's own events move it.
    QCursor::setPos(0, 0);
    m_window->move(400, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestTFlatHint::cleanup()
{
    delete m_window;
}

void TestTFlatHint::boxIsFramedBandedAndNarrow()
{
    TFlatHintWindow box;
    box.setText(QStringLiteral("Envie um email com sua sugestão, crítica, elogio ou só pra "
                               "falar mesmo!"));
    QVERIFY(box.width() <= TFlatHintWindow::MaxWidth);
    QVERIFY2(box.height() > 2 * box.fontMetrics().height(), "long text wraps onto lines");
    QCOMPARE(box.font().pixelSize(), 11);

    const QImage image = renderOver(box, Qt::magenta);
    const int w = image.width(), h = image.height();
    // A black one-pixel frame at both corners. Inside it, columns 1 through BandWidth have the
    // colour (255,210,83), and white starts at BandWidth + 1.
    QCOMPARE(pixelAt(image, 0, 0), QColor(Qt::black));
    QCOMPARE(pixelAt(image, w - 1, h - 1), QColor(Qt::black));
    QCOMPARE(pixelAt(image, 1, h - 2), QColor(255, 210, 83));
    QCOMPARE(pixelAt(image, TFlatHintWindow::BandWidth, h - 2), QColor(255, 210, 83));
    QCOMPARE(pixelAt(image, TFlatHintWindow::BandWidth + 1, h - 2), QColor(Qt::white));
    QCOMPARE(pixelAt(image, w - 2, h - 2), QColor(Qt::white));
    // Counts black pixels in the band, strictly inside the frame; at least four show that
    // something is drawn on the band.
    int arrowPixels = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x <= TFlatHintWindow::BandWidth; ++x)
            arrowPixels += image.pixel(x, y) == qRgb(0, 0, 0);
    }
    QVERIFY(arrowPixels >= 4);

    box.setText(QStringLiteral("Fechar"));
    // Short text shrinks the box below 100 pixels, so the width follows the text.
    QVERIFY(box.width() < 100);
}

void TestTFlatHint::qtToolTipsAreSuppressed()
{
    TFlatHint hint;
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), m_finish->mapToGlobal(QPoint(2, 2)));
    QVERIFY(QApplication::sendEvent(m_finish, &help));
    QVERIFY(!QToolTip::isVisible());
}

void TestTFlatHint::showsAfterRestThenQuicklyOnNeighbour()
{
    TFlatHint hint;
    enter(*m_finish);
    QCoreApplication::processEvents();
    QCOMPARE(hint.armedShowDelay(), TFlatHint::DefaultHintPause);
    QCOMPARE(TFlatHint::DefaultHintPause, 500);
    QVERIFY(!hint.isHintShown());
    // QTRY_VERIFY polls up to its default timeout, which is long enough for the 500 ms pause.
    QTRY_VERIFY(hint.isHintShown());
    QCOMPARE(hint.hintWindow()->text(), m_finish->toolTip());
    QCOMPARE(hint.armedHideDelay(), 5000);

    moveFromTo(*m_finish, *m_exit);
    QVERIFY(!hint.isHintShown());
    // Moving on while a hint is up re-arms with 25 ms instead of the full pause.
    QCOMPARE(hint.armedShowDelay(), 25);
    QTRY_VERIFY(hint.isHintShown());
    QCOMPARE(hint.hintWindow()->text(), m_exit->toolTip());

    // Once the hint is down, the next control waits the full pause again.
    moveFromTo(*m_exit, *m_plain);
    QVERIFY(!hint.isHintShown());
    // m_plain has no tip, so nothing is armed and the quick re-show is lost.
    QCOMPARE(hint.armedShowDelay(), -1);
    moveFromTo(*m_plain, *m_finish);
    QCOMPARE(hint.armedShowDelay(), 500);
}

void TestTFlatHint::controlWithoutTipShowsItsParents()
{
    TFlatHint hint;
    // A 1 ms pause keeps the QTRY waits short.
    hint.setHintPause(1);
    enter(*m_crono);
    enter(*m_time);
    QTRY_VERIFY(hint.isHintShown());
    // The child has no tip, so the hint belongs to m_crono and uses its tip.
    QCOMPARE(hint.hintedControl(), m_crono);

    // Moving between a control and its child that share one hint keeps it up.
    leave(*m_time);
    QCoreApplication::processEvents();
    QVERIFY(hint.isHintShown());
}

void TestTFlatHint::goesAwayAfterHidePauseForGood()
{
    TFlatHint hint;
    hint.setHintPause(1);
    hint.setHidePause(300);
    enter(*m_finish);
    QTRY_VERIFY(hint.isHintShown());
    QTRY_VERIFY(!hint.isHintShown());
    // Another 100 ms with the pointer still over the control shows the hint does not come back.
    QTest::qWait(100);
    QVERIFY(!hint.isHintShown());
    QCOMPARE(hint.armedShowDelay(), -1);
}

void TestTFlatHint::pressHidesAndCancels()
{
    TFlatHint hint;
    hint.setHintPause(1);
    enter(*m_finish);
    QTRY_VERIFY(hint.isHintShown());
    // A press while the hint is shown hides it at once and disarms the hide timer.
    QTest::mousePress(m_finish, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!hint.isHintShown());
    QCOMPARE(hint.armedHideDelay(), -1);
    QTest::mouseRelease(m_finish, Qt::LeftButton, {}, QPoint(5, 5));

    hint.setHintPause(500);
    moveFromTo(*m_finish, *m_exit);
    QTest::mousePress(m_exit, Qt::LeftButton, {}, QPoint(5, 5));
    // A press during the show pause cancels the pending show.
    QCOMPARE(hint.armedShowDelay(), -1);
}

QTEST_MAIN(TestTFlatHint)
#include "tst_TFlatHint.moc"
