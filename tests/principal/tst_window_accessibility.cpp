/*
 * Checks how the main test window appears to a screen reader, from the welcome panel to the
 * running test, using only accessible interfaces and their press actions. Each test slot builds
 * its own FakeDesktop and TTeste on the stack, so nothing carries from one slot to the next.
 * Helpers collect the question items straight from the widgets and scan the accessible tree for
 * noise, returning readable descriptions for failure messages. Fonts and accessibility are
 * installed once in initTestCase, before any slot builds a window. The checks cover the welcome
 * panel's controls, questions hidden until the start, noise before and after the start, answering
 * by press actions alone, and the chronometer's hide and show.
 */
#include "controls/PanelButton.h"
#include "principal/TTeste.h"

#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "controls/Accessibility.h"
#include "controls/LabelButton.h"
#include "controls/TPanel.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/AccessibleTree.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QTest>

namespace {

// The questions and their options, each as its own item, whether or not a
// reader reaches it through the tree.
QList<QAccessibleInterface *> questionItems(const TTeste &teste)
{
    // Each panel's interface is appended before those of its options, so the list holds the 60
    // panels plus every option, in panel order.
    QList<QAccessibleInterface *> items;
    for (QuestionPanel *panel : teste.questionArea()->panels()) {
        items.append(QAccessible::queryAccessibleInterface(panel));
        for (TLMDRadioButton *option : panel->options())
            items.append(QAccessible::queryAccessibleInterface(option));
    }
    return items;
}

// Used only in failure messages, so a failing check names both the widget class and what the
// reader hears: the class name, a space, then the accessible name in double quotes.
QString describe(QAccessibleInterface *item)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(item->object()->metaObject()->className()),
             item->text(QAccessible::Name));
}

// What a tree dump shows a reader should not meet: decoration, a caption
// said twice in one container, anything hidden yet focusable.
QStringList noise(QObject *root)
{
    // One entry per offence, and one item can add several: an unnamed graphic of zero size, for
    // example, is listed both as unnamed and as having no size.
    QStringList found;
    for (QAccessibleInterface *item : AccessibleTree::below(root)) {
        const QAccessible::State state = item->state();
        const QAccessible::Role role = item->role();
        // Trimmed, so a name made only of spaces counts as no name.
        const QString name = item->text(QAccessible::Name).trimmed();
        if ((role == QAccessible::Graphic || role == QAccessible::StaticText) && name.isEmpty())
            found << QStringLiteral("unnamed ") + describe(item);
        auto *widget = qobject_cast<QWidget *>(item->object());
        // QSize::isEmpty is true when either side is zero or less, so a graphic with zero width
        // and some height is still reported.
        if (role == QAccessible::Graphic && widget && widget->size().isEmpty())
            found << QStringLiteral("no size ") + describe(item);
        if (state.invisible && state.focusable)
            found << QStringLiteral("hidden, focusable ") + describe(item);
        // Letters that name the corners of different figures may repeat.
        if (qobject_cast<QuestionPanel *>(item->object()))
            continue;
        // Captions are compared only among the direct children of one container; invisible static
        // text is skipped, because a reader does not meet it.
        QStringList captions;
        for (int i = 0; i < item->childCount(); ++i) {
            QAccessibleInterface *child = item->child(i);
            if (child->role() != QAccessible::StaticText || child->state().invisible)
                continue;
            const QString caption = child->text(QAccessible::Name);
            // A caption that repeats the container's own name counts as said twice even the first
            // time it appears, since the reader already hears that name on the container.
            if (captions.contains(caption) || caption == item->text(QAccessible::Name))
                found << QStringLiteral("twice ") + describe(child);
            captions << caption;
        }
    }
    return found;
}

} // namespace

// The test window as a screen reader meets it, from the welcome panel to the
// running test, taken through accessibility actions alone.
class TestWindowAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void welcomePanel();
    void questionsAreHiddenUntilTheStart();
    void noNoiseBeforeOrAfterTheStart();
    void takingTheTestWithoutAMouse();
    void chronometerHiddenAndShownByTheReader();
};

void TestWindowAccessibility::initTestCase()
{
    Fonts::install();
    // Runs once, before the first slot builds a window, so every interface queried later comes
    // from the installed accessibility.
    installAccessibility();
}

void TestWindowAccessibility::welcomePanel()
{
    // Declared before the window, so under C++ destruction order the window is destroyed first
    // while the fake desktop still exists.
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    using AccessibleTree::find;

    QAccessibleInterface *name = find(&teste, QAccessible::EditableText, QStringLiteral("Nome"));
    QVERIFY(name);
    // The welcome panel opens with keyboard focus already in the name field, so a reader starts
    // there.
    QVERIFY(name->state().focused);
    // The eight age choices must each be checkable and start unchecked, so none is preselected for
    // the user.
    const QStringList ages = {"9", "10", "11", "12", "13", "14", "15", "16 ou mais"};
    for (const QString &age : ages) {
        QAccessibleInterface *choice = find(&teste, QAccessible::RadioButton, age);
        QVERIFY2(choice, qPrintable(age));
        QVERIFY(choice->state().checkable);
        QVERIFY(!choice->state().checked);
    }
    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Iniciar Teste")));
    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Sair")));
    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Fechar")));
    // The chronometer is not on screen yet, and so not read.
    QVERIFY(!find(&teste, QAccessible::StaticText, QStringLiteral("Tempo restante: 45:00")));
}

void TestWindowAccessibility::questionsAreHiddenUntilTheStart()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    // All 60 panels are built before the start; only their visibility to a reader changes when the
    // test begins.
    QCOMPARE(teste.questionArea()->panels().size(), 60);
    for (QAccessibleInterface *item : questionItems(teste)) {
        QVERIFY2(item->state().invisible, qPrintable(describe(item)));
        QVERIFY2(!item->state().focusable, qPrintable(describe(item)));
    }
    // Nothing of what the welcome panel covers is in the tree a reader walks:
    // the question area is there, hidden and empty.
    QuestionArea *area = teste.questionArea();
    // Walks the tree a reader meets: the question area itself may appear only as invisible, and no
    // other widget found may lie inside it. Items that have no widget pass the ancestor check.
    for (QAccessibleInterface *item : AccessibleTree::below(&teste)) {
        auto *widget = qobject_cast<QWidget *>(item->object());
        if (widget == area)
            QVERIFY(item->state().invisible);
        else
            QVERIFY2(!widget || !area->isAncestorOf(widget), qPrintable(describe(item)));
        // Nor the scroll bar of the questions.
        QVERIFY2(item->role() != QAccessible::ScrollBar || item->state().invisible,
                 qPrintable(describe(item)));
    }

    // After the start, the same items must be visible and reachable through shownBelow, and at
    // least one scroll bar must now be shown.
    UserActions::startTest(teste);
    const auto shown = AccessibleTree::shownBelow(&teste);
    for (QAccessibleInterface *item : questionItems(teste)) {
        QVERIFY2(!item->state().invisible, qPrintable(describe(item)));
        QVERIFY2(shown.contains(item), qPrintable(describe(item)));
    }
    QVERIFY(std::any_of(shown.begin(), shown.end(),
                        [](auto *item) { return item->role() == QAccessible::ScrollBar; }));
}

void TestWindowAccessibility::noNoiseBeforeOrAfterTheStart()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    // Checked twice because starting the test changes the tree; every offence is joined with
    // semicolons so one failure lists them all.
    QStringList found = noise(&teste);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    UserActions::startTest(teste);
    found = noise(&teste);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    // The welcome panel's controls went with it.
    for (QWidget *control : control<TPanel>(teste, "PainelOculto")->findChildren<QWidget *>())
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->state().focusable,
                 qPrintable(control->objectName()));
}

void TestWindowAccessibility::takingTheTestWithoutAMouse()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    using AccessibleTree::find;

    // The age is chosen through the press action, as a reader would choose it, not by a mouse
    // click.
    QAccessibleInterface *age = find(&teste, QAccessible::RadioButton, QStringLiteral("13"));
    QVERIFY(age && age->actionInterface());
    age->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Polled within QTRY_VERIFY's timeout and looked up afresh on each try, because the press may
    // take effect only after events are processed.
    QTRY_VERIFY(find(&teste, QAccessible::RadioButton, QStringLiteral("13"))->state().checked);

    QAccessibleInterface *start = find(&teste, QAccessible::Button, QStringLiteral("Iniciar Teste"));
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The start is observed through the welcome panel PainelOculto becoming hidden.
    QTRY_VERIFY(control<TPanel>(teste, "PainelOculto")->isHidden());

    UserActions::tick(teste);
    // One tick counts one second down from 45:00, the value welcomePanel expects to be absent
    // before the start, so the label now reads 44:59.
    QVERIFY(find(&teste, QAccessible::StaticText, QStringLiteral("Tempo restante: 44:59")));

    // Every question is a named group of radio buttons.
    for (int number = 1; number <= 60; ++number) {
        const QString prefix = QStringLiteral("Questão %1").arg(number);
        // The shown tree is taken again for each number, and the group is matched by its exact
        // name, so the group for question 1 is never mistaken for the one for question 10.
        const auto groups = AccessibleTree::shownBelow(&teste);
        const auto group = std::find_if(groups.begin(), groups.end(), [&](auto *item) {
            return item->role() == QAccessible::Grouping
                   && item->text(QAccessible::Name) == prefix;
        });
        QVERIFY2(group != groups.end(), qPrintable(prefix));
        // Only radio-button children are counted; at least three are required for every question.
        int options = 0;
        for (int i = 0; i < (*group)->childCount(); ++i)
            options += (*group)->child(i)->role() == QAccessible::RadioButton ? 1 : 0;
        QVERIFY2(options >= 3, qPrintable(prefix));
    }

    // Answering the first question through its accessible option.
    QAccessibleInterface *batata = find(&teste, QAccessible::RadioButton, QStringLiteral("Batata"));
    QVERIFY(batata);
    batata->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(find(&teste, QAccessible::RadioButton, QStringLiteral("Batata"))->state().checked);

    // The finish button is only looked for once the test runs and an answer has been given.
    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Finalizar o Teste")));
}

// The chronometer is a group that the reader's press hides, and the label
// left in its place a button that brings it back.
void TestWindowAccessibility::chronometerHiddenAndShownByTheReader()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    UserActions::startTest(teste);
    using AccessibleTree::find;
    // Taken from the widget rather than written out, so the test follows whatever caption the
    // label carries.
    const QString showAgain = control<LabelButton>(teste, "ocultacrono")->text();

    QAccessibleInterface *chronometer =
        find(&teste, QAccessible::Grouping, QStringLiteral("Cronômetro"));
    QVERIFY(chronometer);
    // Before the press the group is focusable, and the label that brings it back is not in the
    // tree, because it is not shown yet.
    QVERIFY(chronometer->state().focusable);
    QVERIFY(!find(&teste, QAccessible::Button, showAgain));
    // Pressing the group hides the PanelButton crono, and the group then disappears from the tree.
    chronometer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(control<PanelButton>(teste, "crono")->isHidden());
    QVERIFY(!find(&teste, QAccessible::Grouping, QStringLiteral("Cronômetro")));

    QAccessibleInterface *back = find(&teste, QAccessible::Button, showAgain);
    QVERIFY(back);
    QVERIFY(back->state().focusable);
    // The press action must come first in the action names, so that a reader's default action on
    // the label is the one that restores the chronometer.
    QCOMPARE(back->actionInterface()->actionNames().value(0),
             QAccessibleActionInterface::pressAction());
    back->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!control<PanelButton>(teste, "crono")->isHidden());
    // Restoring swaps the two back: the label hides again and the group returns, so only one of
    // them is in the tree at a time.
    QVERIFY(control<LabelButton>(teste, "ocultacrono")->isHidden());
    QVERIFY(find(&teste, QAccessible::Grouping, QStringLiteral("Cronômetro")));
    QVERIFY(!find(&teste, QAccessible::Button, showAgain));
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
