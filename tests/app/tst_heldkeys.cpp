#include "app/HeldKeys.h"

#include <QTest>

// Space as the keyboard delivers it, step by step, judged by the held-key
// rule alone, and what the control with the focus of each window then
// receives: no window, no X server, no time but the platform's stamps.

namespace {

constexpr quint32 space = 65; // X key code of the space bar

// The windows are told apart by address, each one object.
const char mainWindow[] = "main";
const char box[] = "box";

// One step of the keyboard: a press or release of Space at `time`, flagged
// as a repeat by the platform or not, with the key down or up at the moment
// it is read; or 'W', a new window coming up and taking the keyboard.
struct Step
{
    char what; // 'P', 'R' or 'W'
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

// What each verdict delivers to the window's control, as the gate acts on it.
QStringList received(HeldKeys &rule, const QList<Step> &steps, bool askable, bool command)
{
    QStringList log;
    const char *window = mainWindow;
    rule.windowCameUp(window);
    for (const Step &step : steps) {
        if (step.what == 'W') {
            window = box;
            rule.windowCameUp(window);
            continue;
        }
        InputEvent event;
        event.kind = step.what == 'P' ? InputEvent::Kind::KeyPress : InputEvent::Kind::KeyRelease;
        event.window = window;
        event.key = space;
        event.time = step.time;
        event.autoRepeat = step.flagged;
        event.fromKeyboard = true;
        event.downKnown = askable;
        event.downNow = step.downNow;
        event.shortcut = command && step.what == 'P';
        const QString what = step.what == 'P' ? QStringLiteral("press") : QStringLiteral("release");
        const QString name = QString::fromLatin1(window);
        switch (rule.judge(event)) {
        case InputVerdict::Pass:
            log.append(name + u' ' + what + (step.flagged ? QStringLiteral(" repeat") : QString()));
            break;
        case InputVerdict::AsRepeat:
            log.append(name + u' ' + what + QStringLiteral(" repeat"));
            break;
        case InputVerdict::AfterItsRelease:
            log.append(name + QStringLiteral(" release"));
            log.append(name + u' ' + what);
            break;
        case InputVerdict::Drop:
            break;
        }
    }
    return log;
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestHeldKeys : public QObject
{
    Q_OBJECT

private slots:
    void whatTheControlsReceive_data();
    void whatTheControlsReceive();
    void aRepeatIsNeverAShortcut();
    void keysTheProgramSendsPassAsTheyAre();
};

void TestHeldKeys::whatTheControlsReceive_data()
{
    QTest::addColumn<bool>("askable"); // whether the keyboard can be asked
    QTest::addColumn<bool>("command"); // the key is a command of its window
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("received");
    using S = QList<Step>;
    using L = QStringList;
    const L heldOnce = {"main press", "main release repeat", "main press repeat", "main release"};

    QTest::newRow("a tap") << true << false << S{press(10), release(90)}
                           << L{"main press", "main release"};
    QTest::newRow("held, the repeat flagged by the platform")
        << true << false << S{press(10), release(700, true, true), press(700, true), release(900)}
        << heldOnce;
    QTest::newRow("held, the repeat not flagged (X11, press not queued yet)")
        << true << false << S{press(10), release(700, true), press(700), release(900)} << heldOnce;
    QTest::newRow("held, no keyboard to ask, the repeat flagged (Wayland)")
        << false << false << S{press(10), release(700, true, true), press(700, true), release(900)}
        << heldOnce;
    QTest::newRow("pressed again before the release was read")
        << true << false << S{press(10), release(90, true), press(120), release(200)}
        << L{"main press", "main release repeat", "main release", "main press", "main release"};
    QTest::newRow("two taps, no keyboard to ask")
        << false << false << S{press(10), release(90), press(120), release(200)}
        << L{"main press", "main release", "main press", "main release"};
    QTest::newRow("held into a new window")
        << true << false << S{press(10), newWindow, release(700, true), press(700), release(900)}
        << L{"main press"};
    QTest::newRow("held into a new window, repeats flagged")
        << true << false
        << S{press(10), newWindow, release(700, true, true), press(700, true), release(900)}
        << L{"main press"};
    QTest::newRow("pressed after the window came up")
        << true << false << S{newWindow, press(10), release(700, true), press(700), release(900)}
        << L{"box press", "box release repeat", "box press repeat", "box release"};
    QTest::newRow("down before the program saw it")
        << true << false << S{release(700, true, true), press(700, true), release(900)} << L{};
    QTest::newRow("a release whose press was never seen") << true << false << S{release(90)} << L{};
    // Copy held on the results: it copies once and is typed nowhere.
    QTest::newRow("a command held, repeats flagged")
        << true << true << S{press(10), release(700, true, true), press(700, true), release(900)}
        << L{"main press", "main release repeat", "main release"};
    QTest::newRow("a command held, repeats not flagged")
        << true << true << S{press(10), release(700, true), press(700), release(900)}
        << L{"main press", "main release repeat", "main release"};
}

void TestHeldKeys::whatTheControlsReceive()
{
    QFETCH(bool, askable);
    QFETCH(bool, command);
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, received);
    HeldKeys rule;
    QCOMPARE(::received(rule, steps, askable, command), received);
}

// Offered as a shortcut, a repeat is taken off the shortcuts and goes on as a
// key press; a first press is left to the shortcuts.
void TestHeldKeys::aRepeatIsNeverAShortcut()
{
    HeldKeys rule;
    InputEvent offer;
    offer.kind = InputEvent::Kind::ShortcutOffer;
    offer.key = space;
    QCOMPARE(rule.judge(offer), InputVerdict::Pass);
    offer.autoRepeat = true;
    QCOMPARE(rule.judge(offer), InputVerdict::Drop);
    // Where a key travels up from a control that ignored it, it was judged already.
    offer.firstStop = false;
    QCOMPARE(rule.judge(offer), InputVerdict::Pass);
}

void TestHeldKeys::keysTheProgramSendsPassAsTheyAre()
{
    HeldKeys rule;
    rule.windowCameUp(box);
    for (const auto kind : {InputEvent::Kind::KeyPress, InputEvent::Kind::KeyRelease}) {
        InputEvent event;
        event.kind = kind;
        event.window = box;
        event.key = space;
        event.autoRepeat = true;
        event.fromKeyboard = false;
        QCOMPARE(rule.judge(event), InputVerdict::Pass);
    }
}

QTEST_APPLESS_MAIN(TestHeldKeys)
#include "tst_heldkeys.moc"
