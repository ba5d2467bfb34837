#include "principal/TTeste.h"

#include "UserActions.h"
#include "app/RaciomarApp.h"
#include "controls/TFlatEdit.h"
#include "controls/TLMDShapeButton.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/SmoothScrollBar.h"
#include "questions/TLMDRadioButton.h"
#include "questions/TScrollBox.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"
#include "support/GuardClock.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

// The mouse in the test window, as the platform delivers it to the window:
// what the pointer lands on is what is answered, only the primary button
// answers, and an answer the wheel scrolled away is not changed by the
// arrow keys.

namespace {

struct Session
{
    FakeDesktop desktop;
    TTeste teste;

    // Shown, and looked at before the first click.
    [[nodiscard]] bool show() { return UserActions::showWindow(teste) && GuardClock::pass(); }
    [[nodiscard]] bool start()
    {
        if (!show())
            return false;
        UserActions::startTest(teste);
        return true;
    }

    TScrollBox *box() const { return control<TScrollBox>(teste, "ScrollBox1"); }
    SmoothScrollBar *bar() const { return box()->smoothBar(); }
    [[nodiscard]] bool settled() const
    {
        return QTest::qWaitFor([this] { return !bar()->gliding(); }, 3000);
    }
    QuestionPanel *question(int number) const
    {
        return teste.questionArea()->panels().at(number - 1);
    }
    TLMDRadioButton *option(int number, const QString &caption) const
    {
        TLMDRadioButton *found = nullptr;
        for (TLMDRadioButton *option : question(number)->options())
            if (option->text() == caption)
                found = option;
        if (!found)
            qFatal("question %d has no option \"%s\"", number, qPrintable(caption));
        return found;
    }
    // Where `control` lies in the window, `at` inside it.
    QPoint inWindow(const QWidget *control, QPoint at) const { return control->mapTo(&teste, at); }
    QList<int> answers() const { return teste.sitting().answers(); }
};

enum class Target { Option, Age, Button, Countdown, CountdownCaption, ShowAgain };

// Where a press goes down and where it comes up, for the options of question 2.
enum class Spot { Option, Neighbour, Prompt };
struct Press
{
    Spot down;
    QList<Spot> path; // the pointer moves there, in order, before coming up
    bool answers;
};

} // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::Key)

class TestPointer : public QObject
{
    Q_OBJECT

private slots:
    void aDoubleClickAnswersWhatItLandsOn_data();
    void aDoubleClickAnswersWhatItLandsOn();
    void otherButtonsDoNothing_data();
    void otherButtonsDoNothing();
    void anOptionIsAnsweredByAReleaseOverIt_data();
    void anOptionIsAnsweredByAReleaseOverIt();
    void theNameFieldKeepsItsMenu();
    void anArrowFirstBringsAScrolledAnswerBack_data();
    void anArrowFirstBringsAScrolledAnswerBack();
};

void TestPointer::aDoubleClickAnswersWhatItLandsOn_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("rowsShowing"); // of the option, at the bottom edge
    QTest::addColumn<int>("pauseMs");     // between the clicks; -1: one double click
    // Were the area to glide its question into view, the second click would
    // land on "Dani foi a primeira a chegar.", on "Ana foi a última a
    // chegar." and on that one again.
    QTest::newRow("double click") << "Bia chegou antes de Caio." << 17 << -1;
    QTest::newRow("double click, cut option") << "Caio foi o segundo a chegar." << 16 << -1;
    QTest::newRow("two clicks 40 ms apart") << "Bia chegou antes de Caio." << 16 << 40;
}

// Question 18 at the bottom of the area, the rest of it below the edge: a
// double click on one of its options answers that option and leaves the view
// where it is.
void TestPointer::aDoubleClickAnswersWhatItLandsOn()
{
    QFETCH(QString, caption);
    QFETCH(int, rowsShowing);
    QFETCH(int, pauseMs);
    Session session;
    QVERIFY(session.start());
    TLMDRadioButton *target = session.option(18, caption);
    const int top = target->mapTo(session.teste.questionArea(), QPoint(0, 0)).y();
    session.bar()->setValue(top + rowsShowing - session.box()->viewport()->height());
    QVERIFY(session.settled());
    const int scrolled = session.bar()->value();
    const QPoint at = session.inWindow(target, QPoint(8, 3));
    QWindow *window = session.teste.windowHandle();

    if (pauseMs < 0) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QTest::qWait(pauseMs);
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    }
    QVERIFY(session.settled());

    for (const TLMDRadioButton *option : session.question(18)->options())
        QVERIFY2(option->isChecked() == (option == target), qPrintable(option->text()));
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(session.bar()->value(), scrolled);
    int answered = 0;
    for (const int answer : session.answers())
        answered += answer >= 0;
    QCOMPARE(answered, 1);
    QCOMPARE(session.teste.sitting().answeredCount(), 1);
}

void TestPointer::otherButtonsDoNothing_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    const QList<std::pair<const char *, Target>> targets = {
        {"option", Target::Option},
        {"age", Target::Age},
        {"button", Target::Button},
        {"countdown", Target::Countdown},
        {"countdown's caption", Target::CountdownCaption},
        {"caption showing the chronometer again", Target::ShowAgain}};
    const QList<std::pair<const char *, Qt::MouseButton>> buttons = {
        {"right", Qt::RightButton},
        {"middle", Qt::MiddleButton},
        {"back", Qt::BackButton},
        {"forward", Qt::ForwardButton}};
    for (const auto &[targetName, target] : targets)
        for (const auto &[buttonName, button] : buttons)
            QTest::addRow("%s, %s button", targetName, buttonName) << target << button;
}

// Double-clicked with another button, an option of a running test, an age,
// "Iniciar Teste" with an age chosen, the chronometer or the caption that
// shows it again: nothing is answered, chosen, pressed, hidden or shown, and
// the focus stays where the primary button left it.
void TestPointer::otherButtonsDoNothing()
{
    QFETCH(Target, target);
    QFETCH(Qt::MouseButton, button);
    Session session;
    QVERIFY(session.show());
    TTeste &teste = session.teste;
    QWidget *clicked = nullptr;
    QPoint at;
    switch (target) {
    case Target::Option:
        UserActions::startTest(teste);
        UserActions::click(session.question(1)->options().first(), QPoint(8, 8));
        clicked = session.question(2)->options().at(1);
        at = QPoint(8, 8);
        break;
    case Target::Age:
        clicked = UserActions::ageChoice(teste, 12);
        at = QPoint(TFlatRadioButton::BoxLeft + 4, TFlatRadioButton::BoxTop + 4);
        break;
    case Target::Button: {
        UserActions::chooseAge(teste, 10);
        auto *start = control<TLMDShapeButton>(teste, "LMDShapeButton2");
        clicked = start;
        at = start->faceRect().center();
        break;
    }
    case Target::Countdown:
    case Target::CountdownCaption:
        UserActions::startTest(teste);
        clicked = control<QWidget>(teste, target == Target::Countdown ? "tempo" : "Label52");
        at = clicked->rect().center();
        break;
    case Target::ShowAgain:
        UserActions::startTest(teste);
        UserActions::click(control<QWidget>(teste, "crono"));
        clicked = control<QWidget>(teste, "ocultacrono");
        at = clicked->rect().center();
        break;
    }
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus != clicked);
    const QList<int> answers = session.answers();
    const int age = teste.sitting().ageGroup();
    const bool welcome = control<QWidget>(teste, "PainelOculto")->isVisible();
    const bool chronometer = control<QWidget>(teste, "crono")->isVisible();

    QTest::mouseDClick(teste.windowHandle(), button, {}, session.inWindow(clicked, at));
    QTest::qWait(0);

    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(session.answers(), answers);
    QCOMPARE(teste.sitting().ageGroup(), age);
    QCOMPARE(control<QWidget>(teste, "PainelOculto")->isVisible(), welcome);
    QCOMPARE(control<QWidget>(teste, "crono")->isVisible(), chronometer);
    QVERIFY(session.desktop.messages.isEmpty());
    // The primary button still does what the others did not.
    QTest::mouseClick(teste.windowHandle(), Qt::LeftButton, {}, session.inWindow(clicked, at));
    const bool choice = target == Target::Option || target == Target::Age;
    QCOMPARE(QApplication::focusWidget() == clicked, choice);
    if (target == Target::Button)
        QVERIFY(!control<QWidget>(teste, "PainelOculto")->isVisible());
    if (target == Target::Countdown || target == Target::CountdownCaption)
        QVERIFY(!control<QWidget>(teste, "crono")->isVisible());
    if (target == Target::ShowAgain)
        QVERIFY(control<QWidget>(teste, "crono")->isVisible());
}

void TestPointer::anOptionIsAnsweredByAReleaseOverIt_data()
{
    QTest::addColumn<Press>("press");
    const auto O = Spot::Option;
    const auto N = Spot::Neighbour;
    const auto P = Spot::Prompt;
    QTest::newRow("pressed and let go on it") << Press{O, {}, true};
    QTest::newRow("dragged off to the prompt") << Press{O, {P}, false};
    QTest::newRow("dragged off to the next option") << Press{O, {N}, false};
    QTest::newRow("dragged off and back") << Press{O, {P, O}, true};
    QTest::newRow("pressed on the prompt, let go on it") << Press{P, {O}, false};
    QTest::newRow("pressed on the next option, let go on it") << Press{N, {O}, false};
}

// Question 2 answered with its first option, then a press on its third: the
// answer moves only when the press comes up over the option it went down on,
// as a button is clicked. A press taken elsewhere keeps the earlier answer.
void TestPointer::anOptionIsAnsweredByAReleaseOverIt()
{
    QFETCH(Press, press);
    Session session;
    QVERIFY(session.start());
    const QList<TLMDRadioButton *> options = session.question(2)->options();
    UserActions::click(options.first(), QPoint(8, 8));
    QVERIFY(options.first()->isChecked());
    const QList<int> before = session.answers();
    const auto spot = [&](Spot where) {
        switch (where) {
        case Spot::Option:
            return session.inWindow(options.at(2), QPoint(8, 8));
        case Spot::Neighbour:
            return session.inWindow(options.at(3), QPoint(8, 8));
        case Spot::Prompt:
            break;
        }
        return session.inWindow(session.question(2), QPoint(4, 4));
    };
    QWindow *window = session.teste.windowHandle();

    QTest::mousePress(window, Qt::LeftButton, {}, spot(press.down));
    QPoint at = spot(press.down);
    for (const Spot step : press.path) {
        at = spot(step);
        QTest::mouseMove(window, at);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);

    QCOMPARE(options.at(2)->isChecked(), press.answers);
    QCOMPARE(options.first()->isChecked(), !press.answers);
    QVERIFY(!options.at(3)->isChecked());
    QCOMPARE(session.answers() != before, press.answers);
    QCOMPARE(session.teste.sitting().answeredCount(), 1);
}

void TestPointer::theNameFieldKeepsItsMenu()
{
    Session session;
    QVERIFY(session.show());
    auto *nome = control<TFlatEdit>(session.teste, "nome");
    UserActions::chooseAge(session.teste, 11);
    QTest::mouseClick(session.teste.windowHandle(), Qt::RightButton, {},
                      session.inWindow(nome, QPoint(20, 9)));
    QMenu *menu = nullptr;
    QVERIFY(QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    menu->close();
    QVERIFY2(texts.contains(QStringLiteral("C&olar")), qPrintable(texts.join(", ")));
}

void TestPointer::anArrowFirstBringsAScrolledAnswerBack_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("then"); // the option it moves the answer to next
    QTest::newRow("Down") << Qt::Key_Down << 1;
    QTest::newRow("Right") << Qt::Key_Right << 1;
    QTest::newRow("Up") << Qt::Key_Up << -1;
    QTest::newRow("Left") << Qt::Key_Left << -1;
}

// Question 1 answered by a click, the wheel turned ten notches to read on,
// then an arrow key: the first only glides question 1 back into view and
// changes nothing; the next one, with the question in view, moves the answer.
void TestPointer::anArrowFirstBringsAScrolledAnswerBack()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, then);
    Session session;
    QVERIFY(session.start());
    const QList<TLMDRadioButton *> options = session.question(1)->options();
    UserActions::click(options.first(), QPoint(8, 8));
    QVERIFY(options.first()->isChecked());
    QVERIFY(session.settled());

    QWidget *viewport = session.box()->viewport();
    const QPointF middle = viewport->rect().center();
    for (int notch = 0; notch < 10; ++notch) {
        QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
    }
    QVERIFY(session.bar()->value() > session.question(1)->height());

    QSignalSpy moved(session.bar(), &QAbstractSlider::valueChanged);
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget(), options.first());
    QVERIFY(options.first()->isChecked());
    QVERIFY(session.settled());
    QCOMPARE(session.bar()->value(), 0);
    QVERIFY2(moved.size() > 2, qPrintable(QString::number(moved.size())));

    QTest::keyClick(QApplication::focusWidget(), key);
    TLMDRadioButton *next = options.at((then + options.size()) % options.size());
    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY(next->isChecked());
    QVERIFY(!options.first()->isChecked());
}

// The mouse goes the program's way: the application judges it first.
int main(int argc, char *argv[])
{
    GuardClock::install();
    RaciomarApp app(argc, argv);
    TestPointer test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pointer.moc"
