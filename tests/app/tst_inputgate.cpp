#include "app/RaciomarApp.h"

#include "app/InputFilters.h"
#include "support/GuardClock.h"
#include "support/PlatformKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

// The gate in the program's own application: Qt's events come to each rule
// as it expects, the answers are acted on, and the rules act before what the
// windows watch.

namespace {

// A window with a button and nothing else; a watcher of the window and the
// window's own key handler note what reaches them.
class Window : public QWidget
{
public:
    explicit Window(QWidget *parent = nullptr, Qt::WindowFlags flags = {}) : QWidget(parent, flags)
    {
        resize(120, 80);
        button->setGeometry(10, 10, 60, 30);
        setFocusPolicy(Qt::StrongFocus);
        InputFilters::watch(this, this, [this](QWidget *, QEvent *event) {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
                watched.append(event->type());
            return false;
        });
    }

    [[nodiscard]] bool showActive()
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        setFocus();
        return GuardClock::pass() && hasFocus();
    }

    QPushButton *button = new QPushButton(QStringLiteral("OK"), this);
    QList<QEvent::Type> watched;
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(event->text() +
                    (event->isAutoRepeat() ? QStringLiteral(" repeat") : QString()));
    }
};

constexpr quint32 cKey = 54; // X key code of C

// The keyboard of these cases: C is down while the case says so.
bool cDown = false;

void deliverKey(QWindow *window, QEvent::Type type, bool flagged, quint64 time)
{
    QKeyEvent event(type, Qt::Key_C, Qt::ControlModifier, cKey, 0, 0, QString(QChar(3)), flagged);
    event.setTimestamp(time);
    PlatformKeys::deliver(window, event);
}

} // namespace

Q_DECLARE_METATYPE(Qt::WindowType)

class TestInputGate : public QObject
{
    Q_OBJECT

private slots:
    void aWindowComingUpHoldsInput_data();
    void aWindowComingUpHoldsInput();
    void theRulesActBeforeTheWatchers();
    void aHeldCommandRunsOnceAndIsTypedNowhere();
};

void TestInputGate::aWindowComingUpHoldsInput_data()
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

// Shown, the window holds the input of the whole program for its moment.
void TestInputGate::aWindowComingUpHoldsInput()
{
    QFETCH(Qt::WindowType, type);
    QFETCH(bool, unasked);
    QFETCH(int, holds);
    QVERIFY(GuardClock::pass());
    QWidget coming(nullptr, type);
    coming.resize(40, 30);
    if (unasked)
        TypeAheadGuard::comesUnasked(&coming);
    coming.show();
    QVERIFY(QTest::qWaitForWindowExposed(&coming));
    if (holds > 0) {
        GuardClock::now() += holds - 1;
        QVERIFY(TypeAheadGuard::holding());
    }
    GuardClock::now() += 1;
    QVERIFY(!TypeAheadGuard::holding());
}

// A right press on a button, a key pressed during the moment, and a key held
// from before a window came up never reach the watchers of that window.
void TestInputGate::theRulesActBeforeTheWatchers()
{
    Window window;
    QVERIFY(window.showActive());
    const QPoint onButton = window.button->geometry().center();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, onButton);
    QCOMPARE(window.watched, QList<QEvent::Type>());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onButton);
    QCOMPARE(window.watched, QList<QEvent::Type>{QEvent::MouseButtonPress});

    window.watched.clear();
    TypeAheadGuard::hold();
    QTest::keyClick(window.windowHandle(), Qt::Key_Q);
    QCOMPARE(window.watched, QList<QEvent::Type>());
    QVERIFY(GuardClock::pass());

    Window box;
    deliverKey(window.windowHandle(), QEvent::KeyPress, false, 10);
    QVERIFY(box.showActive());
    deliverKey(box.windowHandle(), QEvent::KeyPress, true, 500);
    deliverKey(box.windowHandle(), QEvent::KeyRelease, false, 600);
    QCOMPARE(box.watched, QList<QEvent::Type>());
    QCOMPARE(box.keys, QStringList());
}

// Ctrl+C held on a window whose command it is: it runs once, and its
// repeats are neither run again nor typed.
void TestInputGate::aHeldCommandRunsOnceAndIsTypedNowhere()
{
    Window window;
    int copies = 0;
    auto *copy = new QShortcut(QKeySequence::Copy, &window);
    connect(copy, &QShortcut::activated, this, [&copies] { ++copies; });
    QVERIFY(window.showActive());
    deliverKey(window.windowHandle(), QEvent::KeyPress, false, 10);
    // Flagged, as Wayland and most X11 repeats come; the rule's table has
    // the unflagged ones, whose offer as a shortcut carries no key code here.
    cDown = true;
    for (const quint64 time : {700, 730, 760}) {
        deliverKey(window.windowHandle(), QEvent::KeyRelease, true, time);
        deliverKey(window.windowHandle(), QEvent::KeyPress, true, time);
    }
    cDown = false;
    deliverKey(window.windowHandle(), QEvent::KeyRelease, false, 900);
    QCOMPARE(copies, 1);
    QCOMPARE(window.keys, QStringList());
}

int main(int argc, char *argv[])
{
    GuardClock::install();
    RaciomarApp app(argc, argv, [](const QKeyEvent &event) -> std::optional<bool> {
        return event.nativeScanCode() == cKey && cDown;
    });
    TestInputGate test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_inputgate.moc"
