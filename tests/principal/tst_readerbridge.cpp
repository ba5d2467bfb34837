#include "principal/TTeste.h"

#include "BoxDesktop.h"
#include "UserActions.h"
#include "app/MessageBox.h"
#include "app/RaciomarApp.h"
#include "app/TypeAheadGuard.h"
#include "controls/TLMDShapeButton.h"
#include "resulta/TResultados.h"
#include "support/GuardClock.h"
#include "support/PlatformKeys.h"

#include <QPointer>
#include <QQueue>
#include <QTest>
#include <QTimer>

#include <functional>

// The keyboard as the program gets it while a screen reader listens. Qt's
// bridge to the reader stands on the application like any filter, installed
// when the reader starts listening, long after the program's own. It takes
// each key from the keyboard where it first sees it, asks the reader, and
// when the reader lets the key through posts a copy back: the same key, but
// no longer marked as the keyboard's and without its time. A key held on a
// button still presses it once, and never answers the box the button opens.

namespace {

// What the bridge does with the keyboard's keys. The reader answers each on a
// later turn of the event loop, in order, and lets it through.
class ReaderBridge final : public QObject
{
public:
    ~ReaderBridge() override { qDeleteAll(m_waiting); }

    // The bridge installs itself again whenever a reader starts listening.
    void listen()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        m_targets.enqueue(watched);
        m_waiting.enqueue(new QKeyEvent(key->type(), key->key(), key->modifiers(),
                                        key->nativeScanCode(), key->nativeVirtualKey(),
                                        key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                                        key->count()));
        QTimer::singleShot(0, this, &ReaderBridge::letThrough);
        return true;
    }

private:
    void letThrough()
    {
        const QPointer<QObject> target = m_targets.dequeue();
        QKeyEvent *copy = m_waiting.dequeue();
        if (target)
            QCoreApplication::postEvent(target, copy);
        else
            delete copy;
    }

    QQueue<QPointer<QObject>> m_targets;
    QQueue<QKeyEvent *> m_waiting;
};

bool running(const TTeste &teste)
{
    return teste.isVisible() && teste.sitting().countdown()->enabled() && !teste.concluded();
}

void tap(QKeyCombination key)
{
    PlatformKeys::deliver(key, true);
    PlatformKeys::deliver(key, false);
}

// Lets the moment after a window comes up or a box goes, in which input is
// dropped, run out, as a person's pause would.
void waitAMoment()
{
    GuardClock::now() += TypeAheadGuard::unaskedMoment();
}

// Runs `then` once a box is up with the keyboard, after a pause; a box nobody
// answers within two seconds is closed, and the case fails on its checks.
void whenABoxIsUp(QObject *context, std::function<void()> then, int triesLeft = 200)
{
    QTimer::singleShot(10, context, [=] {
        auto *box = qobject_cast<MessageBox *>(QApplication::activeModalWidget());
        if (box && QApplication::activeWindow() == box) {
            waitAMoment();
            then();
        } else if (triesLeft > 0)
            whenABoxIsUp(context, then, triesLeft - 1);
        else
            MessageBox::dismissAll();
    });
}

// `key`, down already, held for `repeats` release and press pairs (flagged as
// repeats when Qt recognised them, or not, as X11 may leave them), each on
// its own turn of the event loop and into the window that has the keyboard
// then; `before` runs and the key comes up.
void holdThenRelease(QObject *context, QKeyCombination key, bool flagged, int repeats,
                     std::function<void()> before, std::function<void()> after, int step = 0)
{
    QTimer::singleShot(5, context, [=] {
        if (step < 2 * repeats) {
            // The next step is due even while this one opens a box.
            holdThenRelease(context, key, flagged, repeats, before, after, step + 1);
            PlatformKeys::deliver(key, step % 2 == 1, flagged);
            return;
        }
        before();
        keysDown().remove(key.key());
        PlatformKeys::deliver(key, false);
        after();
    });
}

// Ends the boxes and the results a case that went wrong leaves open, which
// would keep their loops, and the case, waiting for ever.
void endWhatIsOpen()
{
    MessageBox::dismissAll();
    if (auto *results = qobject_cast<TResultados *>(QApplication::activeModalWidget()))
        results->LMDShapeButton1Click();
}

class Rescue
{
public:
    Rescue()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, endWhatIsOpen);
        m_timer.start(20000);
    }

private:
    QTimer m_timer;
};

enum class Reader { FromTheStart, StartsWhileTheKeyIsDown };

// The test window, a reader listening from before it came up or from while
// the first key pressed in it is down.
struct Stage
{
    explicit Stage(Reader reader) : reader(reader)
    {
        if (reader == Reader::FromTheStart)
            bridge.listen();
    }

    [[nodiscard]] bool show(bool started)
    {
        if (!UserActions::showWindow(teste))
            return false;
        waitAMoment();
        if (started)
            UserActions::startTest(teste, 12);
        return true;
    }

    void press(QKeyCombination key)
    {
        keysDown().insert(key.key());
        PlatformKeys::deliver(key, true);
        if (reader == Reader::StartsWhileTheKeyIsDown)
            bridge.listen();
    }

    const Reader reader;
    const Rescue rescue;
    BoxDesktop desktop;
    ReaderBridge bridge;
    TTeste teste;
};

} // namespace

Q_DECLARE_METATYPE(Reader)

class TestReaderBridge : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aHeldSpacePressesAButtonOnce_data();
    void aHeldSpacePressesAButtonOnce();
    void aKeyHeldBeforeABoxNeverAnswersIt_data();
    void aKeyHeldBeforeABoxNeverAnswersIt();
};

void TestReaderBridge::init()
{
    // Keys of one case must not fall into the guard of the case before.
    waitAMoment();
    QVERIFY(!TypeAheadGuard::holding());
    keysDown().clear();
}

void TestReaderBridge::aHeldSpacePressesAButtonOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("started");
    QTest::addColumn<Reader>("reader");
    const QString finish = QStringLiteral("finalizateste");
    const QString exit = QStringLiteral("LMDShapeButton1");
    const QString start = QStringLiteral("LMDShapeButton2");
    QTest::newRow("Finalizar o Teste") << finish << true << Reader::FromTheStart;
    QTest::newRow("Finalizar o Teste, the reader starts while the key is down")
        << finish << true << Reader::StartsWhileTheKeyIsDown;
    QTest::newRow("Sair") << exit << true << Reader::FromTheStart;
    QTest::newRow("Iniciar Teste without an age") << start << false << Reader::FromTheStart;
}

// Space held on a focused button for a while, its repeats not flagged (X11
// leaves them so under a reader): the button is pressed once, when the key
// comes up, and the box it opens waits for its own answer.
void TestReaderBridge::aHeldSpacePressesAButtonOnce()
{
    QFETCH(QString, button);
    QFETCH(bool, started);
    QFETCH(Reader, reader);
    Stage stage(reader);
    TTeste &teste = stage.teste;
    BoxDesktop &desktop = stage.desktop;
    QVERIFY(stage.show(started));
    teste.findChild<TLMDShapeButton *>(button)->setFocus(Qt::TabFocusReason);

    // A box asked for while the key is still down is the fault itself: the
    // case ends there, not when the rescue comes.
    QTimer early;
    connect(&early, &QTimer::timeout, &teste, [&desktop] {
        if (desktop.askedWhileAKeyWasDown > 0)
            endWhatIsOpen();
    });
    early.start(10);
    stage.press(Qt::Key_Space);
    bool boxBeforeTheRelease = true;
    bool released = false;
    holdThenRelease(
        &teste, Qt::Key_Space, false, 12,
        [&] {
            boxBeforeTheRelease = QApplication::activeModalWidget() != nullptr;
            whenABoxIsUp(&teste, [] { tap(Qt::Key_Escape); });
        },
        [&] { released = true; });
    QTRY_VERIFY_WITH_TIMEOUT(released, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.answers.isEmpty(), 30000);

    QVERIFY(!boxBeforeTheRelease);
    QCOMPARE(desktop.askedWhileAKeyWasDown, 0);
    const auto answer = started ? Desktop::Answer::No : Desktop::Answer::Ok;
    QCOMPARE(desktop.answers, QList<Desktop::Answer>{answer});
    QCOMPARE(desktop.terminateRequests, 0);
    if (started)
        QVERIFY(running(teste));
}

void TestReaderBridge::aKeyHeldBeforeABoxNeverAnswersIt_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<Reader>("reader");
    QTest::newRow("S") << QKeyCombination(Qt::Key_S) << false << Reader::FromTheStart;
    QTest::newRow("S, repeats flagged")
        << QKeyCombination(Qt::Key_S) << true << Reader::FromTheStart;
    QTest::newRow("Enter") << QKeyCombination(Qt::Key_Return) << false << Reader::FromTheStart;
    QTest::newRow("Space") << QKeyCombination(Qt::Key_Space) << false << Reader::FromTheStart;
    QTest::newRow("Space, the reader starts while the key is down")
        << QKeyCombination(Qt::Key_Space) << false << Reader::StartsWhileTheKeyIsDown;
}

// A key goes down in the test window, "Sair" is clicked with the mouse while
// it is held: neither its repeats nor its release answer the box.
void TestReaderBridge::aKeyHeldBeforeABoxNeverAnswersIt()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, flagged);
    QFETCH(Reader, reader);
    Stage stage(reader);
    TTeste &teste = stage.teste;
    BoxDesktop &desktop = stage.desktop;
    QVERIFY(stage.show(true));

    stage.press(key);
    bool boxOpenAtTheRelease = false;
    bool released = false;
    // The hold goes on inside the box the click opens.
    holdThenRelease(
        &teste, key, flagged, 12,
        [&] {
            boxOpenAtTheRelease = qobject_cast<MessageBox *>(QApplication::activeModalWidget());
        },
        [&] {
            released = true;
            whenABoxIsUp(&teste, [] { tap(Qt::Key_N); });
        });
    UserActions::click(teste.findChild<TLMDShapeButton *>(QStringLiteral("LMDShapeButton1")));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.answers.isEmpty(), 30000);

    QCOMPARE(desktop.answers, QList<Desktop::Answer>{Desktop::Answer::No});
    QCOMPARE(desktop.terminateRequests, 0);
    QVERIFY(running(teste));
    QVERIFY(released);
    QVERIFY(boxOpenAtTheRelease);
}

int main(int argc, char *argv[])
{
    GuardClock::install();
    RaciomarApp app(argc, argv, isDown);
    TestReaderBridge test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_readerbridge.moc"
