#include "frame/ScreenKeeper.h"

#include "app/ScreenPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// A window moved from one screen to the other follows the room of the screen
// it is on, not of the one it came up on. The offscreen platform here has two
// screens side by side (two-screens.json).
class TestScreenKeeper : public QObject
{
    Q_OBJECT

private slots:
    void followsTheRoomOfTheScreenItMovedTo();
};

void TestScreenKeeper::followsTheRoomOfTheScreenItMovedTo()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QScreen *first = screens.at(0);
    QScreen *second = screens.at(1);

    const int strip = 20;
    QWidget window;
    window.resize(400, 300);
    new ScreenKeeper(&window, [] { return strip; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen(), first);

    QSignalSpy screenChanged(window.windowHandle(), &QWindow::screenChanged);
    window.move(second->geometry().topLeft() + QPoint(300, 200));
    QVERIFY(window.screen() == second || screenChanged.wait(2000));
    QCOMPARE(window.screen(), second);
    const QRect before = window.frameGeometry();

    // The first screen shrinks to less than the window: it is not there.
    emit first->availableGeometryChanged(QRect(0, 0, 200, 150));
    QCOMPARE(window.frameGeometry(), before);

    // The second shrinks past the window's title strip: it is placed again,
    // within the second.
    const QRect smaller(second->geometry().left(), 250, 800, 600);
    QVERIFY(!smaller.contains(QRect(before.topLeft(), QSize(before.width(), strip))));
    emit second->availableGeometryChanged(smaller);
    QCOMPARE(window.frameGeometry().topLeft(), ScreenPlacement::placed(before, smaller));
    QVERIFY(smaller.contains(window.frameGeometry()));
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" RACIOMAR_TWO_SCREENS);
    QApplication app(argc, argv);
    TestScreenKeeper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScreenKeeper.moc"
