/*
 * Drives the TTeste window through its welcome, running and ending phases with simulated user
 * actions, and checks what it shows, what it asks and how it ends. Most cases install a
 * FakeDesktop that records message boxes, sounds and terminate requests and hands back queued
 * answers. Cases with the EscOnRealBox reply build no fake, so a real box appears and RealBox
 * presses Esc on it. A ResultsProbe, armed before the finishing action, records what the results
 * window is given. The helpers onWelcome and running read the visibility of named controls and the
 * countdown state to tell the two phases apart.
 */
#include "principal/TTeste.h"

#include "RealBox.h"
#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "app/TypeAheadGuard.h"
#include "controls/LabelButton.h"
#include "controls/PanelButton.h"
#include "controls/TFlatEdit.h"
#include "controls/TFlatHint.h"
#include "controls/TFlatRadioButton.h"
#include "controls/TImage.h"
#include "controls/TLMDLabelFill.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/TPanel.h"
#include "controls/TShape.h"
#include "principal/CountdownLabel.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "questions/TScrollBox.h"
#include "support/AnswerOptions.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace UserActions;

namespace {

// The three ways out: the Sair shape button, the Sairbt speed button, and closing the window as
// the desktop would.
enum class Exit { Sair, Fechar, Window };

// Only triggers the exit. Any confirmation box it raises is answered by whatever the fake or
// RealBox was primed with before the call.
void requestExit(TTeste &teste, Exit how)
{
    switch (how) {
    case Exit::Sair:
        click(control<TLMDShapeButton>(teste, "LMDShapeButton1"));
        break;
    case Exit::Fechar:
        click(control<TLMDSpeedButton>(teste, "Sairbt"));
        break;
    case Exit::Window:
        teste.close();
        break;
    }
}

// The fake's answers, plus the one that goes through the real box.
enum class Reply { Yes, No, Closed, EscOnRealBox };

// Closed also covers EscOnRealBox. Callers only ask for an answer when a fake exists, and no fake
// is built for that reply.
Desktop::Answer fakeAnswer(Reply reply)
{
    switch (reply) {
    case Reply::Yes:
        return Desktop::Answer::Yes;
    case Reply::No:
        return Desktop::Answer::No;
    default:
        return Desktop::Answer::Closed;
    }
}

// The welcome phase is the covering panel shown, the chronometer, finish button and ocultacrono
// hidden, and the countdown disabled.
bool onWelcome(const TTeste &teste)
{
    return control<TPanel>(teste, "PainelOculto")->isVisible() &&
           !control<PanelButton>(teste, "crono")->isVisible() &&
           !control<TLMDShapeButton>(teste, "finalizateste")->isVisible() &&
           !control<LabelButton>(teste, "ocultacrono")->isVisible() && !teste.sitting().countdown()->enabled();
}

// The mirror of onWelcome, except that ocultacrono stays hidden in both. It also needs no result
// yet, so a finished test matches neither helper.
bool running(const TTeste &teste)
{
    return !control<TPanel>(teste, "PainelOculto")->isVisible() &&
           control<PanelButton>(teste, "crono")->isVisible() &&
           control<TLMDShapeButton>(teste, "finalizateste")->isVisible() &&
           !control<LabelButton>(teste, "ocultacrono")->isVisible() &&
           teste.sitting().countdown()->enabled() && !teste.concluded();
}

const QString finishQuestion = QStringLiteral(
    "Ainda há tempo para continuar, tem certeza que deseja finalizar o teste agora?");
// Nothing is answered in these runs: the question says all 60 are left.
const QString finishQuestionAllLeft =
    finishQuestion + QStringLiteral("\nHá 60 questões sem resposta.");
// Compared verbatim with the text the fake records, carriage return included.
const QString exitQuestion =
    QStringLiteral("Se você sair agora todas as suas respostas serão perdidas.\r"
                   "Você tem certeza que deseja sair do teste agora?");

} // namespace

// Registers both enums with the meta-type system so data rows can carry them through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Exit)
Q_DECLARE_METATYPE(Reply)

class TestFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // The window as it first comes up.
    void opensOnTheWelcomePanel();
    void typingGoesIntoTheName();

    // Welcome to running.
    void startingWithoutAnAgeWarnsEveryTime();
    void anySingleAgeStarts_data();
    void anySingleAgeStarts();
    void startingAnswersNoQuestion();

    // Ways out.
    void closingOnTheWelcomePanelEndsAtOnce_data();
    void closingOnTheWelcomePanelEndsAtOnce();
    void finishActsOnlyOnYes_data();
    void finishActsOnlyOnYes();
    void exitGoesOnlyOnYes_data();
    void exitGoesOnlyOnYes();
    void afterTheResultsNothingIsAsked();
    void timeUsedIsWhatTheCountdownCounted_data();
    void timeUsedIsWhatTheCountdownCounted();
};

void TestFlow::initTestCase()
{
    // Every case builds a TTeste, so the program's fonts are in place before any window exists.
    Fonts::install();
    // As in the program: only the flow decides when the run ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestFlow::init()
{
    // Clicks right behind a real box's answer are dropped; each case starts
    // after that moment.
    QTRY_VERIFY(!TypeAheadGuard::holding());
}

// The fresh window: welcome phase, an unarmed countdown, fixed size, colour and title, focus in an
// empty nome edit, and age group 0 meaning none chosen.
void TestFlow::opensOnTheWelcomePanel()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));

    QVERIFY(onWelcome(teste));
    QVERIFY(!teste.sitting().countdown()->isArmed());
    QCOMPARE(teste.size(), QSize(624, 476));
    QCOMPARE(teste.palette().color(QPalette::Window), QColor(175, 191, 205));
    QCOMPARE(teste.windowTitle(), QStringLiteral("Raciomar"));
    QCOMPARE(QApplication::focusWidget(), control<TFlatEdit>(teste, "nome"));
    QVERIFY(control<TFlatEdit>(teste, "nome")->text().isEmpty());
    // nome being a QLineEdit is what lets the next case type into the focus widget and see the
    // text land there.
    QVERIFY(qobject_cast<QLineEdit *>(control<TFlatEdit>(teste, "nome")));
    QCOMPARE(teste.sitting().ageGroup(), 0);
    // 2700 seconds is 45 minutes, which the label shows as 45:00.
    QCOMPARE(remaining(teste), 2700);
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("45:00"));
    // The welcome panel covers the question area exactly.
    QCOMPARE(control<TPanel>(teste, "PainelOculto")->geometry(),
             control<TScrollBox>(teste, "ScrollBox1")->geometry());
    QVERIFY(control<TScrollBox>(teste, "ScrollBox1")->isVisible());
    for (const TLMDRadioButton *option : AnswerOptions::all(teste.questionArea()))
        QVERIFY(!option->isChecked());
    const QPoint centre = teste.screen()->availableGeometry().center();
    // A tolerance of one pixel in Manhattan distance allows for the halving in centring to round
    // either way.
    QVERIFY((teste.frameGeometry().center() - centre).manhattanLength() <= 1);
}

void TestFlow::typingGoesIntoTheName()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    // This types into whatever holds focus, so it passes only if the window put the focus on nome.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana Lima"));
    QCOMPARE(control<TFlatEdit>(teste, "nome")->text(), QStringLiteral("Ana Lima"));
}

void TestFlow::startingWithoutAnAgeWarnsEveryTime()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(QStringLiteral("Ana"));
    // The whileBoxOpen hook records how many sounds had been played at the moment each box is up.
    QList<qsizetype> soundsWhenShown;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        desktop.whileBoxOpen = [&] { soundsWhenShown << desktop.sounds.size(); };
        click(control<TLMDShapeButton>(teste, "LMDShapeButton2"));
        QCOMPARE(desktop.messages.size(), attempt);
        const FakeDesktop::Message &box = desktop.messages.last();
        QCOMPARE(box.box, Desktop::Box::Error);
        QCOMPARE(box.title, QStringLiteral("Erro"));
        QCOMPARE(box.text, QStringLiteral("Selecione uma idade antes de começar"));
        // The sound comes first, then the box.
        QCOMPARE(soundsWhenShown.last(), qsizetype(attempt));
        QCOMPARE(desktop.sounds.last(), Desktop::Sound::Error);
        QVERIFY(onWelcome(teste));
        QCOMPARE(control<TFlatEdit>(teste, "nome")->text(), QStringLiteral("Ana"));
    }
    // Choosing an age afterwards is all it takes.
    startTest(teste, 11);
    QVERIFY(running(teste));
    // Still the two error boxes: starting with an age set raises nothing more.
    QCOMPARE(desktop.messages.size(), 2);
}

void TestFlow::anySingleAgeStarts_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("name");
    // Rows for ages 9 to 15, then 16 labelled as "16 ou mais", plus one row with an empty name to
    // show a name is not required.
    for (int age = 9; age <= 15; ++age)
        QTest::addRow("%d", age) << age << "Maria";
    QTest::newRow("16 ou mais") << 16 << "Maria";
    QTest::newRow("empty name") << 13 << "";
}

void TestFlow::anySingleAgeStarts()
{
    QFETCH(int, age);
    QFETCH(QString, name);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(name);
    // Another age first: the choices exclude each other.
    chooseAge(teste, age == 9 ? 16 : 9);
    startTest(teste, age);

    QCOMPARE(teste.sitting().ageGroup(), age);
    // Of the eight choices 9 to 16, exactly the tested one is checked.
    for (int other = 9; other <= 16; ++other)
        QCOMPARE(ageChoice(teste, other)->isChecked(), other == age);
    QVERIFY(running(teste));
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.sounds.isEmpty());
    // The time starts at the click: nothing is counted off yet.
    QCOMPARE(teste.sitting().countdown()->armedPeriod(), 1000);
    QCOMPARE(remaining(teste), 2700);
    QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("45:00"));
    QCOMPARE(control<TFlatEdit>(teste, "nome")->text(), name);
}

void TestFlow::startingAnswersNoQuestion()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    // The focus leaves the hidden welcome panel; it must not land on an
    // option, which would check it.
    chooseAge(teste, 12);
    control<TFlatEdit>(teste, "nome")->setFocus();
    QCOMPARE(QApplication::focusWidget(), control<TFlatEdit>(teste, "nome"));
    click(control<TLMDShapeButton>(teste, "LMDShapeButton2"));
    QVERIFY(running(teste));
    // Starting leaves the focus off every option. Tab then moves it on, and still no option gets
    // checked.
    QVERIFY(!qobject_cast<TLMDRadioButton *>(QApplication::focusWidget()));
    QTest::keyClick(&teste, Qt::Key_Tab);
    for (const TLMDRadioButton *option : AnswerOptions::all(teste.questionArea()))
        QVERIFY(!option->isChecked());
}

void TestFlow::closingOnTheWelcomePanelEndsAtOnce_data()
{
    QTest::addColumn<Exit>("how");
    QTest::newRow("Sair") << Exit::Sair;
    QTest::newRow("close button") << Exit::Fechar;
    QTest::newRow("desktop close") << Exit::Window;
}

void TestFlow::closingOnTheWelcomePanelEndsAtOnce()
{
    QFETCH(Exit, how);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    chooseAge(teste, 10);
    requestExit(teste, how);
    // On the welcome panel, leaving by any route asks nothing and plays nothing. It makes one
    // terminate request and hides the window.
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.sounds.isEmpty());
    QCOMPARE(desktop.terminateRequests, 1);
    QVERIFY(!teste.isVisible());
}

void TestFlow::finishActsOnlyOnYes_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::newRow("Sim") << Reply::Yes;
    QTest::newRow("Não") << Reply::No;
    QTest::newRow("box closed") << Reply::Closed;
    QTest::newRow("Esc on the real box") << Reply::EscOnRealBox;
}

void TestFlow::finishActsOnlyOnYes()
{
    QFETCH(Reply, reply);
    // Left empty for the Esc case so that no fake intercepts and the real confirmation box
    // appears.
    std::optional<FakeDesktop> desktop;
    if (reply != Reply::EscOnRealBox)
        desktop.emplace();
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(QStringLiteral("Rui"));
    startTest(teste, 14);
    // Five ticks take 2700 down to 2695, which the Yes branch sees as 44:55.
    tick(teste, 5);

    ResultsProbe probe;
    RealBox realBox;
    if (desktop) {
        desktop->answers << fakeAnswer(reply);
        // The probe is armed only in fake runs. In the Esc run it stays idle, and the else branch
        // expects it to have seen no window.
        probe.armFor(&teste);
    } else {
        realBox.pressEscWhenUp(&teste);
    }
    click(control<TLMDShapeButton>(teste, "finalizateste"));

    if (desktop) {
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages.first().box, Desktop::Box::Confirmation);
        QCOMPARE(desktop->messages.first().title, QStringLiteral("Confirmação"));
        QCOMPARE(desktop->messages.first().text, finishQuestionAllLeft);
        // Exactly one sound, the question sound, goes with the box.
        QCOMPARE(desktop->sounds, QList<Desktop::Sound>{Desktop::Sound::Question});
    } else {
        QVERIFY(realBox.seen);
        QCOMPARE(realBox.title, QStringLiteral("Confirmação"));
        QCOMPARE(realBox.text, finishQuestionAllLeft);
    }

    if (reply == Reply::Yes) {
        QCOMPARE(probe.windowsSeen, 1);
        QCOMPARE(probe.name, QStringLiteral("Rui"));
        QCOMPARE(probe.age, QStringLiteral("14"));
        QVERIFY(teste.concluded());
        QVERIFY(!teste.sitting().countdown()->enabled());
        // The desktop is present here because Yes is never paired with the real box.
        QCOMPARE(desktop->terminateRequests, 1);
        // The chronometer keeps the last time it showed.
        QCOMPARE(control<CountdownLabel>(teste, "tempo")->text(), QStringLiteral("44:55"));
    } else {
        QCOMPARE(probe.windowsSeen, 0);
        QVERIFY(running(teste));
        // Asked through Desktop::current() so the check holds in the run without a fake as well.
        QVERIFY(!Desktop::current().terminating());
        tick(teste);
        // 2695 minus one more tick gives 2694: after No, Closed or Esc the countdown carries on.
        QCOMPARE(remaining(teste), 2694);
    }
}

void TestFlow::exitGoesOnlyOnYes_data()
{
    QTest::addColumn<Exit>("how");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("ends");
    // Only a Yes ends the test. The rows pair exit routes and replies selectively rather than
    // covering every combination.
    QTest::newRow("Sair, Sim") << Exit::Sair << Reply::Yes << true;
    QTest::newRow("Sair, Não") << Exit::Sair << Reply::No << false;
    // Closing the box without choosing gives nothing up.
    QTest::newRow("Sair, box closed") << Exit::Sair << Reply::Closed << false;
    QTest::newRow("close button, Não") << Exit::Fechar << Reply::No << false;
    QTest::newRow("close button, box closed") << Exit::Fechar << Reply::Closed << false;
    QTest::newRow("desktop close, box closed") << Exit::Window << Reply::Closed << false;
    QTest::newRow("desktop close, Sim") << Exit::Window << Reply::Yes << true;
    QTest::newRow("desktop close, Esc on the real box")
        << Exit::Window << Reply::EscOnRealBox << false;
}

void TestFlow::exitGoesOnlyOnYes()
{
    QFETCH(Exit, how);
    QFETCH(Reply, reply);
    QFETCH(bool, ends);
    std::optional<FakeDesktop> desktop;
    if (reply != Reply::EscOnRealBox)
        desktop.emplace();
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste, 9);

    RealBox realBox;
    if (desktop)
        desktop->answers << fakeAnswer(reply);
    else
        realBox.pressEscWhenUp(&teste);
    requestExit(teste, how);

    if (desktop) {
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages.first().box, Desktop::Box::Confirmation);
        QCOMPARE(desktop->messages.first().title, QStringLiteral("Confirmação"));
        QCOMPARE(desktop->messages.first().text, exitQuestion);
        QCOMPARE(desktop->sounds, QList<Desktop::Sound>{Desktop::Sound::Question});
        // A terminate request is made only for the rows expected to end.
        QCOMPARE(desktop->terminateRequests, ends ? 1 : 0);
    } else {
        QVERIFY(realBox.seen);
        QCOMPARE(realBox.title, QStringLiteral("Confirmação"));
        // The lone carriage return shows as a line break.
        QCOMPARE(realBox.text, QString(exitQuestion).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QVERIFY(!Desktop::current().terminating());
    }
    // Nothing is scored on the way out.
    QVERIFY(!teste.concluded());
    // The window is hidden exactly when the run ends, and otherwise the test is still running.
    QCOMPARE(teste.isVisible(), !ends);
    if (!ends)
        QVERIFY(running(teste));
}

void TestFlow::afterTheResultsNothingIsAsked()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste, 15);
    ResultsProbe probe;
    probe.armFor(&teste);
    click(control<TLMDShapeButton>(teste, "finalizateste"));
    // No answer is queued for the finish box, yet the results window appears once and one
    // terminate request follows.
    QCOMPARE(probe.windowsSeen, 1);
    QCOMPARE(desktop.terminateRequests, 1);

    // The window is still there behind the ending loop; closing it asks nothing.
    for (Exit how : {Exit::Sair, Exit::Fechar, Exit::Window})
        requestExit(teste, how);
    // The counts stay at one each: the three exits after the results add no box, no sound and no
    // second terminate request.
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.sounds.size(), 1);
    QCOMPARE(desktop.terminateRequests, 1);
}

void TestFlow::timeUsedIsWhatTheCountdownCounted_data()
{
    QTest::addColumn<int>("ticks");   // before the end; -1 ends on the welcome panel
    QTest::addColumn<bool>("finish"); // "Finalizar o Teste", else the countdown's next tick
    QTest::addColumn<int>("used");
    // Three paths to the results: Return on the welcome panel, Finalizar after 75 ticks, and the
    // countdown running out after 2700.
    QTest::newRow("instant finish before the start") << -1 << false << 0;
    QTest::newRow("75 ticks, then Finalizar") << 75 << true << 75;
    QTest::newRow("the time running out") << 2700 << false << 2700;
}

// What the results are given to copy, save and print, from a real run.
void TestFlow::timeUsedIsWhatTheCountdownCounted()
{
    QFETCH(int, ticks);
    QFETCH(bool, finish);
    QFETCH(int, used);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    ResultsProbe probe;
    // Return typed into the focused name edit on the welcome panel brings the results up without
    // any start, expected with zero seconds used.
    if (ticks < 0) {
        probe.armFor(&teste);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("vitoria.final"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        // Started with the helper's default age, since the age plays no part in the time figures.
        startTest(teste);
        tick(teste, ticks);
        QVERIFY(!teste.concluded());
        probe.armFor(&teste);
        if (finish)
            click(control<TLMDShapeButton>(teste, "finalizateste"));
        else
            tick(teste);
    }
    QCOMPARE(probe.windowsSeen, 1);
    QCOMPARE(probe.result.secondsUsed, used);
    // The allowed time is the same 2700 seconds on all three paths, including the one that never
    // started.
    QCOMPARE(probe.result.secondsAllowed, 2700);
}

// Runs every private slot in order. init runs before each of them, once for each data row.
QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
