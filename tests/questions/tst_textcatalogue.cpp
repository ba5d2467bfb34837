/*
 * Checks the shipped banks' text questions against a fixed catalogue of kinds, prompts, option
 * layouts and keys, and measures their texts and captions with Qt's text layout to see that they
 * fit. initTestCase installs the program's fonts, builds the 11-pixel regular and bold fonts and
 * loads the Portuguese and English banks into members the tests read, so it must run first. Most
 * tests take question numbers from data rows and look them up by position, number minus one. The
 * fitting tests share addFittingRows, fittingQuestion and fittingFont, which rely on the same
 * language, family and number columns. Failure messages name the question through the at helper.
 */
#include "app/Fonts.h"
#include "questions/BankReader.h"
#include "questions/QuestionBank.h"
#include "questions/TLMDRadioButton.h"
#include "support/AnswerOptions.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

using AnswerOptions::inReadingOrder;

// The text questions of the bank: what each one is, its fixed wording, and
// whether its texts and captions really fit their boxes in the fonts the
// program draws with; the English ones also with the fonts of a desktop that
// lacks the program's own.

Q_DECLARE_METATYPE(Language)
class TestTextCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allTextQuestionsAreListed();
    void question_data();
    void question();
    void anagramsShareTheirCategories();
    void seriesOptionsAreTermsOfTheirSeries_data();
    void seriesOptionsAreTermsOfTheirSeries();
    void codeAnalogiesAskForDigitStrings_data();
    void codeAnalogiesAskForDigitStrings();
    void orderDeductionSpeaksOfItsFourSentences();
    void anagramsHideTheirAnswer_data();
    void anagramsHideTheirAnswer();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void captionsFitTheirOptions_data();
    void captionsFitTheirOptions();
    void elementsStayInsideAndApart_data();
    void elementsStayInsideAndApart();

private:
    const BankQuestion &find(int number) const;
    static QList<BankText> linesOf(const BankQuestion &q);
    static int wrappedLines(const QFont &font, const QString &text, int width);
    // Rows of every question of both banks: with the program's fonts, and the
    // English bank also with fewer fonts (`family` in place of theirs).
    static void addFittingRows(const QList<int> &numbers, bool fewerFontsToo = true);
    // The question of the current fitting row, and the font its texts are
    // drawn with.
    const BankQuestion &fittingQuestion() const;
    QFont fittingFont(bool bold) const;

    // The Portuguese bank, from QuestionBank::shipped() with no language. find and the Portuguese
    // fitting rows read it.
    QuestionBank m_bank;
    QuestionBank m_english;
    // Both fonts are set to 11 pixels in initTestCase; m_bold is m_regular with bold on, so the
    // two share one face.
    QFont m_regular;
    QFont m_bold;
};

namespace {

// Prompt codes of the catalogue mapped to their exact Portuguese wording. P7 is left out because
// anagram prompts vary by their letters and are matched by anagramPrompt, and "own" prompts are
// only checked to be non-empty.
const QHash<QString, QString> phrases = {
    {QStringLiteral("P1"), QStringLiteral("Qual dos cinco é menos similar aos outros quatro?")},
    {QStringLiteral("P5"), QStringLiteral("Qual dos cinco faz a melhor comparação?")},
    {QStringLiteral("P6"), QStringLiteral("Qual das cinco alternativas faz a melhor comparação?")},
    {QStringLiteral("P8"), QStringLiteral("Qual dos números não pertence à seguinte série?")},
    {QStringLiteral("P9"), QStringLiteral("Qual das letras não pertence à seguinte série?")},
    {QStringLiteral("P10"),
     QStringLiteral("Qual dos seguintes números não pertence à série seguinte?")},
    {QStringLiteral("P11"), QStringLiteral("Qual dos números não pertence à série seguinte?")},
};

// Group 1 captures the 5 to 8 capitals between the quotes; anything else in the line makes the
// match fail.
const QRegularExpression anagramPrompt(
    QStringLiteral("^Se você rearranjasse as letras \"([A-Z]{5,8})\", você teria o nome de um:$"));

// The three syllogism captions in reading order, compared as a whole list.
const QStringList syllogismCaptions = {QStringLiteral("Verdadeira"), QStringLiteral("Falsa"),
                                       QStringLiteral("Nenhuma das duas")};

// The 40 text questions in ascending order. allTextQuestionsAreListed compares it with the bank's
// non-figure questions, so a change in the bank must be made here too.
const QList<int> textQuestions = {1,  2,  4,  6,  7,  9,  11, 12, 14, 15, 16, 18, 19, 20,
                                  21, 23, 24, 26, 28, 29, 31, 32, 33, 34, 36, 38, 40, 42,
                                  44, 45, 47, 48, 50, 52, 53, 54, 55, 56, 58, 60};

constexpr int panelWidth = BankQuestion::panelWidth;
constexpr int lineHeight = 13;
// How far right of an option's left edge its caption starts: the radio glyph's offset and width
// plus the gap after it.
constexpr int captionLeft =
    TLMDRadioButton::glyphLeft + TLMDRadioButton::glyphWidth + TLMDRadioButton::captionGap;

// Portuguese number words up to 99 ("Vinte e sete"); -1 for anything else.
int numberWordValue(const QString &words)
{
    // Both spellings of fourteen are accepted. Only the units, teens and tens are listed; other
    // values come from joining two words.
    static const QHash<QString, int> values = {
        {"um", 1},       {"dois", 2},       {"três", 3},       {"quatro", 4},     {"cinco", 5},
        {"seis", 6},     {"sete", 7},       {"oito", 8},       {"nove", 9},       {"dez", 10},
        {"onze", 11},    {"doze", 12},      {"treze", 13},     {"quatorze", 14},  {"catorze", 14},
        {"quinze", 15},  {"dezesseis", 16}, {"dezessete", 17}, {"dezoito", 18},   {"dezenove", 19},
        {"vinte", 20},   {"trinta", 30},    {"quarenta", 40},  {"cinquenta", 50}, {"sessenta", 60},
        {"setenta", 70}, {"oitenta", 80},   {"noventa", 90},
    };
    // Lowercasing first lets a capitalised caption match. "Vinte e sete" splits into "vinte" and
    // "sete"; a single word gives one part.
    const QStringList parts = words.toLower().split(QStringLiteral(" e "));
    // Three or more parts, as in "cem e vinte e um", are not a number this reads.
    if (parts.size() > 2)
        return -1;
    int sum = 0;
    for (const QString &part : parts) {
        const int value = values.value(part, -1);
        // An unknown word, including the empty text an empty caption splits into, rejects the
        // whole caption.
        if (value < 0)
            return -1;
        sum += value;
    }
    // "vinte e sete" but never "sete e vinte" or "vinte e trinta"
    if (parts.size() == 2 && (values.value(parts.at(0)) < 20 || values.value(parts.at(0)) % 10 ||
                              values.value(parts.at(1)) >= 10))
        return -1;
    // The sum of one or two known words, e.g. 20 + 7 = 27 for "vinte e sete". Order rules were
    // checked above.
    return sum;
}

// Prefixes a failure message with the question's number, as stored in the record.
QString at(const BankQuestion &q, const QString &what)
{
    return QStringLiteral("question %1: %2").arg(q.number).arg(what);
}

} // namespace

// Portuguese bank only. The index is number minus one, which relies on the bank holding its 60
// questions in number order; question() confirms this per row.
const BankQuestion &TestTextCatalogue::find(int number) const
{
    return m_bank.questions().at(number - 1);
}

// The line-style texts of a question, top to bottom.
QList<BankText> TestTextCatalogue::linesOf(const BankQuestion &q)
{
    // Only texts of the Line style are kept; prompts and figure letters are dropped.
    QList<BankText> lines;
    for (const BankText &t : q.texts)
        if (t.style == BankText::Style::Line)
            lines.append(t);
    // stable_sort keeps the record order of lines at the same top, so first() is predictable when
    // two share a row.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto &a, const auto &b) { return a.top < b.top; });
    return lines;
}

// Lines the labels break the text into: word wrap at the box width, plus the
// text's own line breaks.
int TestTextCatalogue::wrappedLines(const QFont &font, const QString &text, int width)
{
    int lines = 0;
    // Each paragraph split on a newline is laid out on its own, so the text's own breaks add lines
    // just as word wrap does.
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The line must get its width before the next createLine, or the layout cannot know
            // where this line ends.
            line.setLineWidth(width);
            ++lines;
        }
        // endLayout closes the layout started above; each paragraph gets a fresh QTextLayout.
        layout.endLayout();
    }
    return lines;
}

void TestTextCatalogue::initTestCase()
{
    // The program's own fonts must be installed before any QFont below is resolved, or the face
    // check that follows fails.
    Fonts::install();
    // The face the program asks for. The check below confirms it resolves to Liberation Sans after
    // Fonts::install.
    m_regular = QFont(QStringLiteral("MS Sans Serif"));
    m_regular.setPixelSize(11);
    m_bold = m_regular;
    m_bold.setBold(true);
    // The widths below were chosen with these metrics; any other face would
    // make the fitting checks meaningless.
    QCOMPARE(QFontInfo(m_regular).family(), QStringLiteral("Liberation Sans"));

    // find, question and most data rows index this bank by number, so its error must be empty and
    // its size exactly 60.
    m_bank = QuestionBank::shipped();
    QVERIFY2(m_bank.error().isEmpty(), qPrintable(m_bank.error()));
    QCOMPARE(m_bank.questions().size(), 60);
    m_english = QuestionBank::shipped(Language::English);
    QCOMPARE(m_english.questions().size(), 60);
}

// What a desktop without the program's fonts draws in their place: Debian's
// default face, wider than the program's.
const char *const fewerFonts = "DejaVu Sans";

// Builds three groups of rows. For numbers {1, 2} they are "1", "2", "en 1", "en 2", "en 1, DejaVu
// Sans" and "en 2, DejaVu Sans". An empty family stands for the program's fonts.
void TestTextCatalogue::addFittingRows(const QList<int> &numbers, bool fewerFontsToo)
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("family"); // empty: the program's fonts
    QTest::addColumn<int>("number");
    for (int n : numbers)
        QTest::addRow("%d", n) << Language::Portuguese << QString() << n;
    for (int n : numbers)
        QTest::addRow("en %d", n) << Language::English << QString() << n;
    // With fewerFontsToo false the loop runs over an empty list and adds nothing.
    for (int n : fewerFontsToo ? numbers : QList<int>())
        QTest::addRow("en %d, %s", n, fewerFonts)
            << Language::English << QString::fromLatin1(fewerFonts) << n;
}

// Uses QFETCH, so it may only be called from a test whose data came from addFittingRows, which
// defines the language and number columns.
const BankQuestion &TestTextCatalogue::fittingQuestion() const
{
    QFETCH(Language, language);
    QFETCH(int, number);
    return (language == Language::English ? m_english : m_bank).questions().at(number - 1);
}

// Also uses QFETCH, for the family column. An empty family returns the members built in
// initTestCase; otherwise a fresh font of that family at the same 11 pixels.
QFont TestTextCatalogue::fittingFont(bool bold) const
{
    QFETCH(QString, family);
    if (family.isEmpty())
        return bold ? m_bold : m_regular;
    QFont font(family);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// The list is built in bank order, so the comparison also checks that the text questions appear in
// ascending number order.
void TestTextCatalogue::allTextQuestionsAreListed()
{
    // Whatever is not a figure question is a text question, checked below.
    QList<int> text;
    for (const BankQuestion &q : m_bank.questions())
        if (!q.isFigureQuestion())
            text.append(q.number);
    QCOMPARE(text, textQuestions);
}

// One row per text question. prompt is a key of phrases, P7 for anagrams, or "own"; secondTop 0
// allows the default range; correct counts from 1 in reading order; height is the panel height;
// optionsTop is the top of the first option in reading order.
void TestTextCatalogue::question_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prompt"); // phrase code or "own"
    QTest::addColumn<int>("promptLines");
    QTest::addColumn<QString>("second"); // "", "analogy", "series", S1, S2, "question"
    QTest::addColumn<int>("secondTop");  // 0: anywhere in 23..36
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("correct"); // position in reading order, 1 = first
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("optionsTop");

    const QString odd = QStringLiteral("verbal-odd-one-out");
    const QString analogy = QStringLiteral("verbal-analogy");
    const QString anagram = QStringLiteral("anagram-category");
    const QString series = QStringLiteral("series-odd-one-out");
    const QString syllogism = QStringLiteral("syllogism");
    const QString problem = QStringLiteral("word-problem");
    const QString code = QStringLiteral("code-analogy");
    const QString own = QStringLiteral("own");
    const QString row = QStringLiteral("row");
    const QString none;
    const QString line = QStringLiteral("analogy");
    const QString terms = QStringLiteral("series");
    const QString asks = QStringLiteral("question");

    // Row names are the bare question numbers.
    const auto add = [](int n, const QString &kind, const QString &prompt, int lines,
                        const QString &second, int secondTop, int options, const QString &layout,
                        int correct, int height, int top) {
        QTest::addRow("%d", n) << n << kind << prompt << lines << second << secondTop << options
                               << layout << correct << height << top;
    };
    // Question 1: phrase P1 on one 13-pixel line, no second text, five options in a row starting
    // at top 32, the second of them keyed, in a panel 72 pixels high.
    add(1, odd, "P1", 1, none, 0, 5, row, 2, 72, 32);
    add(2, anagram, "P7", 2, none, 0, 5, row, 5, 75, 40);
    add(4, odd, "P1", 1, none, 0, 5, row, 3, 74, 32);
    add(6, problem, own, 3, none, 0, 5, row, 2, 86, 56);
    add(7, analogy, "P5", 1, line, 0, 5, row, 5, 81, 48);
    add(9, analogy, "P5", 1, line, 0, 5, row, 3, 81, 48);
    add(11, code, "P6", 1, line, 0, 5, row, 3, 81, 48);
    add(12, syllogism, own, 2, "S1", 0, 3, "syllogism", 2, 83, 53);
    add(14, analogy, "P5", 1, line, 0, 5, row, 5, 81, 48);
    add(15, series, "P8", 1, terms, 0, 8, "row8", 8, 81, 48);
    add(16, odd, "P1", 1, none, 0, 5, row, 4, 69, 32);
    // Question 18 lists four options in a column; the column branch expects tops 40, 57, 74 and
    // 91, 17 pixels apart.
    add(18, "order-deduction", own, 1, asks, 22, 4, "column", 4, 117, 40);
    add(19, odd, "P1", 1, none, 0, 5, row, 4, 69, 32);
    add(20, code, "P5", 1, line, 0, 5, row, 4, 72, 43);
    add(21, anagram, "P7", 2, none, 0, 5, row, 4, 75, 40);
    add(23, analogy, "P5", 1, line, 0, 5, row, 3, 72, 43);
    add(24, syllogism, own, 2, "S1", 0, 3, "syllogism", 2, 83, 53);
    add(26, series, "P9", 1, terms, 0, 5, "letters", 2, 81, 48);
    add(28, problem, own, 3, none, 0, 5, row, 3, 82, 53);
    add(29, odd, "P1", 1, none, 0, 5, row, 3, 62, 31);
    add(31, odd, "P1", 1, none, 0, 5, row, 4, 62, 31);
    add(32, problem, own, 4, none, 0, 5, row, 3, 94, 67);
    add(33, odd, "P1", 1, none, 0, 5, row, 2, 62, 31);
    add(34, series, "P10", 1, terms, 0, 5, row, 3, 72, 43);
    // Question 36: six prompt lines from top 5 end at 5 + 78 = 83, so its question line at 87 lies
    // under them.
    add(36, "code-deduction", own, 6, asks, 87, 5, row, 4, 131, 110);
    add(38, analogy, "P5", 1, line, 0, 5, row, 4, 81, 48);
    add(40, problem, own, 1, asks, 24, 5, row, 3, 85, 56);
    add(42, anagram, "P7", 2, none, 0, 5, row, 2, 75, 40);
    add(44, syllogism, own, 2, "S1", 0, 3, "syllogism", 1, 83, 53);
    add(45, odd, "P1", 1, none, 0, 5, row, 2, 64, 31);
    add(47, analogy, "P5", 1, line, 0, 5, row, 4, 81, 48);
    add(48, problem, own, 3, none, 0, 5, row, 3, 85, 55);
    add(50, analogy, "P5", 1, line, 0, 5, row, 2, 81, 48);
    add(52, problem, own, 2, asks, 36, 5, row, 2, 85, 55);
    add(53, analogy, "P5", 1, line, 0, 5, row, 2, 81, 48);
    add(54, series, "P11", 1, terms, 0, 8, "row8", 8, 81, 48);
    add(55, odd, "P1", 1, none, 0, 5, row, 3, 64, 31);
    add(56, syllogism, own, 2, "S2", 0, 3, "syllogism", 1, 83, 53);
    add(58, odd, "P1", 1, none, 0, 5, row, 3, 64, 31);
    add(60, problem, own, 3, none, 0, 5, row, 4, 85, 55);
}

void TestTextCatalogue::question()
{
    QFETCH(int, number);
    QFETCH(QString, kind);
    QFETCH(QString, prompt);
    QFETCH(int, promptLines);
    QFETCH(QString, second);
    QFETCH(int, secondTop);
    QFETCH(int, options);
    QFETCH(QString, layout);
    QFETCH(int, correct);
    QFETCH(int, height);
    QFETCH(int, optionsTop);

    // Also confirms that find's position-based lookup matched the right record.
    const BankQuestion &q = find(number);
    QCOMPARE(q.number, number);
    QCOMPARE(BankReader::name(q.kind), kind);
    QCOMPARE(q.prompt, prompt);
    QCOMPARE(q.height, height);
    QVERIFY(q.figures.isEmpty());

    // One bold prompt at 64, 8 (the code deduction's six lines start at 5).
    QList<BankText> bold;
    for (const BankText &t : q.texts)
        if (t.style == BankText::Style::Prompt)
            bold.append(t);
    // Exactly one Prompt-style text; a second bold text or none fails here.
    QCOMPARE(bold.size(), 1);
    const BankText &p = bold.first();
    QCOMPARE(p.left, 64);
    QCOMPARE(p.top, number == 36 ? 5 : 8);
    // A prompt box is as high as its lines, e.g. 3 lines make 39 pixels; textsFitTheirBoxes checks
    // that the text really wraps to that many lines.
    QCOMPARE(p.height, lineHeight * promptLines);
    if (phrases.contains(prompt))
        QCOMPARE(p.text, phrases.value(prompt));
    else if (prompt == QLatin1String("P7"))
        QVERIFY2(anagramPrompt.match(p.text).hasMatch(), qPrintable(p.text));
    else
        QVERIFY(!p.text.isEmpty());

    const QList<BankText> lines = linesOf(q);
    // With a one-line prompt at 8 the bottom is 21, so the default second-text range 23..36 always
    // lies under it.
    const int promptBottom = p.top + p.height;
    if (second.isEmpty()) {
        QVERIFY(lines.isEmpty());
    } else {
        QCOMPARE(lines.size(), 1);
        const BankText &s = lines.first();
        // A non-zero secondTop pins the line exactly; 0 allows any top in 23..36 with a left of
        // 64..69.
        if (secondTop) {
            QCOMPARE(s.top, secondTop);
        } else {
            QVERIFY2(s.left >= 64 && s.left <= 69, qPrintable(at(q, "second text left")));
            QVERIFY2(s.top >= 23 && s.top <= 36, qPrintable(at(q, "second text top")));
        }
        QVERIFY2(s.top >= promptBottom, qPrintable(at(q, "second text under the prompt")));
        if (second == QLatin1String("S1"))
            QCOMPARE(s.text, QStringLiteral("Esta sentença é:"));
        else if (second == QLatin1String("S2"))
            QCOMPARE(s.text, QStringLiteral("Esta afirmação é:"));
        else if (second == QLatin1String("analogy")) {
            // Only question 7 joins its two halves with "assim como"; the others use "como".
            const QString joiner =
                number == 7 ? QStringLiteral("assim como") : QStringLiteral("como");
            const QRegularExpression form(
                QStringLiteral("^\\S.* está para \\S.* %1 \\S.* está para:$").arg(joiner));
            QVERIFY2(form.match(s.text).hasMatch(), qPrintable(s.text));
            // The pattern alone cannot tell the two apart, since ".*" can swallow "assim" before "
            // como ", so the other questions are checked for the longer joiner separately.
            if (number != 7)
                QVERIFY(!s.text.contains(QLatin1String("assim como")));
        } else if (second == QLatin1String("series")) {
            // Terms are separated by " - ". At least five, none empty and none holding a space, so
            // a missing or doubled separator shows up.
            const QStringList termList = s.text.split(QStringLiteral(" - "));
            QVERIFY2(termList.size() >= 5, qPrintable(s.text));
            for (const QString &term : termList)
                QVERIFY2(!term.isEmpty() && !term.contains(QLatin1Char(' ')), qPrintable(s.text));
        } else {
            QVERIFY(!s.text.isEmpty());
        }
        // The two-line question of question 40 is the one line text that wraps.
        QCOMPARE(s.wrap, number == 40);
        // A one-line text is 13 pixels high; question 40's wrapped line is 26.
        QCOMPARE(s.height, number == 40 ? 2 * lineHeight : lineHeight);
    }

    QCOMPARE(int(q.options.size()), options);
    // The checks below go by reading order, not by the order options are stored in the record.
    const QList<BankOption> ordered = inReadingOrder(q.options);
    QCOMPARE(ordered.first().top, optionsTop);
    for (int i = 0; i < ordered.size(); ++i) {
        const BankOption &o = ordered.at(i);
        // Exactly the option at the catalogue's position is marked 1; every other one is 0.
        QCOMPARE(o.mark, i + 1 == correct ? 1 : 0);
        QCOMPARE(o.tab, i); // no text question reorders its options for the keyboard
        QCOMPARE(o.height, 17);
        QVERIFY2(!o.caption.isEmpty(), qPrintable(at(q, "caption")));
    }

    QList<int> lefts;
    for (const BankOption &o : ordered)
        lefts.append(o.left);
    // Every option shares the first one's top, i.e. the options form one row.
    const auto allAtTop = [&] {
        return std::all_of(ordered.begin(), ordered.end(),
                           [&](const BankOption &o) { return o.top == optionsTop; });
    };
    // Each gap is between neighbours in reading order. With fewer than two options the loop does
    // not run and the check passes.
    const auto gapsWithin = [&](int least, int most) {
        for (int i = 1; i < lefts.size(); ++i) {
            const int gap = lefts.at(i) - lefts.at(i - 1);
            if (gap < least || gap > most)
                return false;
        }
        return true;
    };
    // A five-option row must start at 60..68, end at 316..373 and keep each gap within 55..100
    // pixels.
    if (layout == QLatin1String("row")) {
        QVERIFY(allAtTop());
        QVERIFY2(lefts.first() >= 60 && lefts.first() <= 68, qPrintable(at(q, "first option")));
        QVERIFY2(lefts.last() >= 316 && lefts.last() <= 373, qPrintable(at(q, "last option")));
        QVERIFY2(gapsWithin(55, 100), qPrintable(at(q, "option spacing")));
    } else if (layout == QLatin1String("row8")) {
        QVERIFY(allAtTop());
        QCOMPARE(lefts.first(), 68);
        QCOMPARE(lefts.last(), 340);
        QVERIFY2(gapsWithin(38, 40), qPrintable(at(q, "option spacing")));
    } else if (layout == QLatin1String("letters")) {
        QVERIFY(allAtTop());
        // Five letter options at a fixed 38-pixel pitch.
        QCOMPARE(lefts, (QList<int>{140, 178, 216, 254, 292}));
    } else if (layout == QLatin1String("syllogism")) {
        QVERIFY(allAtTop());
        QCOMPARE(lefts, (QList<int>{92, 178, 240}));
        QList<int> widths;
        QStringList captions;
        for (const BankOption &o : ordered) {
            widths.append(o.width);
            captions.append(o.caption);
        }
        // With these widths the options end at 176 and 234, left of the next options at 178 and
        // 240.
        QCOMPARE(widths, (QList<int>{85, 57, 121}));
        QCOMPARE(captions, syllogismCaptions);
    } else if (layout == QLatin1String("column")) {
        for (int i = 0; i < ordered.size(); ++i) {
            QCOMPARE(ordered.at(i).left, 68);
            QCOMPARE(ordered.at(i).top, 40 + 17 * i);
            QCOMPARE(ordered.at(i).width, 261);
        }
    } else {
        // A layout name in the table that no branch knows fails the row instead of passing
        // unchecked.
        QFAIL("unknown layout in the table");
    }
}

void TestTextCatalogue::anagramsShareTheirCategories()
{
    // The three Portuguese anagrams; correct holds each one's keyed position in reading order,
    // counted from 1.
    const QList<int> numbers = {2, 21, 42};
    const QList<int> correct = {5, 4, 2};
    QStringList shared;
    QSet<QString> letterGroups;
    for (int i = 0; i < numbers.size(); ++i) {
        const BankQuestion &q = find(numbers.at(i));
        QStringList captions;
        for (const BankOption &o : inReadingOrder(q.options))
            captions.append(o.caption);
        // The first question's captions become the reference; the other two must match it in
        // content and order.
        if (shared.isEmpty())
            shared = captions;
        QCOMPARE(captions, shared);
        QCOMPARE(inReadingOrder(q.options).at(correct.at(i) - 1).mark, 1);
        // Each prompt must be the first text of its record and match the Portuguese anagram form.
        const auto match = anagramPrompt.match(q.texts.first().text);
        QVERIFY(match.hasMatch());
        letterGroups.insert(match.captured(1));
    }
    // The five shared captions are distinct, and the three letter groups differ from one another.
    QCOMPARE(QSet<QString>(shared.begin(), shared.end()).size(), 5);
    QCOMPARE(letterGroups.size(), 3);
}

void TestTextCatalogue::anagramsHideTheirAnswer_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("word");     // the word the letters spell
    QTest::addColumn<QString>("category"); // what it names: the key's caption
    // Row names are "pt 2", "en 21" and so on, so the same number can appear in both languages.
    const auto row = [](Language language, int number, const char *word, const char *category) {
        QTest::addRow("%s %d", language == Language::English ? "en" : "pt", number)
            << language << number << QString::fromUtf8(word) << QString::fromUtf8(category);
    };
    row(Language::Portuguese, 2, "TAMBOR", "Instrumento");
    row(Language::Portuguese, 21, "ESGRIMA", "Esporte");
    row(Language::Portuguese, 42, "ROUXINOL", "Animal");
    row(Language::English, 2, "GUITAR", "Instrument");
    row(Language::English, 21, "ARCHERY", "Sport");
    row(Language::English, 42, "ANTELOPE", "Animal");
}

void TestTextCatalogue::anagramsHideTheirAnswer()
{
    QFETCH(Language, language);
    QFETCH(int, number);
    QFETCH(QString, word);
    QFETCH(QString, category);
    // English rows read m_english; anagramPrompt is Portuguese, so the looser quoted pattern below
    // serves both languages.
    const BankQuestion &q =
        (language == Language::English ? m_english : m_bank).questions().at(number - 1);
    QCOMPARE(BankReader::name(q.kind), QStringLiteral("anagram-category"));
    // The capitals between quotes, letter for letter the hidden word's.
    static const QRegularExpression quoted(QStringLiteral("\"([A-Z]+)\""));
    const auto match = quoted.match(q.texts.first().text);
    QVERIFY2(match.hasMatch(), qPrintable(q.texts.first().text));
    QString letters = match.captured(1);
    QString wanted = word;
    // Sorting both strings compares letter counts: TAMBOR sorts to ABMORT, and the quoted letters
    // must sort to the same.
    std::sort(letters.begin(), letters.end());
    std::sort(wanted.begin(), wanted.end());
    QCOMPARE(letters, wanted);
    // Equal sorted letters would also hold if the prompt quoted the answer itself unchanged, which
    // this refuses.
    QVERIFY2(match.captured(1) != word, "the letters are rearranged");
    // keyedOption gives an index into q.options in record order, not in reading order.
    QCOMPARE(q.options.at(q.keyedOption()).caption, category);
}

void TestTextCatalogue::seriesOptionsAreTermsOfTheirSeries_data()
{
    QTest::addColumn<int>("number");
    // everyTerm means the options are exactly the series' terms, all of them and in series order;
    // inWords means captions are Portuguese number words.
    QTest::addColumn<bool>("everyTerm"); // all terms offered, in series order
    QTest::addColumn<bool>("inWords");
    QTest::newRow("15") << 15 << true << false;
    QTest::newRow("26") << 26 << false << false;
    QTest::newRow("34") << 34 << false << true;
    QTest::newRow("54") << 54 << true << false;
}

void TestTextCatalogue::seriesOptionsAreTermsOfTheirSeries()
{
    QFETCH(int, number);
    QFETCH(bool, everyTerm);
    QFETCH(bool, inWords);
    const BankQuestion &q = find(number);
    // The series is the question's first Line text in top order, split as question() split it.
    const QStringList terms = linesOf(q).first().text.split(QStringLiteral(" - "));
    QStringList offered;
    for (const BankOption &o : inReadingOrder(q.options)) {
        if (!inWords) {
            offered.append(o.caption);
            continue;
        }
        const int value = numberWordValue(o.caption);
        // A caption that numberWordValue cannot read gives -1 and fails here. Its first letter
        // must be a capital, which the lowercasing there allows.
        QVERIFY2(value > 0, qPrintable(o.caption));
        QVERIFY2(o.caption.at(0).isUpper(), qPrintable(o.caption));
        // Word captions are turned into digits so they can be compared with the series' terms.
        offered.append(QString::number(value));
    }
    if (everyTerm) {
        QCOMPARE(offered, terms);
        return;
    }
    // Five of the terms, in the order they stand in the series.
    int from = 0;
    for (const QString &term : offered) {
        const int found = int(terms.indexOf(term, from));
        QVERIFY2(found >= 0, qPrintable(at(q, term + " is no later term of the series")));
        from = found + 1;
    }
}

void TestTextCatalogue::codeAnalogiesAskForDigitStrings_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("11") << 11;
    QTest::newRow("20") << 20;
}

void TestTextCatalogue::codeAnalogiesAskForDigitStrings()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    // Group 1 is the letter word and group 2 what it becomes; group 3 is what the options must
    // transform. Groups 2 and 3 may hold letters or digits.
    const QRegularExpression form(
        QStringLiteral("^([A-Z]+) está para ([A-Z0-9]+) como ([A-Z0-9]+) está para:$"));
    const auto match = form.match(linesOf(q).first().text);
    QVERIFY2(match.hasMatch(), qPrintable(linesOf(q).first().text));
    // A transformation keeps the length: the answer is as long as what it transforms.
    QCOMPARE(match.captured(2).size(), match.captured(1).size());
    // Every option must be a digit string as long as group 3.
    const qsizetype length = match.captured(3).size();
    const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QSet<QString> seen;
    for (const BankOption &o : q.options) {
        QVERIFY2(digits.match(o.caption).hasMatch(), qPrintable(o.caption));
        QCOMPARE(o.caption.size(), length);
        seen.insert(o.caption);
    }
    // Five distinct captions: two options with the same digits would give fewer.
    QCOMPARE(seen.size(), 5);
}

void TestTextCatalogue::orderDeductionSpeaksOfItsFourSentences()
{
    // The question line must not promise more sentences than the four offered.
    const BankQuestion &q = find(18);
    // Question 18 has four options; a question line mentioning "cinco" or not ending in a question
    // mark fails.
    const QString asked = linesOf(q).first().text;
    QVERIFY2(!asked.contains(QLatin1String("cinco")), qPrintable(asked));
    QVERIFY2(asked.endsWith(QLatin1Char('?')), qPrintable(asked));
}

void TestTextCatalogue::textsFitTheirBoxes_data()
{
    QList<int> all;
    // All 60 questions, figure questions included; their figure letters are skipped inside the
    // test.
    for (int n = 1; n <= 60; ++n)
        all.append(n);
    addFittingRows(all);
}

void TestTextCatalogue::textsFitTheirBoxes()
{
    QFETCH(QString, family);
    const BankQuestion &q = fittingQuestion();
    const QFont regular = fittingFont(false);
    const QFont bold = fittingFont(true);
    // A face resolved to something other than the requested family would make the fewer-fonts rows
    // measure the wrong face.
    if (!family.isEmpty())
        QCOMPARE(QFontInfo(regular).family(), family);
    for (const BankText &t : q.texts) {
        if (t.style != BankText::Style::Prompt && t.style != BankText::Style::Line)
            continue; // a figure's letter: the same in both banks, checked with its figure
        const bool prompt = t.style == BankText::Style::Prompt;
        const QString what = at(q, t.text.left(30));
        // Every box is a whole number of 13-pixel lines.
        QVERIFY2(t.height % lineHeight == 0, qPrintable(what));
        if (prompt || t.wrap) {
            // Wrapped boxes start at 64 or later, so a width above panelWidth - 64 would run past
            // the panel.
            QVERIFY2(t.width <= panelWidth - 64, qPrintable(what));
            // Prompts are drawn bold, wrapped lines regular.
            const int lines = wrappedLines(prompt ? bold : regular, t.text, t.width);
            // With the program's fonts exactly as many lines as the box is
            // high: no clipped last line, no empty one. With wider fonts
            // still none clipped.
            if (family.isEmpty())
                QCOMPARE(lines, t.height / lineHeight);
            else
                QVERIFY2(lines <= t.height / lineHeight, qPrintable(what));
        } else {
            // A single-line box has no line breaks and must be at least as wide as its text in the
            // row's font.
            QVERIFY2(!t.text.contains(QLatin1Char('\n')), qPrintable(what));
            QVERIFY2(t.width >= QFontMetrics(regular).horizontalAdvance(t.text), qPrintable(what));
            QCOMPARE(t.height, lineHeight);
        }
    }
}

void TestTextCatalogue::captionsFitTheirOptions_data()
{
    addFittingRows(textQuestions);
}

void TestTextCatalogue::captionsFitTheirOptions()
{
    const BankQuestion &q = fittingQuestion();
    const QFontMetrics metrics(fittingFont(false));
    for (const BankOption &o : q.options) {
        // The caption's start, its advance in the row's regular font and a 3-pixel margin; the
        // option must be at least that wide.
        const int needed = captionLeft + metrics.horizontalAdvance(o.caption) + 3;
        QVERIFY2(o.width >= needed, qPrintable(at(q, QStringLiteral("\"%1\" needs %2 px, has %3")
                                                         .arg(o.caption)
                                                         .arg(needed)
                                                         .arg(o.width))));
    }
}

void TestTextCatalogue::elementsStayInsideAndApart_data()
{
    // Boxes come from the records and do not change with the font, so the DejaVu Sans rows are
    // left out.
    addFittingRows(textQuestions, false); // boxes only: the same in any font
}

void TestTextCatalogue::elementsStayInsideAndApart()
{
    const BankQuestion &q = fittingQuestion();
    // The panel spans panelWidth by the question's own height, from the origin.
    const QRect panel(0, 0, panelWidth, q.height);
    QList<QRect> texts;
    for (const BankText &t : q.texts)
        texts.append(QRect(t.left, t.top, t.width, t.height));
    QList<QRect> options;
    for (const BankOption &o : q.options)
        options.append(QRect(o.left, o.top, o.width, o.height));

    // QRect::contains with a rectangle needs the whole box inside the panel, edges included.
    for (const QRect &r : texts + options)
        QVERIFY2(panel.contains(r), qPrintable(at(q, QStringLiteral("%1,%2 %3x%4 outside")
                                                         .arg(r.x())
                                                         .arg(r.y())
                                                         .arg(r.width())
                                                         .arg(r.height()))));
    // Texts have white backgrounds: one over another or over an option hides it.
    for (int i = 0; i < texts.size(); ++i) {
        // Each pair of texts is checked once. QRect edges are inclusive, so boxes that only touch
        // side by side do not intersect.
        for (int j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts.at(i).intersects(texts.at(j)), qPrintable(at(q, "texts overlap")));
        for (const QRect &o : options)
            QVERIFY2(!texts.at(i).intersects(o), qPrintable(at(q, "a text covers an option")));
    }
    // Options are checked pairwise in the same way, e.g. the syllogism options ending at 176 and
    // starting at 178 pass.
    for (int i = 0; i < options.size(); ++i)
        for (int j = i + 1; j < options.size(); ++j)
            QVERIFY2(!options.at(i).intersects(options.at(j)),
                     qPrintable(at(q, "options overlap")));
}

QTEST_MAIN(TestTextCatalogue)
#include "tst_textcatalogue.moc"
