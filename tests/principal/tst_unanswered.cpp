// Where the user stands in the test: how many questions are answered, the
// way to the next one left open, and what the finish question says of them.
#include "principal/TTeste.h"

#include "UserActions.h"
#include "app/RaciomarApp.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLabel.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/SmoothScrollBar.h"
#include "questions/TLMDRadioButton.h"
#include "questions/TScrollBox.h"
#include "support/AccessibleTree.h"
#include "support/AnswerOptions.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"
#include "support/Glides.h"
#include "support/GuardClock.h"
#include "support/PlatformKeys.h"

#include <QAccessibleActionInterface>
#include <QSet>
#include <QTest>

using namespace UserActions;

namespace {

// The finish button asks this. The rows below add a line with the number of unanswered questions
// when any are left.
const QString finishQuestion = QStringLiteral(
    "Ainda há tempo para continuar, tem certeza que deseja finalizar o teste agora?");

// The keys the test holds down, as the keyboard would tell.
QSet<int> &keysDown()
{
    // One set is shared across the whole run. aHeldF3MovesOnce fills it, and isDown reads it.
    static QSet<int> down;
    return down;
}

// main hands this to RaciomarApp to ask whether a key is held. The answer comes from keysDown()
// alone, so a key counts as down only while a test has put it there.
std::optional<bool> isDown(const QKeyEvent &event)
{
    return keysDown().contains(event.key());
}

// Gives the checked state of every option, in the order AnswerOptions::all returns them, so states
// before and after a series of moves can be compared.
QList<bool> checkedStates(const TTeste &teste)
{
    QList<bool> states;
    for (const TLMDRadioButton *option : AnswerOptions::all(teste.questionArea()))
        states.append(option->isChecked());
    return states;
}

// A running test on a desktop of its own.
struct Running
{
    // Members are built in declaration order, so the desktop exists before the window and is
    // destroyed after it.
    FakeDesktop desktop;
    TTeste teste;

    // Returns false if the window could not be shown. Otherwise it starts the test through
    // UserActions::startTest.
    [[nodiscard]] bool start()
    {
        if (!showWindow(teste))
            return false;
        startTest(teste);
        return true;
    }
    QuestionPanel *question(int number) const
    {
        // Question numbers start at 1, so question 1 is panel 0.
        return teste.questionArea()->panels().at(number - 1);
    }
    // Answers question `number` without moving the keyboard.
    void answer(int number) const { question(number)->optionAt(0)->setChecked(true); }
    TLMDShapeButton *next() const { return control<TLMDShapeButton>(teste, "proximasemresposta"); }
    QString count() const { return control<TLabel>(teste, "respondidas")->text(); }
    TScrollBox *box() const { return control<TScrollBox>(teste, "ScrollBox1"); }
    // Reports through glidesEnd whether the scroll box's glide comes to its end. Tests check it
    // before an arrow key or F3 whose effect depends on what is in view.
    [[nodiscard]] bool settled() const
    {
        return glidesEnd(box()->smoothBar());
    }
    // The question whose panel or option has the keyboard, 0 for none.
    int questionWithTheKeyboard() const
    {
        // The walk goes up from the focus widget through its parents, so focus on an option counts
        // for the question panel that holds it.
        for (const QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (const auto *panel = qobject_cast<const QuestionPanel *>(w))
                return panel->number();
        return 0;
    }
};

} // namespace

class TestUnanswered : public QObject
{
    Q_OBJECT

private slots:
    void shownOnlyWhileTheTestRuns();
    void theCountFollowsEveryWayOfAnswering();
    void nextUnanswered_data();
    void nextUnanswered();
    void afterTheTopmostQuestionInView();
    void theJumpAnswersNothing();
    void noneLeftDisablesItAndSaysSo();
    void aHeldF3MovesOnce();
    void f3IsNoTypedCharacter();
    void tabComesAfterTheFinishButton();
    void readersFindBothByName();
    void theFinishQuestionSaysWhatIsLeft_data();
    void theFinishQuestionSaysWhatIsLeft();
};

void TestUnanswered::shownOnlyWhileTheTestRuns()
{
    Running run;
    QVERIFY(showWindow(run.teste));
    QVERIFY(!control<TLabel>(run.teste, "respondidas")->isVisible());
    QVERIFY(!run.next()->isVisible());
    // Covered, F3 goes nowhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("nome"));
    startTest(run.teste);
    QVERIFY(control<TLabel>(run.teste, "respondidas")->isVisible());
    QVERIFY(run.next()->isVisible());
    // Right after the start the count reads zero out of the 60 questions.
    QCOMPARE(run.count(), QStringLiteral("Respondidas: 0 de 60"));
}

// By click, by arrow key and by a screen reader's press: each new answer
// counts at once; a changed one does not count again.
void TestUnanswered::theCountFollowsEveryWayOfAnswering()
{
    Running run;
    QVERIFY(run.start());
    click(run.question(1)->options().at(1));
    QCOMPARE(run.count(), QStringLiteral("Respondidas: 1 de 60"));
    // Focus reaches question 2 by a Tab reason, and its glide has to end before Down chooses an
    // option.
    run.question(2)->setFocus(Qt::TabFocusReason);
    QVERIFY(run.settled());
    // Down on a focused question with no answer checks an option, which counts as a new answer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(run.count(), QStringLiteral("Respondidas: 2 de 60"));
    QAccessibleInterface *option =
        QAccessible::queryAccessibleInterface(run.question(3)->options().at(2));
    // A screen reader's press action. Its count is polled with QTRY, while the click and key cases
    // are checked at once.
    option->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(run.count(), QStringLiteral("Respondidas: 3 de 60"));
    // Changed, by click and by arrow: still three.
    click(run.question(1)->options().at(0));
    // Down from the option just clicked changes an answer already given, so the count stays the
    // same.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(run.count(), QStringLiteral("Respondidas: 3 de 60"));
    // The count kept by the sitting agrees with the label.
    QCOMPARE(run.teste.sitting().answeredCount(), 3);
}

void TestUnanswered::nextUnanswered_data()
{
    QTest::addColumn<QList<int>>("answered"); // question numbers
    QTest::addColumn<int>("from");            // the question with the keyboard
    QTest::addColumn<int>("expected");
    // Numbers go round, with 1 after 60, and answered questions are skipped. From 58, with 59, 60,
    // 1 and 2 answered, the next one is 3.
    QTest::newRow("the one after") << QList<int>{} << 1 << 2;
    QTest::newRow("over the answered") << QList<int>{2, 3, 4} << 1 << 5;
    QTest::newRow("from an answered one") << QList<int>{7, 8, 9} << 8 << 10;
    QTest::newRow("round past 60") << QList<int>{} << 60 << 1;
    QTest::newRow("round past 60, over the answered") << QList<int>{59, 60, 1, 2} << 58 << 3;
    QList<int> allBut37;
    for (int number = 1; number <= 60; ++number)
        if (number != 37)
            allBut37 << number;
    // When one question is left, it is found from any start, including from itself.
    QTest::newRow("the last one left, from before it") << allBut37 << 12 << 37;
    QTest::newRow("the last one left, from after it") << allBut37 << 40 << 37;
    QTest::newRow("the last one left, from itself") << allBut37 << 37 << 37;
}

void TestUnanswered::nextUnanswered()
{
    QFETCH(QList<int>, answered);
    QFETCH(int, from);
    QFETCH(int, expected);
    Running run;
    QVERIFY(run.start());
    for (const int number : answered)
        run.answer(number);
    QuestionPanel *start = run.question(from);
    // When the start question is answered, the focus goes to its first option instead of its
    // panel. This covers the case of focus held inside a question.
    if (answered.contains(from))
        start->optionAt(0)->setFocus(Qt::TabFocusReason);
    else
        start->setFocus(Qt::TabFocusReason);
    QVERIFY(run.settled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), run.question(expected));
    QVERIFY(run.settled());
    // The target is scrolled into view as well as focused.
    QVERIFY(run.box()->isInView(run.question(expected)));
    // The button does what F3 does.
    start->setFocus(Qt::TabFocusReason);
    // As before, an answered start question is entered at its first option, so the button begins
    // from the same place that F3 did.
    if (answered.contains(from))
        start->optionAt(0)->setFocus(Qt::TabFocusReason);
    click(run.next(), run.next()->faceRect().center());
    QCOMPARE(QApplication::focusWidget(), run.question(expected));
}

// With no question at the keyboard, the next one after the topmost in view.
void TestUnanswered::afterTheTopmostQuestionInView()
{
    Running run;
    QVERIFY(run.start());
    // The finish button lies outside every question, so F3 goes by the topmost question in view.
    // At the top that question is 1, so F3 lands on 2.
    control<TLMDShapeButton>(run.teste, "finalizateste")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), run.question(2));
    QVERIFY(run.settled());

    control<TLMDShapeButton>(run.teste, "finalizateste")->setFocus(Qt::TabFocusReason);
    // Scrolling puts question 20 at the top. With 21 answered, F3 skips it and lands on 22.
    run.box()->smoothBar()->setValue(run.question(20)->y());
    run.answer(21);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), run.question(22));
}

void TestUnanswered::theJumpAnswersNothing()
{
    Running run;
    QVERIFY(run.start());
    run.answer(5);
    const QList<bool> before = checkedStates(run.teste);
    // Once round all 60 and on.
    for (int i = 0; i < 61; ++i) {
        // Sixty-one presses go round every question once and one more, and the keyboard stays
        // inside some question throughout.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QVERIFY(run.questionWithTheKeyboard() > 0);
    }
    // No press checked or unchecked any option.
    QCOMPARE(checkedStates(run.teste), before);
    QCOMPARE(run.teste.sitting().answeredCount(), 1);
    QCOMPARE(run.count(), QStringLiteral("Respondidas: 1 de 60"));
    // The arrow keys then answer as usual, once the question stands in view.
    QVERIFY(run.settled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down then answers the question where F3 left the keyboard, which raises the count to two.
    QCOMPARE(run.teste.sitting().answeredCount(), 2);
}

void TestUnanswered::noneLeftDisablesItAndSaysSo()
{
    Running run;
    QVERIFY(run.start());
    for (int number = 1; number < 60; ++number)
        run.answer(number);
    QVERIFY(run.next()->isEnabled());
    run.answer(60);
    QCOMPARE(run.count(), QStringLiteral("Respondidas: 60 de 60"));
    // The 60th answer disables the button and replaces both its two-line face text and its
    // accessible name.
    QVERIFY(!run.next()->isEnabled());
    QCOMPARE(run.next()->text(), QStringLiteral("Todas\nrespondidas"));
    QCOMPARE(run.next()->accessibleName(), QStringLiteral("Todas respondidas"));
    // Nothing left offers to lead on, to the eye or the ear.
    QCOMPARE(run.next()->toolTip(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(run.next())->text(QAccessible::Description),
             QString());
    // F3 then leaves the focus where it was, on the first option of question 9.
    run.question(9)->optionAt(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), run.question(9)->optionAt(0));
}

// F3 held on a question, repeated as X11 repeats it with or without the flag:
// one move.
void TestUnanswered::aHeldF3MovesOnce()
{
    // Each pass builds a fresh Running, so both passes start again from question 1. Only the flag
    // on the repeated events differs.
    for (const bool flagged : {false, true}) {
        Running run;
        QVERIFY(run.start());
        run.question(1)->setFocus(Qt::TabFocusReason);
        // F3 is marked as held before the first press, so isDown reports it down through every
        // repeat. It is unmarked before the final release.
        keysDown().insert(Qt::Key_F3);
        PlatformKeys::deliver(Qt::Key_F3, true);
        // Eight release and press pairs after the first press imitate the key repeating. The test
        // expects only the first press to move the focus.
        for (int i = 0; i < 8; ++i) {
            PlatformKeys::deliver(Qt::Key_F3, false, flagged);
            PlatformKeys::deliver(Qt::Key_F3, true, flagged);
        }
        keysDown().remove(Qt::Key_F3);
        PlatformKeys::deliver(Qt::Key_F3, false);
        // There is one move, from question 1 to question 2, and no answer is given.
        QCOMPARE(run.questionWithTheKeyboard(), 2);
        QCOMPARE(run.teste.sitting().answeredCount(), 0);
    }
}

void TestUnanswered::f3IsNoTypedCharacter()
{
    Running run;
    QVERIFY(run.start());
    // A partial code sits in the buffer. F3 moves to question 2 without adding to the buffer or
    // clearing it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("vitoria.fin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(run.questionWithTheKeyboard(), 2);
    QCOMPARE(run.teste.digitado(), QStringLiteral("vitoria.fin"));
}

void TestUnanswered::tabComesAfterTheFinishButton()
{
    Running run;
    QVERIFY(run.start());
    auto *finish = control<TLMDShapeButton>(run.teste, "finalizateste");
    finish->setFocus(Qt::TabFocusReason);
    // The Tab order runs from finalizateste to proximasemresposta and then to LMDShapeButton1.
    QTest::keyClick(finish, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), run.next());
    QTest::keyClick(run.next(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<TLMDShapeButton>(run.teste, "LMDShapeButton1"));
    // The count is no stop.
    QCOMPARE(control<TLabel>(run.teste, "respondidas")->focusPolicy(), Qt::NoFocus);
}

void TestUnanswered::readersFindBothByName()
{
    Running run;
    QVERIFY(run.start());
    run.answer(1);
    // The count label is found as static text by its current wording.
    QVERIFY(AccessibleTree::find(&run.teste, QAccessible::StaticText,
                                 QStringLiteral("Respondidas: 1 de 60")));
    QAccessibleInterface *next = AccessibleTree::find(&run.teste, QAccessible::PushButton,
                                                      QStringLiteral("Próxima sem resposta"));
    QVERIFY(next);
    // The button must be focusable and must offer a press action.
    QVERIFY(next->state().focusable);
    QVERIFY(next->actionInterface());
    QVERIFY(
        next->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the accessibility interface moves the focus to question 2 and answers
    // nothing.
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(QApplication::focusWidget(), run.question(2));
    QCOMPARE(run.teste.sitting().answeredCount(), 1);
    // What a reader then meets is the question, as Tab brings it: its number and prompt.
    QAccessibleInterface *question =
        AccessibleTree::find(&run.teste, QAccessible::Grouping, QStringLiteral("Questão 2"));
    // The focused question shows to readers as a grouping named after its number, and it carries
    // the panel's description.
    QVERIFY(question);
    QVERIFY(question->state().focused);
    QCOMPARE(question->text(QAccessible::Description), run.question(2)->description());
    QVERIFY(!question->text(QAccessible::Description).isEmpty());
}

void TestUnanswered::theFinishQuestionSaysWhatIsLeft_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << finishQuestion;
    // One left uses the singular and any other count the plural. With none left, the question
    // stands alone.
    QTest::newRow("one") << 1 << finishQuestion + QStringLiteral("\nHá 1 questão sem resposta.");
    QTest::newRow("several") << 58
                             << finishQuestion + QStringLiteral("\nHá 58 questões sem resposta.");
    QTest::newRow("all") << 60 << finishQuestion + QStringLiteral("\nHá 60 questões sem resposta.");
}

void TestUnanswered::theFinishQuestionSaysWhatIsLeft()
{
    QFETCH(int, left);
    QFETCH(QString, text);
    Running run;
    QVERIFY(run.start());
    // Questions 1 up to 60 minus left are answered, and the rest stay open.
    for (int number = 1; number <= 60 - left; ++number)
        run.answer(number);
    // The No queued on the fake desktop declines the confirmation, so the test keeps running.
    run.desktop.answers << Desktop::Answer::No;
    click(control<TLMDShapeButton>(run.teste, "finalizateste"));
    // Exactly one confirmation box is shown.
    QCOMPARE(run.desktop.messages.size(), 1);
    QCOMPARE(run.desktop.messages.first().box, Desktop::Box::Confirmation);
    QCOMPARE(run.desktop.messages.first().title, QStringLiteral("Confirmação"));
    QCOMPARE(run.desktop.messages.first().text, text);
    QVERIFY(!run.teste.concluded());
}

// Keys from the keyboard go the program's way: the application judges them first.
int main(int argc, char *argv[])
{
    // GuardClock is installed before the application is built.
    GuardClock::install();
    // isDown is how the application learns which keys are held. Here it reads keysDown() instead
    // of the keyboard.
    RaciomarApp app(argc, argv, isDown);
    TestUnanswered test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_unanswered.moc"
