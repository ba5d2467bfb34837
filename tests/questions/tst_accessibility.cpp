/*
 * Checks question panels and the question area as a screen reader meets them, on hand-built
 * BankQuestion values and on the shipped banks. Builders place texts, figures and options in
 * unusual orders, so the tests can show that names, descriptions and option order follow on-screen
 * position rather than list order or tab rank. show() puts one panel in a fresh window held by
 * m_window, and cleanup resets it, so each slot starts with no window. Tests cover the group name
 * and description, option names and places, answering by press, decoration left out, covered
 * questions hidden until the area is opened to the keyboard, and every question of both languages'
 * banks.
 */
#include "controls/Accessibility.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/SpokenForm.h"
#include "questions/TLMDRadioButton.h"
#include "support/AccessibleTree.h"
#include "support/Records.h"

#include <QTest>

#include <memory>

namespace {

using Records::text;

// One row of options, left to right; `ranks` are their tab ranks.
void addOptions(BankQuestion &q, const QStringList &captions, const QList<int> &ranks)
{
    // Option i is placed at left 64 + 76 * i, giving lefts 64, 140, 216, 292 and 368 with a width
    // of 70, so neighbours are 6 pixels apart on one row at top 60.
    for (int i = 0; i < captions.size(); ++i) {
        BankOption o;
        o.left = 64 + 76 * i;
        o.top = 60;
        o.width = 70;
        o.height = 17;
        o.caption = captions.at(i);
        // ranks must hold at least as many entries as captions, since each caption takes the rank
        // at its own index.
        o.tab = ranks.at(i);
        q.options.append(o);
    }
}

// Texts listed out of reading order, on purpose.
BankQuestion captioned()
{
    BankQuestion q;
    // Number 7 is what makes the group's expected name "Questão 7".
    q.number = 7;
    q.height = 80;
    // The Line is listed first but sits lower (top 27) than the Prompt (top 8); the expected
    // description reads the prompt first, so texts are read by position.
    q.texts = {
        text(BankText::Style::Line, 64, 27, "Pássaro está para ninho assim como abelha está para:"),
        text(BankText::Style::Prompt, 64, 8, "Qual dos cinco faz a melhor comparação?")};
    addOptions(q, {"Flor", "Mel", "Ferrão", "Zangão", "Colmeia"}, {0, 1, 2, 3, 4});
    return q;
}

// Glyph-only options whose tab ranks differ from their reading order, over
// a figure made of a shape, a plain rectangle and a letter.
BankQuestion glyphOnly()
{
    BankQuestion q;
    q.number = 3;
    q.height = 100;
    // Both connectives sit at top 32, listed right one first (216, then 115); the expected
    // description says "está para" before "assim como", so order follows x.
    q.texts = {
        text(BankText::Style::Prompt, 64, 8, "Qual dos cinco desenhos faz a melhor comparação?"),
        text(BankText::Style::Line, 216, 32, "assim como"),
        text(BankText::Style::Line, 115, 32, "está para")};
    BankFigure shape;
    shape.type = BankFigure::Type::Shape;
    shape.left = 64;
    shape.top = 30;
    shape.width = 40;
    shape.height = 20;
    // A copy of the shape's geometry, moved right to left 300 at the same top, so it is read after
    // both connectives.
    BankFigure plain = shape;
    plain.type = BankFigure::Type::Plain;
    plain.left = 300;
    BankFigure letter;
    letter.type = BankFigure::Type::Letter;
    // The letter at (70, 30) falls inside the shape's rectangle, 64 to 104 across and 30 to 50
    // down.
    letter.letter = text(BankText::Style::Big, 70, 30, "A");
    q.figures = {shape, plain, letter};
    // Empty captions, and the option first in reading order has the last tab rank (4), so tab
    // order and reading order differ.
    addOptions(q, {"", "", "", "", ""}, {4, 0, 1, 2, 3});
    return q;
}

// The figure question with its figures described: the shape and the plain
// rectangle stand above the options and are read in place, the letter is
// part of the shape's figure and is not read again.
BankQuestion describedFigures()
{
    BankQuestion q = glyphOnly();
    q.figures[0].description = "círculo grande";
    q.figures[1].description = "quadrado";
    q.figures[2].description = "A";
    // Marked as part of a figure, so the expected description holds no "A" though the letter has
    // one.
    q.figures[2].part = true;
    const QStringList words = {"seta", "estrela", "cruz", "losango", "anel"};
    // Descriptions are given per option index, so the options read "seta" to "anel" from left to
    // right.
    for (int i = 0; i < q.options.size(); ++i)
        q.options[i].description = words.at(i);
    return q;
}

BankQuestion twoLinePrompt()
{
    BankQuestion q;
    q.number = 12;
    q.height = 80;
    // The prompt breaks over two lines with a newline; the expected description joins them with a
    // single space.
    q.texts = {text(BankText::Style::Prompt, 64, 8,
                    "\"Todos os glimpos são farzos.\nLogo, alguns glimpos são brelpos.\""),
               text(BankText::Style::Line, 64, 36, "Esta sentença é:")};
    addOptions(q, {"Verdadeira", "Falsa", "Nenhuma das duas"}, {0, 1, 2});
    return q;
}

// Only shown items are taken, so options hidden from the reader are not counted.
QList<QAccessibleInterface *> radioButtons(QObject *root)
{
    QList<QAccessibleInterface *> found;
    for (QAccessibleInterface *item : AccessibleTree::shownBelow(root))
        if (item->role() == QAccessible::RadioButton)
            found.append(item);
    return found;
}

} // namespace

// Lets BankQuestion be a column type for QFETCH in the data-driven tests.
Q_DECLARE_METATYPE(BankQuestion)

// Question panels as a screen reader meets them: a group per question,
// its options as radio buttons in reading order.
Q_DECLARE_METATYPE(Language)

class TestQuestionAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibility(); }
    // Resetting deletes the window and, with it, the panel or area created as its child.
    void cleanup() { m_window.reset(); }
    void panelIsAGroupNamedAfterItsPrompt_data();
    void panelIsAGroupNamedAfterItsPrompt();
    void optionsInReadingOrder_data();
    void optionsInReadingOrder();
    void pressingAnOptionAnswers();
    void figureDecorationIsLeftOut();
    void coveredQuestionsAreNotShown();
    void everyQuestionOfTheBank_data();
    void everyQuestionOfTheBank();

private:
    QuestionPanel *show(const BankQuestion &question);

    std::unique_ptr<QWidget> m_window;
};

QuestionPanel *TestQuestionAccessibility::show(const BankQuestion &question)
{
    // Assigning a new window first deletes any window left from before.
    m_window = std::make_unique<QWidget>();
    auto *panel = new QuestionPanel(question, m_window.get());
    // Opened to the keyboard, because covered items are invisible and unfocusable to a reader, as
    // coveredQuestionsAreNotShown shows for the area.
    panel->setOpenToKeyboard(true);
    m_window->show();
    // A window that never shows yields nullptr, which every caller checks with QVERIFY.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return panel;
}

void TestQuestionAccessibility::panelIsAGroupNamedAfterItsPrompt_data()
{
    QTest::addColumn<BankQuestion>("question");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("prompt and line")
        << captioned() << "Questão 7"
        << "Qual dos cinco faz a melhor comparação? Pássaro está para ninho assim como abelha "
           "está para:";
    // With no figure descriptions, only the prompt and the connectives are read, the connectives
    // in x order: 115 before 216.
    QTest::newRow("figure question, letters left out")
        << glyphOnly() << "Questão 3"
        << "Qual dos cinco desenhos faz a melhor comparação? está para assim como";
    // The shape at 64 is read before "está para" at 115, and the rectangle at 300 after "assim
    // como" at 216; the letter, being part of the shape, is left out.
    QTest::newRow("figures read between the connectives")
        << describedFigures() << "Questão 3"
        << "Qual dos cinco desenhos faz a melhor comparação? círculo grande está para assim "
           "como quadrado";
    QTest::newRow("prompt over two lines")
        << twoLinePrompt() << "Questão 12"
        << "\"Todos os glimpos são farzos. Logo, alguns glimpos são brelpos.\" Esta sentença é:";
}

void TestQuestionAccessibility::panelIsAGroupNamedAfterItsPrompt()
{
    QFETCH(BankQuestion, question);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QuestionPanel *panel = show(question);
    QVERIFY(panel);

    QAccessibleInterface *group = AccessibleTree::find(m_window.get(), QAccessible::Grouping, name);
    // On failure, prints the name the panel actually has, so a mismatch shows what was read
    // instead.
    QVERIFY2(group,
             qPrintable(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name)));
    QCOMPARE(group->object(), panel);
    QCOMPARE(group->text(QAccessible::Description), description);
    // The options are read inside their question.
    QCOMPARE(radioButtons(panel).size(), question.options.size());
    // Every option's parent interface must be the panel itself, so a reader meets the options
    // inside their question's group.
    for (QAccessibleInterface *option : radioButtons(panel))
        QCOMPARE(option->parent()->object(), panel);
}

void TestQuestionAccessibility::optionsInReadingOrder_data()
{
    QTest::addColumn<BankQuestion>("question");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("captions") << captioned()
                              << QStringList{"Flor", "Mel", "Ferrão", "Zangão", "Colmeia"};
    QTest::newRow("described glyphs")
        << describedFigures() << QStringList{"seta", "estrela", "cruz", "losango", "anel"};
    // With neither caption nor description, an option is named by its place.
    QTest::newRow("glyphs only") << glyphOnly()
                                 << QStringList{"Alternativa 1", "Alternativa 2", "Alternativa 3",
                                                "Alternativa 4", "Alternativa 5"};
}

void TestQuestionAccessibility::optionsInReadingOrder()
{
    QFETCH(BankQuestion, question);
    QFETCH(QStringList, names);
    QuestionPanel *panel = show(question);
    QVERIFY(panel);

    const auto options = radioButtons(panel);
    QCOMPARE(options.size(), names.size());
    int left = -1;
    for (int i = 0; i < options.size(); ++i) {
        QAccessibleInterface *option = options.at(i);
        QCOMPARE(option->text(QAccessible::Name), names.at(i));
        // The description gives place and count; the third of five options, for example, reads
        // "Alternativa 3 de 5".
        QCOMPARE(option->text(QAccessible::Description),
                 QStringLiteral("Alternativa %1 de %2").arg(i + 1).arg(names.size()));
        QVERIFY(option->state().checkable);
        QVERIFY(!option->state().checked);
        // Reading order, whatever the tab ranks.
        const int x = static_cast<QWidget *>(option->object())->x();
        // x must strictly grow along the list; left starts at -1, so the first option, at 64,
        // passes.
        QVERIFY(x > left);
        left = x;
    }
}

void TestQuestionAccessibility::pressingAnOptionAnswers()
{
    QuestionPanel *panel = show(glyphOnly());
    QVERIFY(panel);
    const auto options = radioButtons(panel);
    QCOMPARE(options.size(), 5);
    const auto checked = [&] {
        QList<bool> states;
        for (QAccessibleInterface *option : options)
            states.append(bool(option->state().checked));
        return states;
    };

    // Presses the third option in reading order, then processes events so the press takes effect
    // before the states are read.
    options.at(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(checked(), QList<bool>({false, false, true, false, false}));
    // Pressed twice: the second press must leave the option checked rather than clear it, and the
    // earlier third option must now be unchecked.
    options.at(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    options.at(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(checked(), QList<bool>({true, false, false, false, false}));
    const auto *answered = static_cast<TLMDRadioButton *>(options.at(0)->object());
    // Checked on the widget as well as on its accessible state.
    QVERIFY(answered->isChecked());
}

void TestQuestionAccessibility::figureDecorationIsLeftOut()
{
    QuestionPanel *panel = show(glyphOnly());
    QVERIFY(panel);
    // The undescribed shape and rectangle are on screen, not in the tree.
    QList<QObject *> inTree;
    for (QAccessibleInterface *item : AccessibleTree::below(panel))
        inTree.append(item->object());
    QStringList kinds;
    for (QWidget *child : panel->findChildren<QWidget *>()) {
        const QString kind = QString::fromLatin1(child->metaObject()->className());
        // Exactly one widget of each of the two classes must be visible yet missing from the tree;
        // sorting makes the order of findChildren irrelevant.
        if (kind == u"TManyShape" || kind == u"TShape") {
            kinds.append(kind);
            QVERIFY(child->isVisible());
            QVERIFY2(!inTree.contains(child), qPrintable(kind));
        }
    }
    kinds.sort();
    QCOMPARE(kinds, QStringList({"TManyShape", "TShape"}));
    // The letter in glyphOnly is not marked as part of a figure, so it stays readable as static
    // text "A".
    QVERIFY(AccessibleTree::find(panel, QAccessible::StaticText, "A"));
}

// Covered, a question and its options are on the widget tree but neither
// shown nor focusable to a reader, and the question area, walked down from its
// own interface, holds nothing (inside the whole window the scroll box would
// hide its children anyway); opened, it holds the 60 questions in order, and
// they hold every option.
void TestQuestionAccessibility::coveredQuestionsAreNotShown()
{
    const QuestionBank bank = QuestionBank::shipped();
    m_window = std::make_unique<QWidget>();
    auto *area = new QuestionArea(bank, m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const auto items = [area] {
        QList<QAccessibleInterface *> found{QAccessible::queryAccessibleInterface(area)};
        for (QuestionPanel *panel : area->panels()) {
            found.append(QAccessible::queryAccessibleInterface(panel));
            for (TLMDRadioButton *option : panel->options())
                found.append(QAccessible::queryAccessibleInterface(option));
        }
        return found;
    };
    int options = 0;
    for (const BankQuestion &question : bank.questions())
        options += int(question.options.size());
    // One area, 60 panels and every option of the bank, so the shipped bank must hold 60
    // questions.
    QCOMPARE(items().size(), 1 + 60 + options);

    // Covered, the area's own interface reports no children, so walking down from it finds
    // nothing.
    QCOMPARE(QAccessible::queryAccessibleInterface(area)->childCount(), 0);
    QVERIFY(AccessibleTree::below(area).isEmpty());
    for (QAccessibleInterface *item : items()) {
        QVERIFY2(item->state().invisible, qPrintable(item->text(QAccessible::Name)));
        QVERIFY2(!item->state().focusable, qPrintable(item->text(QAccessible::Name)));
    }
    QVERIFY(radioButtons(m_window.get()).isEmpty());

    // Opening the area must expose all 60 groups in bank order, named "Questão 1" upwards, and
    // make every item visible.
    area->setOpenToKeyboard(true);
    QAccessibleInterface *opened = QAccessible::queryAccessibleInterface(area);
    QCOMPARE(opened->childCount(), 60);
    for (int i = 0; i < 60; ++i) {
        QAccessibleInterface *question = opened->child(i);
        QCOMPARE(question->role(), QAccessible::Grouping);
        QCOMPARE(question->text(QAccessible::Name), QStringLiteral("Questão %1").arg(i + 1));
        QVERIFY(!question->state().invisible);
    }
    for (QAccessibleInterface *item : items())
        QVERIFY2(!item->state().invisible, qPrintable(item->text(QAccessible::Name)));
    QCOMPARE(radioButtons(area).size(), options);
}

void TestQuestionAccessibility::everyQuestionOfTheBank_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Portuguese") << Language::Portuguese;
    QTest::newRow("English") << Language::English;
}

// Each bank, with the interface's own words untranslated: no catalogue is
// loaded here, so the names of the questions and places stay Portuguese.
void TestQuestionAccessibility::everyQuestionOfTheBank()
{
    QFETCH(Language, language);
    const QuestionBank bank = QuestionBank::shipped(language);
    // A bank that failed to load stops the slot with its error as the message.
    QVERIFY2(bank.error().isEmpty(), qPrintable(bank.error()));
    m_window = std::make_unique<QWidget>();
    auto *area = new QuestionArea(bank, m_window.get());
    area->setOpenToKeyboard(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QCOMPARE(area->panels().size(), bank.questions().size());
    // Panels and bank questions are paired by index, so the area must keep the bank's order.
    for (qsizetype q = 0; q < bank.questions().size(); ++q) {
        const BankQuestion &question = bank.questions().at(q);
        QuestionPanel *panel = area->panels().at(q);
        QAccessibleInterface *group = AccessibleTree::itemOf(m_window.get(), panel);
        QVERIFY(group);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Questão %1").arg(question.number));
        const QString description = group->text(QAccessible::Description);
        // What is said of the question, its group and every item in it, holds
        // the prompt once: the prompt label is not read besides the description.
        QStringList said{group->text(QAccessible::Name), description};
        // Gathers the name and description of every shown item inside the panel, so a prompt read
        // again by a label would be counted.
        for (QAccessibleInterface *item : AccessibleTree::shownBelow(panel))
            said << item->text(QAccessible::Name) << item->text(QAccessible::Description);
        for (const BankText &text : question.texts)
            if (text.style == BankText::Style::Prompt) {
                // simplified() turns the newline and any run of whitespace into single spaces,
                // matching how the description joins a prompt over two lines.
                const QString prompt =
                    SpokenForm::text(question.kind, text.text.simplified(), question.language);
                QVERIFY2(description.startsWith(prompt), qPrintable(description));
                // The prompt must appear exactly once in all that is said; a prompt label read
                // besides the description would make the count 2.
                QCOMPARE(said.join(QLatin1Char(' ')).count(prompt), 1);
            }

        const auto options = radioButtons(panel);
        QCOMPARE(options.size(), question.options.size());
        for (int i = 0; i < options.size(); ++i) {
            const QString caption = question.options.at(i).caption;
            const QString place = QStringLiteral("Alternativa %1").arg(i + 1);
            const QString described = question.options.at(i).description;
            // A captioned option is named by its caption in spoken form; an option without a
            // caption is named by its description.
            QCOMPARE(options.at(i)->text(QAccessible::Name),
                     caption.isEmpty() ? described
                                       : SpokenForm::text(question.kind, caption, language));
            QCOMPARE(options.at(i)->text(QAccessible::Description),
                     place + QStringLiteral(" de %1").arg(options.size()));
        }
    }
}

QTEST_MAIN(TestQuestionAccessibility)
#include "tst_accessibility.moc"
