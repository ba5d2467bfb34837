#include "controls/PanelButton.h"
#include "principal/TTeste.h"

#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "controls/LabelButton.h"
#include "controls/TFlatEdit.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/TPanel.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QTest>

using UserActions::showWindow;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(focused(), key, modifiers);
}

QString focusName()
{
    return focused() ? focused()->objectName() : QStringLiteral("(none)");
}

// The question panels in the order Tab visits them.
QStringList panelsByTab(const TTeste &teste)
{
    QList<QuestionPanel *> panels = teste.questionArea()->panels();
    std::stable_sort(panels.begin(), panels.end(),
                     [](auto *a, auto *b) { return a->tabPosition() < b->tabPosition(); });
    QStringList names;
    for (const QuestionPanel *panel : panels)
        names.append(panel->objectName());
    return names;
}

// Walks Tab (or Shift+Tab) and records where the focus lands.
QStringList walk(int steps, bool back = false)
{
    QStringList seen;
    for (int i = 0; i < steps; ++i) {
        press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        seen.append(focusName());
    }
    return seen;
}

// The window on a desktop of the test's own, shown or already started.
struct Session
{
    FakeDesktop desktop;
    TTeste teste;

    [[nodiscard]] bool show() { return showWindow(teste); }
    [[nodiscard]] bool start()
    {
        if (!show())
            return false;
        UserActions::startTest(teste);
        return true;
    }
};

// Puts the keyboard on "Finalizar o Teste".
TLMDShapeButton *focusFinish(TTeste &teste)
{
    auto *finish = control<TLMDShapeButton>(teste, "finalizateste");
    finish->setFocus(Qt::TabFocusReason);
    return finish;
}

} // namespace

// Both windows with the keyboard alone: where Tab goes, what Space does, and
// that Enter stays with the typed codes.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void welcomeTabCycle();
    void startingNeedsAnAgeAlsoByKeyboard();
    void runningTabVisitsEveryQuestionThenTheButtons();
    void arrowsAnswerAndTheAnswerBecomesTheStop();
    void enterPressesNoButtonAndCodesStillWork();
    void finishingAndTheResultsByKeyboard();
    void chronometerHiddenAndShownByKeyboard();
    void arrowsMoveTheAgeChoice();
    void aClickGivesTheKeyboardBackAndAnswersNothing();
};

void TestKeyboard::initTestCase()
{
    Fonts::install();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestKeyboard::welcomeTabCycle()
{
    Session session;
    QVERIFY(session.show());
    auto &[desktop, teste] = session;
    QCOMPARE(focusName(), QStringLiteral("nome"));
    const QStringList forward = {"id9",
                                 "id10",
                                 "id11",
                                 "id12",
                                 "id13",
                                 "id14",
                                 "id15",
                                 "id16",
                                 "LMDShapeButton2",
                                 "LMDShapeButton1",
                                 "Sairbt",
                                 "nome"};
    // The covered questions and the hidden "Finalizar o Teste" are no stops.
    QCOMPARE(walk(int(forward.size())), forward);
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    backward.removeFirst();
    backward.append(QStringLiteral("nome"));
    QCOMPARE(walk(int(backward.size()), true), backward);
    QCOMPARE(teste.sitting().ageGroup(), 0);
    QVERIFY(desktop.messages.isEmpty());
}

void TestKeyboard::startingNeedsAnAgeAlsoByKeyboard()
{
    Session session;
    QVERIFY(session.show());
    auto &[desktop, teste] = session;
    walk(9); // to "Iniciar Teste"
    QCOMPARE(focusName(), QStringLiteral("LMDShapeButton2"));
    press(Qt::Key_Space);
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().title, QStringLiteral("Erro"));
    QVERIFY(control<TPanel>(teste, "PainelOculto")->isVisible());

    walk(4, true); // back to "13"
    QCOMPARE(focusName(), QStringLiteral("id13"));
    press(Qt::Key_Space);
    QCOMPARE(teste.sitting().ageGroup(), 13);
    walk(4);
    // A screen reader announces every control the keyboard lands on, even on the way.
    QStringList landedOn;
    const auto watching =
        connect(qApp, &QApplication::focusChanged, this, [&landedOn](QWidget *, QWidget *now) {
            landedOn.append(now ? now->objectName() : QString());
        });
    press(Qt::Key_Space);
    disconnect(watching);
    QVERIFY(!control<TPanel>(teste, "PainelOculto")->isVisible());
    QVERIFY(teste.sitting().countdown()->isArmed());
    // The keyboard goes straight on to the first question, unanswered.
    QCOMPARE(landedOn, QStringList{QStringLiteral("Questao1")});
    QCOMPARE(focusName(), QStringLiteral("Questao1"));
    for (const TLMDRadioButton *option : teste.questionArea()->panels().first()->options())
        QVERIFY(!option->isChecked());
}

void TestKeyboard::runningTabVisitsEveryQuestionThenTheButtons()
{
    Session session;
    QVERIFY(session.start());
    auto &[desktop, teste] = session;
    teste.questionArea()->focusFirstQuestion();
    QCOMPARE(focusName(), QStringLiteral("Questao1"));
    QStringList expected = panelsByTab(teste).mid(1);
    expected << "crono"
             << "finalizateste"
             << "proximasemresposta"
             << "LMDShapeButton1"
             << "Sairbt"
             << "Questao1";
    QCOMPARE(walk(int(expected.size())), expected);
    // Tabbing over the questions answers none of them.
    for (const QuestionPanel *panel : teste.questionArea()->panels())
        for (const TLMDRadioButton *option : panel->options())
            QVERIFY(!option->isChecked());
    // The order the tab positions give: 1, 2, 5, 4, 3, 6, ...
    QCOMPARE(expected.mid(0, 5),
             QStringList({"Questao2", "Questao5", "Questao4", "Questao3", "Questao6"}));
}

void TestKeyboard::arrowsAnswerAndTheAnswerBecomesTheStop()
{
    Session session;
    QVERIFY(session.start());
    auto &[desktop, teste] = session;
    teste.questionArea()->focusFirstQuestion();
    QuestionPanel *first = teste.questionArea()->panels().first();

    // Right goes into the question at its first option in tab order and answers.
    press(Qt::Key_Right);
    QCOMPARE(focused(), first->options().first());
    QVERIFY(first->options().first()->isChecked());
    press(Qt::Key_Right);
    QCOMPARE(focused(), first->options().at(1));
    QVERIFY(first->options().at(1)->isChecked());
    QVERIFY(!first->options().first()->isChecked());

    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Questao2"));
    // Left from a panel goes to its last option in tab order.
    press(Qt::Key_Left);
    QCOMPARE(focused(), teste.questionArea()->panels().at(1)->options().last());
    // Back: the answered question is reached at its answer, not at its panel.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), first->options().at(1));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("Sairbt"));
}

void TestKeyboard::enterPressesNoButtonAndCodesStillWork()
{
    Session session;
    QVERIFY(session.start());
    auto &[desktop, teste] = session;
    TLMDShapeButton *finish = focusFinish(teste);
    press(Qt::Key_Return);
    press(Qt::Key_Enter);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(!teste.concluded());
    // The show-answers code typed with a button focused: Space and all go
    // to the buffer, which Enter checks and empties.
    QTest::keyClicks(finish, QStringLiteral("vejagabarito.ligue"));
    press(Qt::Key_Return);
    QVERIFY(teste.digitado().isEmpty());
    QVERIFY(desktop.messages.isEmpty());
    int coloured = 0;
    for (const QuestionPanel *panel : teste.questionArea()->panels())
        for (const TLMDRadioButton *option : panel->options())
            coloured += option->color() != QColor(Qt::white);
    QCOMPARE(coloured, 60);
    QCOMPARE(focused(), finish);
}

void TestKeyboard::finishingAndTheResultsByKeyboard()
{
    Session session;
    QVERIFY(session.start());
    auto &[desktop, teste] = session;
    TLMDShapeButton *finish = focusFinish(teste);

    desktop.answers = {Desktop::Answer::No};
    press(Qt::Key_Space);
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().title, QStringLiteral("Confirmação"));
    QVERIFY(!teste.concluded());
    // Declined, the keyboard stays on the button, for the Space below.
    QCOMPARE(focused(), finish);

    QStringList resultsTabs;
    QString iqAfterCode;
    bool closedBySpace = false;
    ResultsProbe probe;
    probe.whileShown = [&](TResultados *results) {
        // The window itself has the keys when it opens.
        QTRY_VERIFY(results->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), results);
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            resultsTabs.append(focusName());
        }
        // Space on a link opens it; Enter on a link does not.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("RUrllabel4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(desktop.addresses.size(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(desktop.addresses.size(), 1);
        // The plus-ten code still works with a link focused; the Space that
        // opened the link was typed too, so an Enter clears it first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("maisdezpontos"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        iqAfterCode = results->iqText();
        // Back to "Sair", and Space closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("LMDShapeButton1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        closedBySpace = !results->isVisible();
    };
    probe.armFor(&teste);
    press(Qt::Key_Space);
    QVERIFY(teste.concluded());
    QCOMPARE(probe.windowsSeen, 1);
    QCOMPARE(resultsTabs,
             QStringList({"LMDShapeButton1", "RUrllabel4", "RUrllabel3", "RUrllabel1", "RUrllabel2",
                          "copiar", "salvarpdf", "imprimir", "Sairbt", "LMDShapeButton1"}));
    QCOMPARE(iqAfterCode, QString::number(probe.iq.toInt() + 10));
    QVERIFY(closedBySpace);
}

// The chronometer sits in the side column's Tab order before "Finalizar o
// Teste"; Space hides it and shows it again, and the keyboard follows.
void TestKeyboard::chronometerHiddenAndShownByKeyboard()
{
    Session session;
    QVERIFY(session.start());
    auto &[desktop, teste] = session;
    focusFinish(teste);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("crono"));
    auto *crono = control<PanelButton>(teste, "crono");
    auto *showAgain = control<LabelButton>(teste, "ocultacrono");

    press(Qt::Key_Space);
    QVERIFY(crono->isHidden());
    QVERIFY(showAgain->isVisible());
    QCOMPARE(focusName(), QStringLiteral("ocultacrono"));
    // The time goes on meanwhile.
    UserActions::tick(teste);
    QCOMPARE(UserActions::remaining(teste), 2699);

    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("finalizateste"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("ocultacrono"));
    press(Qt::Key_Space);
    QVERIFY(crono->isVisible());
    QVERIFY(showAgain->isHidden());
    QCOMPARE(focusName(), QStringLiteral("crono"));
    // Enter presses nothing here either.
    press(Qt::Key_Return);
    QVERIFY(crono->isVisible());
    QVERIFY(desktop.messages.isEmpty());
}

// Among the ages the arrows move the choice, focus and check together, and
// wrap at both ends; Tab still stops at every age.
void TestKeyboard::arrowsMoveTheAgeChoice()
{
    Session session;
    QVERIFY(session.show());
    auto &[desktop, teste] = session;
    walk(1);
    press(Qt::Key_Space);
    QCOMPARE(teste.sitting().ageGroup(), 9);

    const QList<std::pair<Qt::Key, int>> moves = {
        {Qt::Key_Right, 10}, {Qt::Key_Right, 11}, {Qt::Key_Down, 12},  {Qt::Key_Right, 13},
        {Qt::Key_Up, 12},    {Qt::Key_Left, 11},  {Qt::Key_Left, 10},  {Qt::Key_Left, 9},
        {Qt::Key_Left, 16},  {Qt::Key_Down, 9},   {Qt::Key_Right, 10},
    };
    for (const auto &[key, age] : moves) {
        press(key);
        QCOMPARE(focusName(), QStringLiteral("id%1").arg(age));
        QCOMPARE(teste.sitting().ageGroup(), age);
    }
    QCOMPARE(walk(2), QStringList({"id11", "id12"}));
    QCOMPARE(walk(2, true), QStringList({"id11", "id10"}));
    QCOMPARE(teste.sitting().ageGroup(), 10);
    QVERIFY(desktop.messages.isEmpty());
}

// The window lost the keyboard to another program while the focus moved on
// to an unanswered option; a click on its title gives it the keyboard back,
// which shows the focus where it was and answers nothing.
void TestKeyboard::aClickGivesTheKeyboardBackAndAnswersNothing()
{
    Session session;
    QVERIFY(session.start());
    auto &[desktop, teste] = session;
    teste.questionArea()->focusFirstQuestion();
    QuestionPanel *first = teste.questionArea()->panels().first();

    QWidget elsewhere;
    elsewhere.show();
    QTRY_VERIFY(elsewhere.isActiveWindow());
    QVERIFY(!teste.isActiveWindow());
    QTest::keyClick(teste.focusWidget(), Qt::Key_Right);
    TLMDRadioButton *option = first->options().first();
    QCOMPARE(teste.focusWidget(), option);
    QVERIFY(!option->isChecked());

    UserActions::click(control<QWidget>(teste, "titulo"), QPoint(200, 5));
    QTRY_VERIFY(teste.isActiveWindow());
    QVERIFY(option->hasFocus());
    QVERIFY(!option->isChecked());
    // And once more through the window system alone.
    elsewhere.activateWindow();
    QTRY_VERIFY(!teste.isActiveWindow());
    teste.activateWindow();
    QTRY_VERIFY(option->hasFocus());
    QVERIFY(!option->isChecked());

    // The user's own move still answers.
    press(Qt::Key_Right);
    QCOMPARE(focused(), first->options().at(1));
    QVERIFY(first->options().at(1)->isChecked());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
