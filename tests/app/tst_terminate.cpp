#include "app/Desktop.h"
#include "app/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

// Ending the run from deep inside nested modal loops: every loop ends, each
// modal one as cancelled, and nothing asks a window to close. Kept in its own
// executable because the request stays in force for the rest of the process.
class TestTerminate : public QObject
{
    Q_OBJECT

private slots:
    void endsEveryNestedLoopAsCancelled();
};

void TestTerminate::endsEveryNestedLoopAsCancelled()
{
    QDialog outer;
    QDialog inner;
    int innerResult = -1;
    int closeEvents = 0;
    struct CloseCounter : QObject
    {
        int *count;
        explicit CloseCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Close)
                ++*count;
            return false;
        }
    } counter(&closeEvents);
    outer.installEventFilter(&counter);
    inner.installEventFilter(&counter);

    bool requestedTwice = false;
    QTimer::singleShot(0, &outer, [&] {
        QTimer::singleShot(0, &inner, [&] {
            Desktop::current().requestTerminate();
            Desktop::current().requestTerminate();
            requestedTwice = Desktop::current().terminating();
        });
        innerResult = inner.exec();
    });
    const int outerResult = outer.exec();

    QVERIFY(requestedTwice);
    QCOMPARE(innerResult, int(QDialog::Rejected));
    QCOMPARE(outerResult, int(QDialog::Rejected));
    QCOMPARE(closeEvents, 0);

    // The request stays in force: a box opened afterwards is over at once, cancelled.
    QCOMPARE(Desktop::current().showMessage(Desktop::Box::Confirmation, QStringLiteral("Confirmação"),
                                            QStringLiteral("?")),
             Desktop::Answer::Closed);
    QDialog later;
    QCOMPARE(later.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(TestTerminate)
#include "tst_terminate.moc"
