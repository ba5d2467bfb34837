/*
 * Checks the identity the application object sets up, and that an exception thrown in an event
 * handler becomes one error message while the event loop keeps running. main builds RaciomarApp
 * before running the tests, because they read what its constructor set.
 */
#include "app/RaciomarApp.h"
#include "support/FakeDesktop.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void failureInAHandlerIsReportedAndTheLoopGoesOn();
};

void TestApplication::identity()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Raciomar"));
    // Desktops match the running program to its menu entry and icon by this
    // name: the entry installed is raciomar.desktop (test packaging_install).
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("raciomar"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!QApplication::quitOnLastWindowClosed());
}

void TestApplication::failureInAHandlerIsReportedAndTheLoopGoesOn()
{
    FakeDesktop desktop;
    QObject thrower;
    bool afterwards = false;
    // The throwing timer fires first. The second timer runs only if the loop survived, and
    // QTRY_VERIFY keeps the loop spinning until it does.
    QTimer::singleShot(0, &thrower, [] { throw std::runtime_error("disco cheio"); });
    QTimer::singleShot(5, &thrower, [&] { afterwards = true; });
    QTRY_VERIFY(afterwards);

    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.at(0).box, Desktop::Box::Error);
    QCOMPARE(desktop.messages.at(0).title, QStringLiteral("Raciomar"));
    QCOMPARE(desktop.messages.at(0).text, QStringLiteral("disco cheio"));
}

int main(int argc, char *argv[])
{
    RaciomarApp app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
