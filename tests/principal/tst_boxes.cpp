#include "principal/TTeste.h"

#include "BoxDesktop.h"
#include "UserActions.h"
#include "app/MessageBox.h"
#include "app/RaciomarApp.h"
#include "app/TypeAheadGuard.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "principal/TLMDHiTimer.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "resulta/TResultados.h"
#include "support/GuardClock.h"
#include "support/PlatformKeys.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// The confirmation boxes of a running test, answered the way a person
// answers them: keys typed into whatever has the focus, the window manager's
// close, the time running out behind them.

namespace {

enum class Ask { Finish, ExitBySair, ExitByCloseButton, ExitByDesktop };
enum class Dismiss { WindowManager, Esc };
enum class Behind { Click, Key };                   // input meant for the window behind a box
enum class Twice { Space, SpaceThenReturn, Click }; // a press, and another right behind it

void ask(TTeste &teste, Ask how)
{
    switch (how) {
    case Ask::Finish:
        UserActions::click(teste.findChild<TLMDShapeButton *>(QStringLiteral("finalizateste")));
        break;
    case Ask::ExitBySair:
        UserActions::click(teste.findChild<TLMDShapeButton *>(QStringLiteral("LMDShapeButton1")));
        break;
    case Ask::ExitByCloseButton:
        UserActions::click(teste.findChild<TLMDSpeedButton *>(QStringLiteral("Sairbt")));
        break;
    case Ask::ExitByDesktop:
        teste.close();
        break;
    }
}

void start(TTeste &teste)
{
    UserActions::chooseAge(teste, 12);
    UserActions::click(teste.findChild<TLMDShapeButton *>(QStringLiteral("LMDShapeButton2")));
}

int remaining(const TTeste &teste)
{
    return teste.sitting().secondsLeft();
}

// A running test whose 45 minutes have passed: the next tick ends it.
[[nodiscard]] bool startWithNoTimeLeft(TTeste &teste)
{
    start(teste);
    UserActions::tick(teste, 2700);
    return remaining(teste) == 0;
}

bool running(const TTeste &teste)
{
    return teste.isVisible() && teste.sitting().countdown()->enabled() && !teste.concluded();
}

using GuardClock::now;

// Lets the moment after a window comes up or a box closes, in which input is
// dropped, run out, as a person's pause would.
[[nodiscard]] bool guardOver()
{
    return GuardClock::pass();
}

// Shows a test window and gives the person the moment to take it in; the
// boxes of the case before are over by then too.
[[nodiscard]] bool showAfterTheLastBox(TTeste &teste)
{
    return UserActions::showWindow(teste) && guardOver();
}

// Ends every box and the results if still open: a case whose windows do not
// answer then fails on its checks instead of waiting for ever.
void endWhatIsOpen()
{
    MessageBox::dismissAll();
    if (auto *results = qobject_cast<TResultados *>(QApplication::activeModalWidget()))
        results->LMDShapeButton1Click();
}

// How soon the case acts on a window that came up: as a person does, once
// the window is seen, or at once, with input that was already on its way.
enum class React { Seen, AtOnce };

// Runs `then` with the modal window of class T as soon as it is up. Every
// such window comes up at once from what the case does: one not up within
// two seconds is not coming.
template <typename T>
void whenUp(QObject *context, std::function<void(T *)> then, React react = React::Seen,
            QDeadlineTimer deadline = QDeadlineTimer(2000), int delay = 0)
{
    QTimer::singleShot(delay, context, [=] {
        if (auto *window = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // As the window manager does for a new window: the keyboard goes to it.
            if (!activate(window)) {
                endWhatIsOpen();
                QFAIL("the box never took the keyboard");
            }
            if (react == React::Seen)
                now() += TypeAheadGuard::unaskedMoment();
            const QPointer<T> shown(window);
            then(window);
            if (shown) // and still there two seconds later: no answer is coming
                QTimer::singleShot(2000, shown, endWhatIsOpen);
        } else if (!deadline.hasExpired())
            whenUp<T>(context, then, react, deadline, 5);
        else // never came: end the open box rather than wait forever
            endWhatIsOpen();
    });
}

// Where the keyboard delivers a key: to the window in front at that moment
// (a modal one when there is one), to the control that has its focus.
QWidget *keyboardTarget()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        return nullptr;
    return window->focusWidget() ? window->focusWidget() : window;
}

void type(QKeyCombination key)
{
    if (QWidget *target = keyboardTarget())
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// One press or release of `key` from the keyboard, flagged as a repeat or not.
void keyEvent(QKeyCombination key, bool press, bool flagged = false)
{
    PlatformKeys::deliver(key, press, flagged);
}

// The control that asks `how`, as the pointer or the keyboard reaches it.
QWidget *asker(TTeste &teste, Ask how)
{
    switch (how) {
    case Ask::Finish:
        return teste.findChild<QWidget *>(QStringLiteral("finalizateste"));
    case Ask::ExitByCloseButton:
        return teste.findChild<QWidget *>(QStringLiteral("Sairbt"));
    default:
        return teste.findChild<QWidget *>(QStringLiteral("LMDShapeButton1"));
    }
}

// A click through the window, as the platform delivers it, on the middle of `control`.
void clickThroughWindow(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

// A key pressed and let go on the keyboard.
void press(QKeyCombination key)
{
    keyEvent(key, true);
    keyEvent(key, false);
}

QAbstractButton *yesOf(MessageBox *box)
{
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::YesRole)
            return button;
    return nullptr;
}

// A key held down: `repeats` release and press pairs while it stays down, as
// X11 repeats it (flagged when Qt recognised them, or not), then `before`
// runs and the key comes up. The steps follow each other through the event
// loop, into whatever window is in front when each comes, so they run on
// inside a box that one of them opens.
void holdThenRelease(QObject *context, QKeyCombination key, bool flagged, int repeats,
                     std::function<void()> before, std::function<void()> after, int step = 0)
{
    QTimer::singleShot(0, context, [=] {
        if (step < 2 * repeats) {
            // The next step is due even while this one opens a box.
            holdThenRelease(context, key, flagged, repeats, before, after, step + 1);
            keyEvent(key, step % 2 == 1, flagged);
            return;
        }
        before();
        keysDown().remove(key.key());
        keyEvent(key, false);
        after();
        // Boxes the repeats opened and nobody answers would keep their loops,
        // and this test, waiting.
        QTimer::singleShot(1000, context, endWhatIsOpen);
    });
}

} // namespace

Q_DECLARE_METATYPE(Ask)
Q_DECLARE_METATYPE(Behind)
Q_DECLARE_METATYPE(Desktop::Answer)
Q_DECLARE_METATYPE(Dismiss)
Q_DECLARE_METATYPE(Twice)

class TestBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void aDismissedQuestionKeepsTheTest_data();
    void aDismissedQuestionKeepsTheTest();
    void anAccessKeyAnswersAtOnce_data();
    void anAccessKeyAnswersAtOnce();
    void keysTypedAheadDoNotReachTheResults();
    void keysAfterAPauseAreTheUsers();
    void aQuestionLeftOpenClosesWithTheTest_data();
    void aQuestionLeftOpenClosesWithTheTest();
    void aHeldSpacePressesAButtonOnce_data();
    void aHeldSpacePressesAButtonOnce();
    void aKeyHeldBeforeABoxNeverAnswersIt_data();
    void aKeyHeldBeforeABoxNeverAnswersIt();
    void theSecondClickThroughABoxIsDropped_data();
    void theSecondClickThroughABoxIsDropped();
    void theInputThatOpensABoxNeverAnswersIt_data();
    void theInputThatOpensABoxNeverAnswersIt();
    void theResultsAtTheTimeOutKeepWhatWasOnItsWay_data();
    void theResultsAtTheTimeOutKeepWhatWasOnItsWay();
    void aBoxOutOfSightComesBackToTheWindowItBlocks_data();
    void aBoxOutOfSightComesBackToTheWindowItBlocks();
};

void TestBoxes::initTestCase()
{
    GuardClock::install();
}

void TestBoxes::aDismissedQuestionKeepsTheTest_data()
{
    QTest::addColumn<Ask>("how");
    QTest::addColumn<Dismiss>("dismiss");
    QTest::addColumn<Desktop::Answer>("answer");
    const auto closed = Desktop::Answer::Closed;
    const auto no = Desktop::Answer::No;
    QTest::newRow("Sair, window manager") << Ask::ExitBySair << Dismiss::WindowManager << closed;
    QTest::newRow("close button, window manager")
        << Ask::ExitByCloseButton << Dismiss::WindowManager << closed;
    QTest::newRow("desktop close, window manager")
        << Ask::ExitByDesktop << Dismiss::WindowManager << closed;
    QTest::newRow("Sair, Esc") << Ask::ExitBySair << Dismiss::Esc << no;
    QTest::newRow("finish, window manager") << Ask::Finish << Dismiss::WindowManager << closed;
    QTest::newRow("finish, Esc") << Ask::Finish << Dismiss::Esc << no;
}

void TestBoxes::aDismissedQuestionKeepsTheTest()
{
    QFETCH(Ask, how);
    QFETCH(Dismiss, dismiss);
    QFETCH(Desktop::Answer, answer);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);
    QVERIFY(running(teste));

    whenUp<MessageBox>(&teste, [&](MessageBox *box) {
        if (dismiss == Dismiss::Esc)
            type(Qt::Key_Escape);
        else
            box->windowHandle()->close(); // what the window manager's close asks for
    });
    ask(teste, how);

    QCOMPARE(desktop.answers, QList<Desktop::Answer>{answer});
    QVERIFY(running(teste));
    QCOMPARE(desktop.terminateRequests, 0);
    // The keyboard comes back to the test, with or without a window manager
    // to give it.
    QVERIFY2(QTest::qWaitFor([&] { return QApplication::activeWindow() == &teste; }, 500),
             "the keyboard never came back to the test window");
    // And the test can still be left on purpose.
    QVERIFY(guardOver());
    whenUp<MessageBox>(&teste, [](MessageBox *) { type(Qt::Key_S); });
    ask(teste, Ask::ExitBySair);
    QCOMPARE(desktop.terminateRequests, 1);
}

void TestBoxes::anAccessKeyAnswersAtOnce_data()
{
    QTest::addColumn<Ask>("how");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<Desktop::Answer>("answer");
    using K = QList<QKeyCombination>;
    const auto no = Desktop::Answer::No;
    QTest::newRow("exit, N then Enter") << Ask::ExitBySair << K{Qt::Key_N, Qt::Key_Return} << no;
    QTest::newRow("exit, Alt+N then Enter")
        << Ask::ExitByDesktop << K{Qt::ALT | Qt::Key_N, Qt::Key_Return} << no;
    QTest::newRow("exit, N then Space")
        << Ask::ExitByCloseButton << K{Qt::Key_N, Qt::Key_Space} << no;
    QTest::newRow("finish, N then Enter") << Ask::Finish << K{Qt::Key_N, Qt::Key_Enter} << no;
    QTest::newRow("finish, Alt+N then S") << Ask::Finish << K{Qt::ALT | Qt::Key_N, Qt::Key_S} << no;
    QTest::newRow("exit, S then N")
        << Ask::ExitBySair << K{Qt::Key_S, Qt::Key_N} << Desktop::Answer::Yes;
}

void TestBoxes::anAccessKeyAnswersAtOnce()
{
    QFETCH(Ask, how);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(Desktop::Answer, answer);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);

    // Results that came up by mistake are closed again, counted.
    int resultsSeen = 0;
    QTimer closeResults;
    connect(&closeResults, &QTimer::timeout, &teste, [&] {
        if (auto *results = qobject_cast<TResultados *>(QApplication::activeModalWidget())) {
            ++resultsSeen;
            results->LMDShapeButton1Click();
        }
    });
    closeResults.start(20);
    bool goneAfterTheFirstKey = false;
    whenUp<MessageBox>(&teste, [&](MessageBox *box) {
        const QPointer<MessageBox> open(box);
        type(keys.first());
        goneAfterTheFirstKey = !open || !open->isVisible();
        // Typed right behind the first: too late for this box.
        for (qsizetype i = 1; i < keys.size(); ++i)
            type(keys.at(i));
    });
    ask(teste, how);

    QVERIFY(goneAfterTheFirstKey);
    QCOMPARE(desktop.answers, QList<Desktop::Answer>{answer});
    QCOMPARE(resultsSeen, 0);
    const bool left = answer == Desktop::Answer::Yes;
    QCOMPARE(desktop.terminateRequests, left ? 1 : 0);
    QCOMPARE(running(teste), !left);
    QVERIFY(!teste.concluded());
}

// "Sim" to the finish, and an Esc typed right behind it: the results come up
// and stay, the Esc was meant for the box.
void TestBoxes::keysTypedAheadDoNotReachTheResults()
{
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);

    bool resultsStayed = false;
    whenUp<MessageBox>(&teste, [&](MessageBox *) {
        type(Qt::Key_S);
        whenUp<TResultados>(
            &teste,
            [&](TResultados *results) {
                type(Qt::Key_Escape);
                type(Qt::Key_Return);
                const QPointer<TResultados> shown(results);
                QTimer::singleShot(50, &teste, [&, shown] {
                    resultsStayed = shown && shown->isVisible();
                    if (shown)
                        shown->LMDShapeButton1Click();
                });
            },
            React::AtOnce);
    });
    ask(teste, Ask::Finish);

    QCOMPARE(desktop.answers, QList<Desktop::Answer>{Desktop::Answer::Yes});
    QVERIFY(teste.concluded());
    QVERIFY(resultsStayed);
    QCOMPARE(desktop.terminateRequests, 1);
}

// The guard only covers the moment after an answer: the next box, met after
// a pause, takes its keys as usual.
void TestBoxes::keysAfterAPauseAreTheUsers()
{
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);
    whenUp<MessageBox>(&teste, [](MessageBox *) { type(Qt::Key_N); });
    ask(teste, Ask::Finish);
    QVERIFY(guardOver());

    whenUp<MessageBox>(&teste, [](MessageBox *) { type(Qt::Key_Escape); });
    ask(teste, Ask::ExitBySair);
    QCOMPARE(desktop.answers, (QList<Desktop::Answer>{Desktop::Answer::No, Desktop::Answer::No}));
    QVERIFY(running(teste));
}

void TestBoxes::aQuestionLeftOpenClosesWithTheTest_data()
{
    QTest::addColumn<Ask>("how");
    QTest::newRow("finish") << Ask::Finish;
    QTest::newRow("exit") << Ask::ExitBySair;
}

void TestBoxes::aQuestionLeftOpenClosesWithTheTest()
{
    QFETCH(Ask, how);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    QVERIFY(startWithNoTimeLeft(teste));

    QPointer<MessageBox> question;
    bool questionShownWithTheResults = true;
    int resultsSeen = 0;
    whenUp<MessageBox>(&teste, [&](MessageBox *box) {
        question = box;
        whenUp<TResultados>(&teste, [&](TResultados *results) {
            ++resultsSeen;
            questionShownWithTheResults = question && question->isVisible();
            results->LMDShapeButton1Click();
            // A box left behind would keep its loop, and this test, waiting.
            QTimer::singleShot(0, &teste, [&] {
                if (question && question->isVisible())
                    question->close();
            });
        });
        UserActions::tick(teste); // the time runs out under the box
    });
    ask(teste, how);

    QCOMPARE(resultsSeen, 1);
    QVERIFY(!questionShownWithTheResults);
    QVERIFY(teste.concluded());
    QCOMPARE(desktop.answers, QList<Desktop::Answer>{Desktop::Answer::Closed});
    QCOMPARE(desktop.terminateRequests, 1);
}

void TestBoxes::aHeldSpacePressesAButtonOnce_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("flagged");
    for (const bool flagged : {false, true}) {
        const char *how = flagged ? "repeats flagged" : "repeats not flagged";
        QTest::addRow("Sair, %s", how) << true << flagged;
        QTest::addRow("Iniciar Teste without an age, %s", how) << false << flagged;
    }
}

// Space held on a focused button for a while: the button is pressed once,
// when the key comes up, and the box it opens waits for its own answer.
void TestBoxes::aHeldSpacePressesAButtonOnce()
{
    QFETCH(bool, started);
    QFETCH(bool, flagged);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    if (started)
        start(teste);
    const char *name = started ? "LMDShapeButton1" : "LMDShapeButton2";
    teste.findChild<TLMDShapeButton *>(QLatin1String(name))->setFocus(Qt::TabFocusReason);

    bool boxBeforeTheRelease = true;
    bool released = false;
    keysDown().insert(Qt::Key_Space);
    keyEvent(Qt::Key_Space, true);
    holdThenRelease(
        &teste, Qt::Key_Space, flagged, 12,
        [&] {
            boxBeforeTheRelease = QApplication::activeModalWidget() != nullptr;
            whenUp<MessageBox>(&teste, [](MessageBox *) { type(Qt::Key_Escape); });
        },
        [&] { released = true; });
    QVERIFY(QTest::qWaitFor([&] { return released; }, 3000));

    QVERIFY(!boxBeforeTheRelease);
    QCOMPARE(desktop.askedWhileAKeyWasDown, 0);
    const auto answer = started ? Desktop::Answer::No : Desktop::Answer::Ok;
    QCOMPARE(desktop.answers, QList<Desktop::Answer>{answer});
    QCOMPARE(desktop.terminateRequests, 0);
    if (started)
        QVERIFY(running(teste));
    else
        QVERIFY(teste.findChild<QWidget *>(QStringLiteral("PainelOculto"))->isVisible());
}

void TestBoxes::aKeyHeldBeforeABoxNeverAnswersIt_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("flagged");
    const QList<std::pair<const char *, QKeyCombination>> keys = {
        {"S", Qt::Key_S},        {"Alt+S", Qt::ALT | Qt::Key_S}, {"Enter", Qt::Key_Return},
        {"Esc", Qt::Key_Escape}, {"Space", Qt::Key_Space},
    };
    for (const auto &[name, key] : keys) {
        QTest::addRow("%s, repeats not flagged", name) << key << false;
        QTest::addRow("%s, repeats flagged", name) << key << true;
    }
}

// A key goes down in the test window, "Sair" is clicked with the mouse while
// it is held: neither its repeats nor its release answer the box.
void TestBoxes::aKeyHeldBeforeABoxNeverAnswersIt()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, flagged);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);

    keysDown().insert(key.key());
    keyEvent(key, true);
    bool boxOpenAtTheRelease = false;
    bool released = false;
    whenUp<MessageBox>(&teste, [&](MessageBox *) {
        holdThenRelease(
            &teste, key, flagged, 12,
            [&] {
                boxOpenAtTheRelease = qobject_cast<MessageBox *>(QApplication::activeModalWidget());
            },
            [&] {
                released = true;
                whenUp<MessageBox>(&teste, [](MessageBox *) { type(Qt::Key_N); });
            });
    });
    ask(teste, Ask::ExitBySair); // returns once the box is answered

    QVERIFY(released);
    QVERIFY(boxOpenAtTheRelease);
    QCOMPARE(desktop.answers, QList<Desktop::Answer>{Desktop::Answer::No});
    QCOMPARE(desktop.terminateRequests, 0);
    QVERIFY(running(teste));
}

void TestBoxes::theSecondClickThroughABoxIsDropped_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("a second click") << false;
    QTest::newRow("a double click") << true;
}

// The first click of a double click on "Não" closes the box; the rest lands
// on the option that lay under the button.
void TestBoxes::theSecondClickThroughABoxIsDropped()
{
    QFETCH(bool, doubleClick);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);
    TLMDRadioButton *beneath = teste.questionArea()->panels().at(20)->options().at(4);
    const QPoint middle = beneath->rect().center();

    whenUp<MessageBox>(&teste, [&](MessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::NoRole)
                QTest::mouseClick(button, Qt::LeftButton);
        // A second press comes with a double click event before its release.
        QTest::mousePress(beneath, Qt::LeftButton, {}, middle);
        if (doubleClick)
            QTest::mouseDClick(beneath, Qt::LeftButton, {}, middle);
        QTest::mouseRelease(beneath, Qt::LeftButton, {}, middle);
    });
    ask(teste, Ask::ExitBySair);

    QCOMPARE(desktop.answers, QList<Desktop::Answer>{Desktop::Answer::No});
    QVERIFY(!beneath->isChecked());
    QVERIFY(running(teste));
    // A moment later a click is the user's again.
    QVERIFY(guardOver());
    QTest::mouseClick(beneath, Qt::LeftButton, {}, middle);
    QVERIFY(beneath->isChecked());
}

void TestBoxes::theInputThatOpensABoxNeverAnswersIt_data()
{
    QTest::addColumn<Ask>("how");
    QTest::addColumn<Twice>("twice");
    const QList<std::pair<const char *, Ask>> askers = {{"Sair", Ask::ExitBySair},
                                                        {"Finalizar o Teste", Ask::Finish}};
    for (const auto &[name, how] : askers) {
        QTest::addRow("%s, Space twice", name) << how << Twice::Space;
        QTest::addRow("%s, Space then Return", name) << how << Twice::SpaceThenReturn;
        QTest::addRow("%s, a double click", name) << how << Twice::Click;
    }
    QTest::newRow("close button, a double click") << Ask::ExitByCloseButton << Twice::Click;
}

// A key pressed twice fast on a button that asks, or the button double
// clicked with "Sim" coming up under the pointer: the second press, on its
// way before the box was there, answers nothing. Pressed again once the box
// can have been seen, it answers as asked.
void TestBoxes::theInputThatOpensABoxNeverAnswersIt()
{
    QFETCH(Ask, how);
    QFETCH(Twice, twice);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);
    QWidget *button = asker(teste, how);

    const auto again = [twice](MessageBox *box) {
        if (twice == Twice::Click)
            clickThroughWindow(yesOf(box));
        else
            press(twice == Twice::Space ? Qt::Key_Space : Qt::Key_Return);
    };
    QList<int> openThrough; // ms after the box came up
    bool answeredAfterTheMoment = false;
    whenUp<MessageBox>(
        &teste,
        [&](MessageBox *box) {
            const QPointer<MessageBox> open(box);
            if (how == Ask::Finish) // whenever the results come up: seen and left
                whenUp<TResultados>(&teste,
                                    [](TResultados *results) { results->LMDShapeButton1Click(); });
            for (const int late : {0, 150, 350}) {
                now() += late - (openThrough.isEmpty() ? 0 : openThrough.last());
                again(box);
                if (!open || !open->isVisible())
                    return;
                openThrough.append(late);
            }
            now() += TypeAheadGuard::moment();
            again(box);
            answeredAfterTheMoment = !open || !open->isVisible();
        },
        React::AtOnce);
    if (twice == Twice::Click) {
        clickThroughWindow(button);
    } else {
        button->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    }

    QCOMPARE(openThrough, (QList<int>{0, 150, 350}));
    QVERIFY(answeredAfterTheMoment);
    QCOMPARE(desktop.answers, QList<Desktop::Answer>{Desktop::Answer::Yes});
    QCOMPARE(teste.concluded(), how == Ask::Finish);
    QCOMPARE(desktop.terminateRequests, 1);
}

void TestBoxes::theResultsAtTheTimeOutKeepWhatWasOnItsWay_data()
{
    QTest::addColumn<Behind>("input");
    QTest::addColumn<int>("late"); // ms after the results came up
    for (const int late : {0, 100, 200, TypeAheadGuard::moment() + 100}) {
        QTest::addRow("a click on Sair %d ms late", late) << Behind::Click << late;
        QTest::addRow("Ctrl+C %d ms late", late) << Behind::Key << late;
    }
}

// The person is answering as the time runs out: the results come up under a
// click or a key already on their way, which neither close nor use them;
// given once the window can have been seen, the same input acts.
void TestBoxes::theResultsAtTheTimeOutKeepWhatWasOnItsWay()
{
    QFETCH(Behind, input);
    QFETCH(int, late);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    QVERIFY(startWithNoTimeLeft(teste));
    QGuiApplication::clipboard()->clear();

    bool keptThroughTheMoment = false;
    bool actedAfterIt = false;
    const auto act = [input](TResultados *results) {
        if (input == Behind::Click)
            clickThroughWindow(results->findChild<QWidget *>(QStringLiteral("LMDShapeButton1")));
        else
            press(Qt::CTRL | Qt::Key_C);
    };
    whenUp<TResultados>(
        &teste,
        [&](TResultados *results) {
            const QPointer<TResultados> shown(results);
            now() += late;
            act(results);
            keptThroughTheMoment =
                shown && shown->isVisible() && QGuiApplication::clipboard()->text().isEmpty();
            if (!shown)
                return;
            now() += TypeAheadGuard::unaskedMoment();
            act(results);
            actedAfterIt = input == Behind::Click ? !shown || !shown->isVisible()
                                                  : !QGuiApplication::clipboard()->text().isEmpty();
            if (shown)
                results->LMDShapeButton1Click();
        },
        React::AtOnce);
    UserActions::tick(teste); // the tick that finds no time left

    QVERIFY(teste.concluded());
    QCOMPARE(teste.sitting().end(), Sitting::End::TimeOut);
    QVERIFY(keptThroughTheMoment);
    QVERIFY(actedAfterIt);
    QCOMPARE(desktop.terminateRequests, 1);
}

void TestBoxes::aBoxOutOfSightComesBackToTheWindowItBlocks_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<Behind>("behind");
    QTest::newRow("minimised, a click on the test window") << true << Behind::Click;
    QTest::newRow("minimised, a key typed into the test window") << true << Behind::Key;
    QTest::newRow("under the test window, a click on it") << false << Behind::Click;
}

// The box is minimised (the button Qt draws on Wayland, the window manager's
// menu on X11) or left under the test window; the user then clicks the test
// window or types into it. The desktop gives that window the keyboard; the
// click or key itself never reaches a window a box blocks.
void TestBoxes::aBoxOutOfSightComesBackToTheWindowItBlocks()
{
    QFETCH(bool, minimised);
    QFETCH(Behind, behind);
    BoxDesktop desktop;
    TTeste teste;
    QVERIFY(showAfterTheLastBox(teste));
    start(teste);
    TLMDRadioButton *option = teste.questionArea()->panels().at(0)->options().at(1);

    QWindow *owner = nullptr;
    Qt::WindowFlags flags;
    bool cameBack = false;
    whenUp<MessageBox>(&teste, [&](MessageBox *box) {
        owner = box->windowHandle()->transientParent();
        flags = box->windowFlags();
        if (minimised)
            box->setWindowState(Qt::WindowMinimized);
        teste.windowHandle()->requestActivate();
        if (behind == Behind::Click)
            QTest::mouseClick(teste.windowHandle(), Qt::LeftButton, {},
                              option->mapTo(&teste, option->rect().center()));
        else
            QTest::keyClick(teste.windowHandle(), Qt::Key_S); // "&Sim" to a box in view
        cameBack = QTest::qWaitFor(
            [box] {
                return QApplication::activeWindow() == box &&
                       box->windowState() == Qt::WindowNoState;
            },
            2000);
        // Back in view, the box is seen before it is answered: it holds
        // input for a moment, as any window coming up does.
        now() += TypeAheadGuard::moment();
        type(Qt::Key_N);
    });
    ask(teste, Ask::Finish);

    QVERIFY(cameBack);
    QCOMPARE(desktop.answers, QList<Desktop::Answer>{Desktop::Answer::No});
    QVERIFY(!option->isChecked());
    QVERIFY(running(teste));
    // The box belongs to the window it blocks, which keeps it above that
    // window where the window system knows owners, and offers no way to put
    // it away.
    QCOMPARE(owner, teste.windowHandle());
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

// Keys from the keyboard go the program's way: the application judges them first.
int main(int argc, char *argv[])
{
    RaciomarApp app(argc, argv, isDown);
    TestBoxes test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_boxes.moc"
