#include "app/TypeAheadGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The guard alone, given the mouse as the platform delivers it and a clock
// the test steps: nothing of a gesture reaches a control during the moment
// after a box or a window coming up, all of it after.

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
Q_DECLARE_METATYPE(Qt::WindowType)

class TestTypeAheadGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aGestureIsDroppedWholeThenPassesWhole_data();
    void aGestureIsDroppedWholeThenPassesWhole();
    void aWindowComingUpHoldsInput_data();
    void aWindowComingUpHoldsInput();
    void aMomentIsNeverCutShort();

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
    m_now += TypeAheadGuard::moment();
    QVERIFY(!TypeAheadGuard::holding());

    TypeAheadGuard::hold();
    m_window.seen.clear();
    perform(during, m_window.windowHandle());
    QCOMPARE(m_window.seen, QList<QEvent::Type>());

    m_now += TypeAheadGuard::moment() - 1;
    QVERIFY(TypeAheadGuard::holding());
    m_now += 1;
    QVERIFY(!TypeAheadGuard::holding());
    perform(after, m_window.windowHandle());
    QCOMPARE(m_window.seen, seen);
}

void TestTypeAheadGuard::aWindowComingUpHoldsInput_data()
{
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<bool>("unasked");
    QTest::addColumn<int>("holds"); // ms
    const int moment = TypeAheadGuard::moment();
    QTest::newRow("a box") << Qt::Dialog << false << moment;
    QTest::newRow("a window") << Qt::Window << false << moment;
    QTest::newRow("a window that came up unasked") << Qt::Dialog << true << 2 * moment;
    // These come and go under the pointer and the keys.
    QTest::newRow("a hint") << Qt::ToolTip << false << 0;
    QTest::newRow("a menu") << Qt::Popup << false << 0;
}

void TestTypeAheadGuard::aWindowComingUpHoldsInput()
{
    QFETCH(Qt::WindowType, type);
    QFETCH(bool, unasked);
    QFETCH(int, holds);
    m_now += 2 * TypeAheadGuard::unaskedMoment();
    QWidget window(nullptr, type);
    window.resize(40, 30);
    if (unasked)
        TypeAheadGuard::comesUnasked(&window);
    window.show();

    if (holds > 0) {
        m_now += holds - 1;
        QVERIFY(TypeAheadGuard::holding());
    }
    m_now += 1;
    QVERIFY(!TypeAheadGuard::holding());
    // The moment was the double-click interval's at least.
    QVERIFY(holds == 0 || holds >= QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

// A box closing in the middle of the results' longer moment leaves it as long.
void TestTypeAheadGuard::aMomentIsNeverCutShort()
{
    m_now += 2 * TypeAheadGuard::unaskedMoment();
    TypeAheadGuard::hold(TypeAheadGuard::unaskedMoment());
    m_now += 100;
    TypeAheadGuard::hold();
    m_now += TypeAheadGuard::unaskedMoment() - 101;
    QVERIFY(TypeAheadGuard::holding());
    m_now += 1;
    QVERIFY(!TypeAheadGuard::holding());
}

QTEST_MAIN(TestTypeAheadGuard)
#include "tst_typeaheadguard.moc"
