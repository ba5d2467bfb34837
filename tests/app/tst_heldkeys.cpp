#include "app/RaciomarApp.h"

#include "support/GuardClock.h"
#include "support/PlatformKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

// Space as the keyboard delivers it, step by step, and what the focused
// control of each window then receives.

namespace {

constexpr quint32 spaceCode = 65; // X key code of the space bar

// A window whose only control notes every key event it receives.
class Recorder : public QWidget
{
public:
    Recorder(const QString &name, QStringList *log) : m_name(name), m_log(log)
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(100, 50);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override { note(QStringLiteral("press"), event); }
    void keyReleaseEvent(QKeyEvent *event) override { note(QStringLiteral("release"), event); }

private:
    void note(const QString &what, const QKeyEvent *event)
    {
        m_log->append(m_name + QLatin1Char(' ') + what +
                      (event->isAutoRepeat() ? QStringLiteral(" repeat") : QString()));
    }

    QString m_name;
    QStringList *m_log;
};

// One step of the keyboard: a press or release of Space at `time`, flagged
// as a repeat by the platform or not, with the key down or up at the moment
// it is read; or 'W', a new window coming up and taking the keyboard; or
// 'U', a popup coming up over the window, which Qt hands the window's keys on
// to.
struct Step
{
    char what; // 'P', 'R', 'W' or 'U'
    quint64 time = 0;
    bool flagged = false;
    bool downNow = false;
};

Step press(quint64 time, bool flagged = false)
{
    return {'P', time, flagged, true};
}
Step release(quint64 time, bool downNow = false, bool flagged = false)
{
    return {'R', time, flagged, downNow};
}
const Step newWindow{'W'};
const Step popup{'U'};

// The keyboard of the case running: whether it can be asked, and whether
// Space is down at the moment it is.
bool keyboardAskable = true;
bool spaceDown = false;

std::optional<bool> keyboard(const QKeyEvent &event)
{
    if (!keyboardAskable)
        return std::nullopt;
    return event.nativeScanCode() == spaceCode && spaceDown;
}

// Shown, and taken in before the next key: the moment in which a window
// coming up drops input is over.
bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    window.setFocus();
    return GuardClock::pass() && window.hasFocus();
}

} // namespace

class TestHeldKeys : public QObject
{
    Q_OBJECT

private slots:
    void whatTheControlsReceive_data();
    void whatTheControlsReceive();
};

void TestHeldKeys::whatTheControlsReceive_data()
{
    QTest::addColumn<bool>("askable"); // whether the keyboard can be asked
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("received");
    using S = QList<Step>;
    using L = QStringList;
    const L heldOnce = {"main press", "main release repeat", "main press repeat", "main release"};

    QTest::newRow("a tap") << true << S{press(10), release(90)} << L{"main press", "main release"};
    QTest::newRow("held, the repeat flagged by the platform")
        << true << S{press(10), release(700, true, true), press(700, true), release(900)}
        << heldOnce;
    QTest::newRow("held, the repeat not flagged (X11, press not queued yet)")
        << true << S{press(10), release(700, true), press(700), release(900)} << heldOnce;
    QTest::newRow("held, no keyboard to ask, the repeat flagged (Wayland)")
        << false << S{press(10), release(700, true, true), press(700, true), release(900)}
        << heldOnce;
    QTest::newRow("pressed again before the release was read")
        << true << S{press(10), release(90, true), press(120), release(200)}
        << L{"main press", "main release repeat", "main release", "main press", "main release"};
    QTest::newRow("two taps, no keyboard to ask")
        << false << S{press(10), release(90), press(120), release(200)}
        << L{"main press", "main release", "main press", "main release"};
    QTest::newRow("held into a new window")
        << true << S{press(10), newWindow, release(700, true), press(700), release(900)}
        << L{"main press"};
    QTest::newRow("held into a new window, repeats flagged")
        << true << S{press(10), newWindow, release(700, true, true), press(700, true), release(900)}
        << L{"main press"};
    QTest::newRow("held into a popup")
        << true << S{press(10), popup, release(700, true), press(700), release(900)}
        << L{"main press"};
    QTest::newRow("pressed after the window came up")
        << true << S{newWindow, press(10), release(700, true), press(700), release(900)}
        << L{"box press", "box release repeat", "box press repeat", "box release"};
    QTest::newRow("a release whose press was never seen") << true << S{release(90)} << L{};
}

void TestHeldKeys::whatTheControlsReceive()
{
    QFETCH(bool, askable);
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, received);
    keyboardAskable = askable;
    spaceDown = false;

    QStringList log;
    Recorder main(QStringLiteral("main"), &log);
    Recorder box(QStringLiteral("box"), &log);
    Recorder menu(QStringLiteral("popup"), &log);
    menu.setWindowFlags(Qt::Popup);
    QVERIFY(showActive(main));
    QWidget *target = &main;
    for (const Step &step : steps) {
        if (step.what == 'W') {
            QVERIFY(showActive(box));
            target = &box;
            continue;
        }
        if (step.what == 'U') {
            // The keys still come to the window beneath, as the platform sends them.
            menu.show();
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QCOMPARE(QApplication::activePopupWidget(), &menu);
            continue;
        }
        spaceDown = step.downNow;
        QKeyEvent event(step.what == 'P' ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space,
                        Qt::NoModifier, spaceCode, 0, 0, QStringLiteral(" "), step.flagged);
        event.setTimestamp(step.time);
        PlatformKeys::deliver(target->windowHandle(), event);
    }
    QCOMPARE(log, received);
}

// The keys go the program's way: the application judges them first.
int main(int argc, char *argv[])
{
    GuardClock::install();
    RaciomarApp app(argc, argv, keyboard);
    TestHeldKeys test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_heldkeys.moc"
