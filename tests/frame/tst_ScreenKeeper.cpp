#include "frame/ScreenKeeper.h"

#include "app/MessageBox.h"
#include "app/ScreenPlacement.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// A window moved from one screen to the other follows the room of the screen
// it is on, not of the one it came up on; and so does every box and dialog
// the program opens. The offscreen platform here has two screens side by side
// (two-screens.json).
class TestScreenKeeper : public QObject
{
    Q_OBJECT

private slots:
    void followsTheRoomOfTheScreenItMovedTo();
    void everyWindowComesBack_data();
    void everyWindowComesBack();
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

void TestScreenKeeper::everyWindowComesBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("screenGoes"); // else it shrinks
    for (const char *kind : {"box", "save dialog", "print dialog"}) {
        QTest::addRow("%s, its screen goes away", kind) << QString::fromLatin1(kind) << true;
        QTest::addRow("%s, its screen shrinks", kind) << QString::fromLatin1(kind) << false;
    }
}

// Boxes and dialogs get no keeper of their own: the one that keeps every
// window gives them theirs when they come up.
void TestScreenKeeper::everyWindowComesBack()
{
    QFETCH(QString, kind);
    QFETCH(bool, screenGoes);
    ScreenKeeper::keepEveryWindow();
    QScreen *first = QGuiApplication::screens().at(0);
    QScreen *second = QGuiApplication::screens().at(1);

    QPrinter printer;
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("box")) {
        window =
            std::make_unique<MessageBox>(Desktop::Box::Confirmation, QStringLiteral("Confirmação"),
                                         QStringLiteral("Deseja sair?"));
    } else if (kind == QLatin1String("save dialog")) {
        auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Salvar em PDF"));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        window = std::move(dialog);
    } else {
        window = std::make_unique<QPrintDialog>(&printer);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy screenChanged(window->windowHandle(), &QWindow::screenChanged);
    window->move(second->geometry().topLeft() + QPoint(700, 500));
    QVERIFY(window->screen() == second || screenChanged.wait(2000));
    const QRect before = window->frameGeometry();

    QRect room;
    if (screenGoes) {
        // As Qt does with the windows of a monitor that is unplugged: they
        // go to a screen that is left, where they stood.
        room = first->availableGeometry();
        window->windowHandle()->setScreen(first);
        QCOMPARE(window->screen(), first);
    } else {
        room = QRect(second->geometry().topLeft(), QSize(640, 480));
        emit second->availableGeometryChanged(room);
    }
    // Its top edge, all a box without a strip of its own has to be moved by.
    const auto topEdge = [](const QRect &frame) {
        return QRect(frame.topLeft(), QSize(frame.width(), 1));
    };
    QVERIFY(!room.contains(topEdge(before)));
    QCOMPARE(window->frameGeometry().topLeft(), ScreenPlacement::placed(before, room));
    QVERIFY(room.contains(topEdge(window->frameGeometry())));
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" RACIOMAR_TWO_SCREENS);
    QApplication app(argc, argv);
    TestScreenKeeper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScreenKeeper.moc"
