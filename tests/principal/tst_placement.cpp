/*
 * Checks where windows and boxes are placed on their screen, using `ScreenPlacement::placed` and
 * `ScreenPlacement::keptWithin` directly and through the real windows under a doubled scale
 * factor. Each data table pairs a frame and an available area with the expected top-left corner.
 * The window cases show the test window, or the results window over it, and then check that the
 * frame and the title strip `titulo` lie within the available area. The last case emits
 * `availableGeometryChanged` by hand so that each window re-places itself against the rectangle it
 * is given.
 */
#include "principal/TTeste.h"

#include "app/Fonts.h"
#include "app/MessageBox.h"
#include "app/ScreenPlacement.h"
#include "resulta/TResultados.h"
#include "support/FakeDesktop.h"

#include <QScreen>
#include <QTest>
#include <QTimer>

// Where windows come up, on a screen that holds them and on one too small
// for them: the program's screen is scaled by two, which leaves half of the
// offscreen screen in each direction for windows of up to 687 px.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void theTestWindowTooLargeKeepsItsTitleOnScreen();
    void theResultsTooLargeKeepTheirTitleOnScreen();
    void aBoxThatFitsIsCentred();
    void keptWithin_data();
    void keptWithin();
    void bothWindowsFollowTheRoomOfTheirScreen();
};

void TestPlacement::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1024, 768);
    const QRect panelAtTop(0, 30, 1024, 738);
    // Centring halves the spare room: (1024-624)/2 = 200 and (768-476)/2 = 146. Below the panel
    // the spare height is offset by its top: 30 + (738-476)/2 = 161.
    QTest::newRow("fits, centred") << screen << QSize(624, 476) << QPoint(200, 146);
    QTest::newRow("fits below a panel") << panelAtTop << QSize(624, 476) << QPoint(200, 161);
    QTest::newRow("exactly as large") << screen << QSize(1024, 768) << QPoint(0, 0);
    // In each direction the frame does not fit, it goes to the area's edge, and in the other
    // direction it is centred. With both too large, only the area's top-left is left.
    QTest::newRow("twice as large") << panelAtTop << QSize(1248, 952) << QPoint(0, 30);
    QTest::newRow("too tall only") << panelAtTop << QSize(624, 900) << QPoint(200, 30);
    QTest::newRow("too wide only") << screen << QSize(1300, 476) << QPoint(0, 146);
    QTest::newRow("second screen") << QRect(1024, 0, 800, 600) << QSize(1000, 700)
                                   << QPoint(1024, 0);
}

void TestPlacement::placement()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, place);
    // The frame starts at (-500, -500) in every row, so the result comes from its size alone.
    QCOMPARE(ScreenPlacement::placed(QRect(QPoint(-500, -500), frame), available), place);
}

void TestPlacement::theTestWindowTooLargeKeepsItsTitleOnScreen()
{
    FakeDesktop desktop;
    TTeste teste;
    teste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&teste));
    const QRect available = teste.screen()->availableGeometry();
    QVERIFY(teste.frameGeometry().height() > available.height());
    QCOMPARE(teste.frameGeometry().topLeft(), available.topLeft());
    QWidget *title = teste.findChild<QWidget *>(QStringLiteral("titulo"));
    // The title's centre is checked to be on screen, since the window's lower part hangs below the
    // area.
    QVERIFY(available.contains(title->mapToGlobal(title->rect().center())));
}

void TestPlacement::theResultsTooLargeKeepTheirTitleOnScreen()
{
    FakeDesktop desktop;
    TTeste teste;
    TResultados results(&teste);
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    const QRect available = results.screen()->availableGeometry();
    // Too wide but not too tall: at the left edge, centred from top to bottom.
    QVERIFY(results.frameGeometry().width() > available.width());
    QVERIFY(results.frameGeometry().height() <= available.height());
    QCOMPARE(results.frameGeometry().left(), available.left());
    QVERIFY(qAbs(results.frameGeometry().center().y() - available.center().y()) <= 1);
    QWidget *title = results.findChild<QWidget *>(QStringLiteral("titulo"));
    // (4, 4) is used rather than the centre, because a title as wide as the too-wide window may
    // have its middle past the right edge.
    QVERIFY(available.contains(title->mapToGlobal(QPoint(4, 4))));
}

void TestPlacement::aBoxThatFitsIsCentred()
{
    QRect shownAt;
    QRect available;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        shownAt = box->frameGeometry();
        available = box->screen()->availableGeometry();
        box->close();
    });
    MessageBox::run(Desktop::Box::Error, QStringLiteral("Erro"), QStringLiteral("Curto."));
    QVERIFY(shownAt.isValid());
    QVERIFY(shownAt.width() <= available.width() && shownAt.height() <= available.height());
    QVERIFY((shownAt.center() - available.center()).manhattanLength() <= 1);
}

void TestPlacement::keptWithin_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QSize size(624, 476);
    // This is the title strip height given to `keptWithin`. A frame stays where it is only if its
    // top 40 px lie wholly inside the area.
    const int strip = 40;
    const QRect small(0, 0, 800, 600);
    QTest::newRow("strip within, stays") << QRect(QPoint(100, 50), size) << small
                                         << QPoint(100, 50);
    QTest::newRow("strip within, the rest below the edge, stays")
        << QRect(QPoint(100, 600 - strip), size) << small << QPoint(100, 600 - strip);
    QTest::newRow("strip past the right edge") << QRect(QPoint(979, 900), size) << small
                                               << QPoint(88, 62);
    // The right edge is 177 + 624 = 801, one past 800, so the frame is re-centred at ((800-624)/2,
    // (600-476)/2) = (88, 62).
    QTest::newRow("strip a pixel past the right edge")
        << QRect(QPoint(177, 50), size) << small << QPoint(88, 62);
    QTest::newRow("strip above the area") << QRect(QPoint(100, 10), size)
                                          << QRect(0, 30, 800, 570) << QPoint(88, 77);
    QTest::newRow("wholly left of the area")
        << QRect(QPoint(-700, 50), size) << small << QPoint(88, 62);
    QTest::newRow("on a second screen that went away")
        << QRect(QPoint(1400, 100), size) << QRect(0, 0, 1280, 1024) << QPoint(328, 274);
    QTest::newRow("wider than the area: at its left edge")
        << QRect(QPoint(300, 50), size) << QRect(0, 0, 600, 600) << QPoint(0, 62);
}

void TestPlacement::keptWithin()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(ScreenPlacement::keptWithin(frame, 40, available), place);
}

// The room of the screen changes under both windows (a new resolution, a
// panel added): a window whose title strip is still within it stays, one
// whose strip is not comes back as it came up.
void TestPlacement::bothWindowsFollowTheRoomOfTheirScreen()
{
    FakeDesktop desktop;
    TTeste teste;
    TResultados results(&teste);
    // Both windows are shown before either is checked, so each reacts while the other is up.
    for (QWidget *window : {static_cast<QWidget *>(&teste), static_cast<QWidget *>(&results)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    for (QWidget *window : {static_cast<QWidget *>(&teste), static_cast<QWidget *>(&results)}) {
        QScreen *screen = window->screen();
        const QRect before = window->frameGeometry();
        // Emitting the signal does not change what the screen reports, so the window must place
        // itself by the rectangle that comes with it. This one holds the whole frame, so nothing
        // moves.
        emit screen->availableGeometryChanged(before.adjusted(-50, -50, 50, 50));
        QCOMPARE(window->frameGeometry(), before);

        // The 300x200 area starts 40 px right of and 30 px below the frame, so the title strip
        // falls outside it.
        const QRect smaller(before.left() + 40, before.top() + 30, 300, 200);
        emit screen->availableGeometryChanged(smaller);
        QCOMPARE(window->frameGeometry().topLeft(), ScreenPlacement::placed(before, smaller));
        QWidget *title = window->findChild<QWidget *>(QStringLiteral("titulo"));
        QVERIFY(smaller.contains(title->mapToGlobal(QPoint(4, 4))));
    }
}

int main(int argc, char *argv[])
{
    // The scale factor must be set before `QApplication` is constructed to take effect.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    Fonts::install();
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
