#include "app/InputFilters.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

// What the watchers of a window, or of a part of one, are shown.

namespace {

// A control that lets every key travel on to its parent.
class Ignoring : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
};

// Notes, in order, the widgets whose events of `type` it was shown.
struct Seen
{
    explicit Seen(QEvent::Type type) : type(type) {}

    InputFilters::Watcher watcher(const QString &name, bool take = false)
    {
        return [this, name, take](QWidget *watched, QEvent *event) {
            if (event->type() != type)
                return false;
            log.append(name + QLatin1Char(':') + watched->objectName());
            return take;
        };
    }

    QEvent::Type type;
    QStringList log;
};

QWidget *named(QWidget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void hover(QWidget *widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

class TestInputFilters : public QObject
{
    Q_OBJECT

private slots:
    void watchesTheWholePartInItsWindowOnly();
    void keysAtTheirFirstStopOnly();
    void laterWatchersFirstAndATakenEventStops();
};

void TestInputFilters::watchesTheWholePartInItsWindowOnly()
{
    QWidget window;
    named(&window, "window");
    auto *panel = named(new QWidget(&window), "panel");
    auto *early = named(new QWidget(panel), "early");
    QWidget elsewhere;
    auto *stranger = named(new QWidget(&elsewhere), "stranger");
    auto *owner = new QObject;
    Seen seen(QEvent::MouseMove);
    InputFilters::watch(panel, owner, seen.watcher(QStringLiteral("w")));

    // Created inside later, and a whole branch moved in from outside.
    auto *late = named(new QWidget(early), "late");
    auto *branch = named(new QWidget, "branch");
    auto *leaf = named(new QWidget(branch), "leaf");
    branch->setParent(panel);
    // A window of its own inside the part (as the results are in the test
    // window) has watchers of its own.
    auto *dialog = named(new QWidget(panel, Qt::Dialog), "dialog");
    auto *dialogControl = named(new QWidget(dialog), "dialogControl");

    for (QWidget *widget :
         {&window, panel, early, late, branch, leaf, dialog, dialogControl, &elsewhere, stranger})
        hover(widget);
    QCOMPARE(seen.log, QStringList({"w:panel", "w:early", "w:late", "w:branch", "w:leaf"}));

    // The owner may go before the widgets do; its watch goes with it.
    delete owner;
    seen.log.clear();
    hover(late);
    QVERIFY(seen.log.isEmpty());
}

// A key that the focused control ignores travels up through its parents; a
// watcher judges it once, where it first arrives.
void TestInputFilters::keysAtTheirFirstStopOnly()
{
    QWidget window;
    named(&window, "window");
    auto *panel = named(new Ignoring(&window), "panel");
    auto *control = named(new Ignoring(panel), "control");
    control->setFocusPolicy(Qt::StrongFocus);
    Seen presses(QEvent::KeyPress);
    InputFilters::watch(&window, &window, presses.watcher(QStringLiteral("w")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    control->setFocus();
    QTest::keyClick(control, Qt::Key_Q);
    // Sent to a control that does not have the focus, a key is not the keyboard's.
    QTest::keyClick(panel, Qt::Key_W);
    control->clearFocus();
    QTest::keyClick(&window, Qt::Key_E);
    QCOMPARE(presses.log, QStringList({"w:control", "w:window"}));
}

void TestInputFilters::laterWatchersFirstAndATakenEventStops()
{
    QWidget window;
    auto *control = named(new QWidget(&window), "control");
    Seen seen(QEvent::MouseMove);
    QObject owners;
    InputFilters::watch(&window, &owners, seen.watcher(QStringLiteral("window")));
    InputFilters::watch(control, &owners, seen.watcher(QStringLiteral("control")));
    InputFilters::watch(control, &owners, seen.watcher(QStringLiteral("taker"), true));
    InputFilters::watch(control, &owners, seen.watcher(QStringLiteral("last")));
    int reached = 0;
    InputFilters::watch(&window, &owners, [&reached, control](QWidget *watched, QEvent *) {
        reached += watched == control;
        return false;
    });
    hover(control);
    QCOMPARE(seen.log, QStringList({"last:control", "taker:control"}));
    QCOMPARE(reached, 1);
}

QTEST_MAIN(TestInputFilters)
#include "tst_inputfilters.moc"
