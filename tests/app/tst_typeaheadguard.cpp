#include "app/TypeAheadGuard.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The guard alone, given the mouse as the platform delivers it: nothing of a
// gesture reaches a control during the moment after a box, all of it after.

namespace {

// A window that notes every mouse button event it receives.
class Recorder : public QWidget
{
public:
    Recorder() { resize(100, 60); }

    QList<QEvent::Type> seen;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            seen.append(event->type());
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
};

enum class Gesture { Click, DoubleClick, RightClick };

// Through the window, as the platform sends it: a double click comes as
// press, release, press, double click, release.
void perform(Gesture gesture, QWindow *window)
{
    const QPoint at(50, 30);
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestTypeAheadGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aGestureIsDroppedWholeThenPassesWhole_data();
    void aGestureIsDroppedWholeThenPassesWhole();

private:
    Recorder m_window;
};

void TestTypeAheadGuard::initTestCase()
{
    qApp->installEventFilter(new TypeAheadGuard(qApp));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TestTypeAheadGuard::aGestureIsDroppedWholeThenPassesWhole_data()
{
    using T = QList<QEvent::Type>;
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<T>("whole");
    const auto press = QEvent::MouseButtonPress;
    const auto release = QEvent::MouseButtonRelease;
    QTest::newRow("a second click") << Gesture::Click << T{press, release};
    // The platform's second press comes to the controls as the double click.
    QTest::newRow("a double click")
        << Gesture::DoubleClick << T{press, release, QEvent::MouseButtonDblClick, release};
    QTest::newRow("a right click") << Gesture::RightClick << T{press, release};
}

void TestTypeAheadGuard::aGestureIsDroppedWholeThenPassesWhole()
{
    QFETCH(Gesture, gesture);
    QFETCH(QList<QEvent::Type>, whole);
    QTRY_VERIFY(!TypeAheadGuard::holding());

    TypeAheadGuard::hold();
    m_window.seen.clear();
    perform(gesture, m_window.windowHandle());
    QCOMPARE(m_window.seen, QList<QEvent::Type>());

    QTRY_VERIFY(!TypeAheadGuard::holding());
    perform(gesture, m_window.windowHandle());
    QCOMPARE(m_window.seen, whole);
}

QTEST_MAIN(TestTypeAheadGuard)
#include "tst_typeaheadguard.moc"
