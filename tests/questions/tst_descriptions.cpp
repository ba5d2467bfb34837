/*
 * Checks, over the Portuguese and the English bank, that the spoken descriptions of figure
 * questions are complete and give nothing away. initTestCase_data makes every test run once per
 * language, and init reloads the shipped bank into m_bank for each run. drawingsOfOptions ties
 * each glyph-only option to the figure elements beside it, so one test can compare how options are
 * drawn with how they are described. The other tests check the bank texts directly or read them
 * back through the accessibility interfaces of a built QuestionArea.
 */
#include "controls/Accessibility.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/AccessibleTree.h"
#include "support/Drawings.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The drawing each glyph-only option chooses: the figure (a first element
// and the parts after it) not wholly above the options whose first element
// is the nearest at or after the option's left edge in the option's row.
QHash<int, QStringList> drawingsOfOptions(const BankQuestion &q)
{
    // optionsTop is the highest option edge. With no options it stays INT_MAX, every head counts
    // as above the options, and the result is empty.
    int optionsTop = INT_MAX;
    for (const BankOption &o : q.options)
        optionsTop = std::min(optionsTop, o.top);
    QHash<int, QStringList> drawings;
    const BankFigure *head = nullptr;
    // chooser resets at each head, so a part that follows a head above the options is dropped with
    // that head. So is a part that comes before any head.
    int chooser = -1;
    for (const BankFigure &f : q.figures) {
        if (!f.part) {
            head = &f;
            chooser = -1;
            const int top = f.top;
            const int bottom = f.top + f.height;
            // A head wholly above the options belongs to the question, not to an option. The
            // continue also skips appending the head itself.
            if (bottom <= optionsTop)
                continue;
            for (int i = 0; i < int(q.options.size()); ++i) {
                const BankOption &o = q.options.at(i);
                // Rows overlap with 40 px of slack under the option. For example, an option at top
                // 100, height 17 and a figure at top 90, height 40 (bottom 130) share a row, since
                // 100 < 130 and 90 < 157.
                const bool sameRow = o.top < bottom && top < o.top + o.height + 40;
                if (o.caption.isEmpty() && sameRow && o.left <= f.left &&
                    (chooser < 0 || o.left > q.options.at(chooser).left))
                    chooser = i;
            }
        }
        // The head and each part after it are appended to the same option, each drawn relative to
        // the head.
        if (head && chooser >= 0)
            drawings[chooser].append(Drawings::drawn(f, *head));
    }
    return drawings;
}

} // namespace

// Lets Language serve as a column type for QTest data and QFETCH_GLOBAL.
Q_DECLARE_METATYPE(Language)

// What a listener hears of the figures: every caption-less option and every
// figure element is described in words, and no description gives the key
// away. Every test runs over the Portuguese and the English bank.
class TestDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void everyFigureAndGlyphOptionIsDescribed();
    void descriptionsAreReadThroughAccessibility();
    void noWordPointsAtTheAnswer_data();
    void noWordPointsAtTheAnswer();
    void analogiesReadTheirGivenFiguresInPlace();
    void optionsDrawnDifferentlyAreDescribedDifferently();

private:
    // Reloaded by init before each test function for each language row, so each run starts from
    // the shipped bank.
    QuestionBank m_bank;
};

void TestDescriptions::initTestCase_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Portuguese") << Language::Portuguese;
    QTest::newRow("English") << Language::English;
}

void TestDescriptions::initTestCase()
{
    // Accessibility is installed before any widget is built, so the widgets' interfaces come from
    // it.
    installAccessibility();
}

void TestDescriptions::init()
{
    QFETCH_GLOBAL(Language, language);
    m_bank = QuestionBank::shipped(language);
    QVERIFY2(m_bank.error().isEmpty(), qPrintable(m_bank.error()));
    // Pins the shipped bank at 60 questions; a question added or removed fails here first.
    QCOMPARE(m_bank.questions().size(), 60);
}

void TestDescriptions::everyFigureAndGlyphOptionIsDescribed()
{
    int glyphOptions = 0, elements = 0, figureQuestions = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        const QString where = QStringLiteral("question %1").arg(q.number);
        for (const BankOption &o : q.options) {
            if (!o.caption.isEmpty())
                continue;
            ++glyphOptions;
            QVERIFY2(!o.description.trimmed().isEmpty(), qPrintable(where));
        }
        figureQuestions += q.figures.isEmpty() ? 0 : 1;
        for (const BankFigure &f : q.figures) {
            ++elements;
            QVERIFY2(!f.description.trimmed().isEmpty(),
                     qPrintable(where + " " + BankReader::name(f.type)));
        }
    }
    // 99 glyph-only options and 20 figure questions are the shipped totals, checked for each
    // language.
    QCOMPARE(glyphOptions, 99);
    QCOMPARE(figureQuestions, 20);
    QVERIFY(elements > 0);
}

// Every described element is read once: a figure above the options within
// the question's description, with its parts; any other as an item of its
// own, named by its words (a letter by itself).
void TestDescriptions::descriptionsAreReadThroughAccessibility()
{
    QWidget window;
    auto *area = new QuestionArea(m_bank, &window);
    area->setOpenToKeyboard(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int inDescription = 0, asItems = 0;
    for (QuestionPanel *panel : area->panels()) {
        const BankQuestion &q = m_bank.questions().at(panel->number() - 1);
        const QString where = QStringLiteral("question %1").arg(q.number);
        // The panel builds its texts, then its figures, then its options.
        QList<QWidget *> built;
        for (QObject *child : panel->children())
            if (auto *widget = qobject_cast<QWidget *>(child))
                built.append(widget);
        // Relies on the panel's child order: the first texts.size() widgets are the texts, and the
        // next figures.size() are the figures, index for index with q.figures.
        const QList<QWidget *> figures = built.mid(q.texts.size(), q.figures.size());
        QCOMPARE(figures.size(), q.figures.size());
        QList<QObject *> items;
        for (QAccessibleInterface *item : AccessibleTree::shownBelow(panel))
            items.append(item->object());
        const QString description =
            QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description);
        int optionsTop = INT_MAX;
        for (const BankOption &o : q.options)
            optionsTop = std::min(optionsTop, o.top);
        bool headRead = false;
        for (qsizetype i = 0; i < q.figures.size(); ++i) {
            const BankFigure &f = q.figures.at(i);
            if (!f.part) {
                // headRead carries over to the parts that follow a head. A head above the options
                // and all its parts are therefore read in the description and must not appear as
                // items.
                headRead = !f.description.isEmpty() && f.top + f.height <= optionsTop;
                if (headRead) {
                    ++inDescription;
                    QVERIFY2(description.contains(f.description), qPrintable(where));
                }
            }
            // A figure widget appears in the shown tree exactly when it is not read in the panel's
            // description.
            QCOMPARE(items.contains(figures.at(i)), !headRead);
            if (headRead)
                continue;
            ++asItems;
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(figures.at(i));
            // A letter is named by its signs, one by one.
            QString name = item->text(QAccessible::Name);
            if (f.type == BankFigure::Type::Letter)
                name.remove(QStringLiteral(", "));
            QCOMPARE(name, f.type == BankFigure::Type::Letter ? f.letter.text : f.description);
        }
        for (TLMDRadioButton *option : panel->options()) {
            if (!option->text().isEmpty())
                continue;
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(option);
            QVERIFY(!item->text(QAccessible::Name).isEmpty());
            // A glyph option must be named by its own words, not by a generic label starting
            // "Alternativa".
            QVERIFY2(!item->text(QAccessible::Name).startsWith(QLatin1String("Alternativa")),
                     qPrintable(where));
        }
    }
    QVERIFY(inDescription > 0);
    QVERIFY(asItems > 0);
}

void TestDescriptions::noWordPointsAtTheAnswer_data()
{
    // The words of both languages, looked for in each bank.
    QTest::addColumn<QString>("word");
    for (const char *word :
         {"diferente", "único",   "única",     "correto",  "correta",       "certo",
          "errado",    "intruso", "estranho",  "resposta", "menos similar", "different",
          "odd",       "only",    "unique",    "correct",  "wrong",         "intruder",
          "strange",   "answer",  "least like"})
        QTest::newRow(word) << QString::fromUtf8(word);
}

void TestDescriptions::noWordPointsAtTheAnswer()
{
    QFETCH(QString, word);
    // The \b boundaries keep "odd" from matching inside longer words. The Unicode option lets \b
    // treat accented letters, as in "único", as word characters, and the match ignores case.
    const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(word),
                                   QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::UseUnicodePropertiesOption);
    for (const BankQuestion &q : m_bank.questions()) {
        QStringList texts;
        for (const BankOption &o : q.options)
            texts.append(o.description);
        for (const BankFigure &f : q.figures)
            texts.append(f.description);
        for (const QString &text : texts)
            QVERIFY2(!text.contains(whole),
                     qPrintable(QStringLiteral("question %1: %2").arg(q.number).arg(text)));
    }
}

void TestDescriptions::analogiesReadTheirGivenFiguresInPlace()
{
    // "A está para B assim como C está para:", with A, B and C in words.
    QFETCH_GLOBAL(Language, language);
    const QString form =
        language == Language::English
            ? QStringLiteral("Which of the five drawings makes the best comparison? %1 is to %2 "
                             "as %3 is to:")
            : QStringLiteral("Qual dos cinco desenhos faz a melhor comparação? %1 está para %2 "
                             "assim como %3 está para:");
    QWidget window;
    auto *area = new QuestionArea(m_bank, &window);
    int analogies = 0;
    for (QuestionPanel *panel : area->panels()) {
        const BankQuestion &q = m_bank.questions().at(panel->number() - 1);
        if (q.kind != BankQuestion::Kind::FigureAnalogy)
            continue;
        ++analogies;
        QStringList given;
        int optionsTop = INT_MAX;
        for (const BankOption &o : q.options)
            optionsTop = std::min(optionsTop, o.top);
        QList<const BankFigure *> heads;
        for (const BankFigure &f : q.figures)
            if (!f.part && f.top + f.height <= optionsTop)
                heads.append(&f);
        // A stable sort by left edge puts A, B and C in reading order; heads with equal left keep
        // their bank order.
        std::stable_sort(heads.begin(), heads.end(),
                         [](auto *a, auto *b) { return a->left < b->left; });
        // Exactly three given figures must stand above the options to fill the three placeholders
        // of the form.
        QCOMPARE(heads.size(), 3);
        const QString expected =
            form.arg(heads.at(0)->description, heads.at(1)->description, heads.at(2)->description);
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(group->text(QAccessible::Description), expected);
    }
    QCOMPARE(analogies, 9);
}

void TestDescriptions::optionsDrawnDifferentlyAreDescribedDifferently()
{
    int compared = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        const QHash<int, QStringList> drawings = drawingsOfOptions(q);
        // Each unordered pair of options that choose a drawing is visited once, in the hash's
        // order. Keys are indices into q.options, shown 1-based in the message.
        for (auto a = drawings.cbegin(); a != drawings.cend(); ++a)
            for (auto b = std::next(a); b != drawings.cend(); ++b) {
                ++compared;
                const QString &words = q.options.at(a.key()).description;
                // Only options drawn differently must differ in words. Options drawn alike may
                // share a description, yet they still count in compared.
                if (a.value() != b.value())
                    QVERIFY2(words != q.options.at(b.key()).description,
                             qPrintable(QStringLiteral("question %1, options %2 and %3: %4")
                                            .arg(q.number)
                                            .arg(a.key() + 1)
                                            .arg(b.key() + 1)
                                            .arg(words)));
            }
    }
    // Every figure question but the one with a single picture over captionless options.
    QVERIFY(compared > 150);
}

// Generates main, which runs every slot once for each global data row.
QTEST_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
