#include "app/TypeAheadGuard.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

// The moment after a window comes up or a box goes, judged by the rule alone
// on a clock the test steps: nothing of a gesture passes during the moment,
// all of it after, and the moment lasts as long as the window that started it
// asks.

namespace {

using Kind = InputEvent::Kind;

struct Step
{
    Kind kind;
    Qt::MouseButton button = Qt::LeftButton;
};
using Steps = QList<Step>;

QList<Kind> passed(TypeAheadGuard &rule, const Steps &steps)
{
    QList<Kind> through;
    for (const Step &step : steps) {
        InputEvent event;
        event.kind = step.kind;
        event.button = step.button;
        if (rule.judge(event) == InputVerdict::Pass)
            through.append(step.kind);
    }
    return through;
}

} // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(InputEvent::Kind)

class TestTypeAheadGuard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void aGestureIsDroppedWholeThenPassesWhole_data();
    void aGestureIsDroppedWholeThenPassesWhole();
    void howLongAMomentLasts_data();
    void howLongAMomentLasts();

private:
    qint64 m_now = 0;
};

void TestTypeAheadGuard::init()
{
    TypeAheadGuard::setClock([this] { return m_now; });
}

void TestTypeAheadGuard::cleanupTestCase()
{
    TypeAheadGuard::setClock({});
}

void TestTypeAheadGuard::aGestureIsDroppedWholeThenPassesWhole_data()
{
    QTest::addColumn<Steps>("during");
    QTest::addColumn<QList<Kind>>("throughDuring");
    QTest::addColumn<Steps>("after");
    QTest::addColumn<QList<Kind>>("through");
    using T = QList<Kind>;
    const Kind press = Kind::ButtonPress;
    const Kind release = Kind::ButtonRelease;
    const Kind dclick = Kind::ButtonDoubleClick;
    const auto right = Qt::RightButton;
    const Steps click{{press}, {release}};
    QTest::newRow("a second click") << click << T{} << click << T{press, release};
    // The platform's second press comes to the controls as the double click.
    const Steps doubleClick{{press}, {release}, {press}, {dclick}, {release}};
    QTest::newRow("a double click")
        << doubleClick << T{} << doubleClick << T{press, release, press, dclick, release};
    QTest::newRow("a right click") << Steps{{press, right}, {release, right}} << T{}
                                   << Steps{{press, right}, {release, right}} << T{press, release};
    // The dropped press is forgotten with its release: both buttons, held
    // across each other afterwards, come up where they went down.
    QTest::newRow("a right click, then both buttons crossed")
        << Steps{{press, right}, {release, right}} << T{}
        << Steps{{press}, {press, right}, {release}, {release, right}}
        << T{press, press, release, release};
    // A press made before the moment still owes its release to its control.
    QTest::newRow("a release whose press came before")
        << Steps{{release}} << T{release} << Steps{} << T{};
    QTest::newRow("keys") << Steps{{Kind::ShortcutOffer}, {Kind::KeyPress}, {Kind::KeyRelease}}
                          << T{}
                          << Steps{{Kind::ShortcutOffer}, {Kind::KeyPress}, {Kind::KeyRelease}}
                          << T{Kind::ShortcutOffer, Kind::KeyPress, Kind::KeyRelease};
}

void TestTypeAheadGuard::aGestureIsDroppedWholeThenPassesWhole()
{
    QFETCH(Steps, during);
    QFETCH(QList<Kind>, throughDuring);
    QFETCH(Steps, after);
    QFETCH(QList<Kind>, through);
    TypeAheadGuard rule;
    rule.start(TypeAheadGuard::moment());
    QCOMPARE(passed(rule, during), throughDuring);
    m_now += TypeAheadGuard::moment() - 1;
    QVERIFY(!rule.over());
    m_now += 1;
    QVERIFY(rule.over());
    QCOMPARE(passed(rule, after), through);
}

namespace {

// The windows are told apart by address, each one object.
const char box[] = "box";
const char results[] = "results";

// What starts or lengthens the moment, in order, each at a time in ms from
// the start; the window `results` comes up unasked.
struct Event
{
    qint64 at;
    enum { Shown, ShownOffScreen, OnScreen, BoxGone } what;
    const char *window = box;
};
using Events = QList<Event>;

} // namespace

Q_DECLARE_METATYPE(Events)

void TestTypeAheadGuard::howLongAMomentLasts_data()
{
    QTest::addColumn<Events>("events");
    QTest::addColumn<int>("until"); // ms from the start
    const int m = TypeAheadGuard::moment();
    QTest::newRow("a box comes up") << Events{{0, Event::Shown}} << m;
    QTest::newRow("a box goes") << Events{{0, Event::BoxGone}} << m;
    QTest::newRow("the results come up unasked") << Events{{0, Event::Shown, results}} << 2 * m;
    QTest::newRow("shown on screen later, by the window manager")
        << Events{{0, Event::ShownOffScreen}, {300, Event::OnScreen}} << 300 + m;
    QTest::newRow("the results on screen later")
        << Events{{0, Event::ShownOffScreen, results}, {300, Event::OnScreen, results}}
        << 300 + 2 * m;
    QTest::newRow("a box goes in the results' moment, which it does not cut short")
        << Events{{0, Event::Shown, results}, {100, Event::BoxGone}} << 2 * m;
    QTest::newRow("the next box comes up in the moment of the last")
        << Events{{0, Event::BoxGone}, {200, Event::Shown}} << 200 + m;
}

void TestTypeAheadGuard::howLongAMomentLasts()
{
    QFETCH(Events, events);
    QFETCH(int, until);
    TypeAheadGuard rule;
    TypeAheadGuard::comesUnasked(results);
    const qint64 start = m_now;
    for (const Event &event : events) {
        m_now = start + event.at;
        switch (event.what) {
        case Event::Shown:
            rule.windowCameUp(event.window, true);
            break;
        case Event::ShownOffScreen:
            rule.windowCameUp(event.window, false);
            break;
        case Event::OnScreen:
            rule.windowOnScreen(event.window);
            break;
        case Event::BoxGone:
            TypeAheadGuard::hold();
            break;
        }
    }
    m_now = start + until - 1;
    QVERIFY(TypeAheadGuard::holding());
    m_now = start + until;
    QVERIFY(!TypeAheadGuard::holding());
    // Never shorter than the desktop's double-click interval.
    QVERIFY(TypeAheadGuard::moment() >= qGuiApp->styleHints()->mouseDoubleClickInterval());
}

QTEST_MAIN(TestTypeAheadGuard)
#include "tst_typeaheadguard.moc"
