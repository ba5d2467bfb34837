#include "app/TypeAheadGuard.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The guard alone, given the mouse as the platform delivers it and a clock
// the test steps: nothing of a gesture reaches a control during the moment
// after a box, all of it after.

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

// A press or release of a mouse button, or a whole double click, through the
// window as the platform sends it: a double click comes as press, release,
// press, double click, release.
struct Step
{
    QEvent::Type type;
    Qt::MouseButton button;
};
using Steps = QList<Step>;

void perform(const Steps &steps, QWindow *window)
{
    const QPoint at(50, 30);
    for (const Step &step : steps) {
        switch (step.type) {
        case QEvent::MouseButtonPress:
            QTest::mousePress(window, step.button, {}, at);
            break;
        case QEvent::MouseButtonRelease:
            QTest::mouseRelease(window, step.button, {}, at);
            break;
        default:
            QTest::mouseDClick(window, step.button, {}, at);
            break;
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestTypeAheadGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aGestureIsDroppedWholeThenPassesWhole_data();
    void aGestureIsDroppedWholeThenPassesWhole();

private:
    Recorder m_window;
    qint64 m_now = 0;
};

void TestTypeAheadGuard::initTestCase()
{
    TypeAheadGuard::setClock([this] { return m_now; });
    qApp->installEventFilter(new TypeAheadGuard(qApp));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TestTypeAheadGuard::cleanupTestCase()
{
    TypeAheadGuard::setClock({});
}

void TestTypeAheadGuard::aGestureIsDroppedWholeThenPassesWhole_data()
{
    QTest::addColumn<Steps>("during");
    QTest::addColumn<Steps>("after");
    QTest::addColumn<QList<QEvent::Type>>("seen");
    using T = QList<QEvent::Type>;
    const auto press = QEvent::MouseButtonPress;
    const auto release = QEvent::MouseButtonRelease;
    const auto left = Qt::LeftButton;
    const auto right = Qt::RightButton;
    const Steps click{{press, left}, {release, left}};
    const Steps rightClick{{press, right}, {release, right}};
    QTest::newRow("a second click") << click << click << T{press, release};
    // The platform's second press comes to the controls as the double click.
    const auto dclick = QEvent::MouseButtonDblClick;
    const Steps doubleClick{{dclick, left}};
    QTest::newRow("a double click")
        << doubleClick << doubleClick << T{press, release, dclick, release};
    QTest::newRow("a right click") << rightClick << rightClick << T{press, release};
    // The dropped press is forgotten with its release: both buttons, held
    // across each other afterwards, come up where they went down.
    QTest::newRow("a right click, then both buttons crossed")
        << rightClick << Steps{{press, left}, {press, right}, {release, left}, {release, right}}
        << T{press, press, release, release};
}

void TestTypeAheadGuard::aGestureIsDroppedWholeThenPassesWhole()
{
    QFETCH(Steps, during);
    QFETCH(Steps, after);
    QFETCH(QList<QEvent::Type>, seen);
    m_now += TypeAheadGuard::holdMs;
    QVERIFY(!TypeAheadGuard::holding());

    TypeAheadGuard::hold();
    m_window.seen.clear();
    perform(during, m_window.windowHandle());
    QCOMPARE(m_window.seen, QList<QEvent::Type>());

    m_now += TypeAheadGuard::holdMs - 1;
    QVERIFY(TypeAheadGuard::holding());
    m_now += 1;
    QVERIFY(!TypeAheadGuard::holding());
    perform(after, m_window.windowHandle());
    QCOMPARE(m_window.seen, seen);
}

QTEST_MAIN(TestTypeAheadGuard)
#include "tst_typeaheadguard.moc"
