#include "controls/Accessibility.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/SpokenForm.h"
#include "questions/TLMDRadioButton.h"
#include "support/AccessibleTree.h"
#include "support/Records.h"

#include <QRegularExpression>
#include <QTest>

using Kind = BankQuestion::Kind;
Q_DECLARE_METATYPE(BankQuestion::Kind)
Q_DECLARE_METATYPE(BankQuestion)
Q_DECLARE_METATYPE(Language)

// What a listener hears of the bank. A Portuguese voice (espeak-ng, Orca's
// default on Debian) reads a word of capitals as a word ("BRAMOT" as
// "bramótchi"), a digit string as one number ("518293" as "quinhentos e
// dezoito mil..."), "9h40" as "nove agá quarenta", and a capital E before a
// word as the word "e". So in the accessible texts the letters and digits of
// an anagram or a code stand one by one, abbreviations are written out, and
// no sign is left glued to a word; the screen keeps the written texts. An
// English voice (espeak-ng's "en") reads "9:40" well but "$12.00" as "dollar
// twelve point zero zero", "14 in." as "fourteen in" and a capital A before
// a word as the article: the English items follow rules of their own.
class TestSpokenForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibility(); }
    void writtenAndSpoken_data();
    void writtenAndSpoken();
    void figureLettersSignBySign();
    void questionReadFromItsRecord_data();
    void questionReadFromItsRecord();
    void englishItemsHeardAsMeant_data();
    void englishItemsHeardAsMeant();
    void wholeBankHeardAsMeant_data();
    void wholeBankHeardAsMeant();
};

void TestSpokenForms::writtenAndSpoken_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    const auto rowIn = [](Language language, const char *name, Kind kind, const char *written,
                          const char *spoken) {
        QTest::newRow(name) << language << kind << QString::fromUtf8(written)
                            << QString::fromUtf8(spoken);
    };
    const auto row = [&rowIn](const char *name, Kind kind, const char *written,
                              const char *spoken) {
        rowIn(Language::Portuguese, name, kind, written, spoken);
    };
    const auto en = [&rowIn](const char *name, Kind kind, const char *written, const char *spoken) {
        rowIn(Language::English, name, kind, written, spoken);
    };
    row("anagram", Kind::AnagramCategory,
        R"(Se você rearranjasse as letras "BRAMOT", você teria o nome de um:)",
        "Se você rearranjasse as letras B, R, A, M, O, T, você teria o nome de um:");
    row("letter code and digit code", Kind::CodeAnalogy,
        "CINEMA está para NICAME como 518293 está para:",
        "C, I, N, E, M, A, está para N, I, C, A, M, E, como 5, 1, 8, 2, 9, 3, está para:");
    row("code as an option", Kind::CodeAnalogy, "3514", "3, 5, 1, 4");
    row("code at the end", Kind::CodeAnalogy, "é BADE.", "é B, A, D, E.");
    row("number of a word problem", Kind::WordProblem, "Numa turma de 40 alunos, 60% são meninas.",
        "Numa turma de 40 alunos, 60% são meninas.");
    row("word of capitals elsewhere", Kind::VerbalOddOneOut, "ONU", "ONU");
    row("capitalised word", Kind::AnagramCategory, "Instrumento", "Instrumento");
    row("time", Kind::WordProblem, "sai às 9h40 e percorre", "sai às 9 horas e 40 e percorre");
    row("full hour", Kind::WordProblem, "13h00", "13 horas");
    row("one o'clock", Kind::WordProblem, "1h05", "1 hora e 5");
    row("money", Kind::WordProblem, "custa R$ 12,00 e", "custa 12 reais e");
    row("one real", Kind::WordProblem, "R$ 1,00", "1 real");
    row("with cents", Kind::WordProblem, "R$ 3,50", "3 reais e 50 centavos");
    row("inches", Kind::WordProblem, "14 pol.", "14 polegadas");
    row("distance and speed", Kind::WordProblem, "percorre 200 km a 80 km/h, com",
        "percorre 200 quilômetros a 80 quilômetros por hora, com");
    row("English marks in Portuguese", Kind::WordProblem, "às 9:40 por $12.00",
        "às 9:40 por $12.00");

    en("en anagram", Kind::AnagramCategory,
       R"(If you rearranged the letters "RUGAIT", you would have)",
       "If you rearranged the letters R, U, G, A, I, T, you would have");
    en("en letter code and digit code", Kind::CodeAnalogy, "CINEMA is to NICAME as 518293 is to:",
       "C, I, N, E, M, A, is to N, I, C, A, M, E, as 5, 1, 8, 2, 9, 3, is to:");
    en("en code as an option", Kind::CodeAnalogy, "3514", "3, 5, 1, 4");
    en("en word of capitals elsewhere", Kind::VerbalOddOneOut, "NATO", "NATO");
    en("en time", Kind::WordProblem, "leaves at 9:40 and travels", "leaves at 9 40 and travels");
    en("en time before ten past", Kind::WordProblem, "at 1:05", "at 1 oh 5");
    en("en full hour", Kind::WordProblem, "12:00", "12 o'clock");
    en("en money", Kind::WordProblem, "costs $12.00 and", "costs 12 dollars and");
    en("en one dollar", Kind::WordProblem, "$1.00", "1 dollar");
    en("en with cents", Kind::WordProblem, "$3.50", "3 dollars and 50 cents");
    en("en one cent", Kind::WordProblem, "$2.01", "2 dollars and 1 cent");
    en("en inches", Kind::WordProblem, "14 in.", "14 inches");
    en("en one inch", Kind::WordProblem, "1 in.", "1 inch");
    en("en distance and speed", Kind::WordProblem, "travels 200 km at 80 km/h, with",
       "travels 200 kilometres at 80 kilometres per hour, with");
    en("en decimal and percent", Kind::WordProblem, "3.4 litres, 47.5%", "3.4 litres, 47.5%");
    en("en Portuguese marks in English", Kind::WordProblem, "9h40, R$ 12,00, 14 pol.",
       "9h40, R$ 12,00, 14 pol.");
}

void TestSpokenForms::writtenAndSpoken()
{
    QFETCH(Language, language);
    QFETCH(Kind, kind);
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenForm::text(kind, written, language), spoken);
}

void TestSpokenForms::figureLettersSignBySign()
{
    QCOMPARE(SpokenForm::letters(QStringLiteral("E6")), QStringLiteral("E, 6"));
    QCOMPARE(SpokenForm::letters(QStringLiteral("A")), QStringLiteral("A"));
}

namespace {

using Records::text;

BankFigure figure(int left, int top, const QString &words, bool part = false)
{
    BankFigure f;
    f.left = left;
    f.top = top;
    f.width = 20;
    f.height = 20;
    f.description = words;
    f.part = part;
    return f;
}

BankOption option(int left, int top)
{
    BankOption o;
    o.left = left;
    o.top = top;
    o.width = 18;
    o.height = 17;
    return o;
}

} // namespace

void TestSpokenForms::questionReadFromItsRecord_data()
{
    QTest::addColumn<BankQuestion>("question");
    QTest::addColumn<QString>("spoken");

    BankQuestion code;
    code.kind = Kind::CodeAnalogy;
    code.texts = {text(BankText::Style::Line, 64, 30, "BADE está para 2145 como CEDA está para:"),
                  text(BankText::Style::Prompt, 64, 8,
                       "Qual das cinco alternativas faz a "
                       "melhor comparação?")};
    code.options = {option(64, 48)};
    QTest::newRow("code analogy") << code
                                  << "Qual das cinco alternativas faz a melhor comparação? B, A, "
                                     "D, E, está para 2, 1, 4, 5, como C, E, D, A, está para:";

    // Figures listed out of place; the part, the letter and the figure beside
    // the options are not read with the prompt.
    BankQuestion analogy;
    analogy.kind = Kind::FigureAnalogy;
    analogy.texts = {text(BankText::Style::Line, 180, 32, "assim como"),
                     text(BankText::Style::Prompt, 64, 8, "Qual?"),
                     text(BankText::Style::Line, 100, 32, "está para"),
                     text(BankText::Style::Line, 260, 32, "está para:"),
                     text(BankText::Style::Big, 70, 30, "A")};
    analogy.figures = {figure(240, 28, "triângulo"), figure(64, 28, "círculo"),
                       figure(68, 30, "ponto", true), figure(160, 28, "quadrado"),
                       figure(90, 60, "losango")};
    analogy.options = {option(64, 60)};
    QTest::newRow("figures in place")
        << analogy << "Qual? círculo está para quadrado assim como triângulo está para:";
}

void TestSpokenForms::questionReadFromItsRecord()
{
    QFETCH(BankQuestion, question);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenForm::question(question), spoken);
}

// A handful of the shipped English items, one for each rule: what is heard
// of the question and of one option (-1: none).
void TestSpokenForms::englishItemsHeardAsMeant_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("spokenOption");
    QTest::newRow("anagram spelled")
        << 42
        << "If you rearranged the letters L, O, P, E, A, N, E, T, you would have the name of a:"
        << 1 << "Animal";
    QTest::newRow("codes spelled")
        << 20
        << "Which of the five makes the best comparison? C, I, N, E, M, A, is to N, I, C, A, M, "
           "E, as 5, 1, 8, 2, 9, 3, is to:"
        << 3 << "8, 1, 5, 3, 9, 2";
    QTest::newRow("dollars")
        << 6
        << "At the stationer's, a notebook costs 12 dollars and a pen costs 3 dollars less than "
           "the notebook. How much will someone pay in all for two notebooks and three pens?"
        << 1 << "51 dollars";
    QTest::newRow("inches")
        << 40
        << "A monitor's rectangular screen measures 12 by 16 inches. How long is the diagonal "
           "of this screen, that is, the distance between two opposite corners?"
        << 2 << "20 inches";
    QTest::newRow("time, distance and speed")
        << 52
        << "A train leaves the station at 9 40 and travels 200 kilometres at 80 kilometres per "
           "hour, with a single 15-minute stop halfway. What time does it reach its destination?"
        << 4 << "1 10";
    QTest::newRow("letter A before a word")
        << 25 << "Which of the five drawings is least like the other four?" << 4
        << "diamond with the letter A, and the number 1 inside";
}

void TestSpokenForms::englishItemsHeardAsMeant()
{
    QFETCH(int, number);
    QFETCH(QString, question);
    QFETCH(int, option);
    QFETCH(QString, spokenOption);
    const BankQuestion q = QuestionBank::shipped(Language::English).questions().at(number - 1);
    QCOMPARE(q.language, Language::English);
    QCOMPARE(SpokenForm::question(q), question);
    QCOMPARE(SpokenForm::option(q, q.options.at(option)), spokenOption);
}

// Every text a reader is given of every question, through the accessible
// tree of the opened question area, is free of what a voice misreads; every
// option on screen keeps its written caption.
void TestSpokenForms::wholeBankHeardAsMeant_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("abbreviations");
    QTest::addColumn<QString>("loneLetter"); // a letter a voice takes for a word, as a pattern
    QTest::newRow("Portuguese") << Language::Portuguese
                                << QStringLiteral(R"(\d+h\d|\bpol\.|R\$|\bkm\b)")
                                << QStringLiteral(R"((?:^|[\s,])E \p{Ll})");
    QTest::newRow("English") << Language::English << QStringLiteral(R"(\d:\d|\d\s?in\.|\$|\bkm\b)")
                             << QStringLiteral(R"(\bletter A \p{Ll})");
}

void TestSpokenForms::wholeBankHeardAsMeant()
{
    QFETCH(Language, language);
    QFETCH(QString, abbreviations);
    QFETCH(QString, loneLetter);
    const QuestionBank bank = QuestionBank::shipped(language);
    QVERIFY2(bank.error().isEmpty(), qPrintable(bank.error()));
    QWidget window;
    auto *area = new QuestionArea(bank, &window);
    area->setOpenToKeyboard(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRegularExpression capitals(QStringLiteral(R"(\p{Lu}{2,})"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression digits(QStringLiteral(R"(\d{2,})"));
    const QRegularExpression abbreviation(abbreviations);
    // A letter against a digit ("E6"), or a letter standing alone before a
    // word, which a voice takes for a word: the Portuguese "e" ("a letra E e o
    // número"), the English article ("the letter A and the number").
    const QRegularExpression glued(QStringLiteral(R"(\p{L}\d|\d\p{L}|%1)").arg(loneLetter),
                                   QRegularExpression::UseUnicodePropertiesOption);
    int texts = 0, codeTexts = 0;
    for (QuestionPanel *panel : area->panels()) {
        const BankQuestion &q = bank.questions().at(panel->number() - 1);
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(panel);
        QStringList heard{group->text(QAccessible::Description)};
        for (QAccessibleInterface *item : AccessibleTree::shownBelow(panel))
            heard << item->text(QAccessible::Name) << item->text(QAccessible::Description);
        const bool code = q.kind == Kind::AnagramCategory || q.kind == Kind::CodeAnalogy;
        for (const QString &words : std::as_const(heard)) {
            const QString where = QStringLiteral("question %1: %2").arg(q.number).arg(words);
            ++texts;
            QVERIFY2(!abbreviation.match(words).hasMatch(), qPrintable(where));
            QVERIFY2(!glued.match(words).hasMatch(), qPrintable(where));
            if (!code)
                continue;
            ++codeTexts;
            QVERIFY2(!capitals.match(words).hasMatch(), qPrintable(where));
            QVERIFY2(!digits.match(words).hasMatch(), qPrintable(where));
        }
        const QList<TLMDRadioButton *> options = panel->options();
        for (const BankOption &o : q.options)
            QVERIFY(std::any_of(options.cbegin(), options.cend(),
                                [&o](const auto *b) { return b->text() == o.caption; }));
    }
    QVERIFY(texts > 600);
    QVERIFY(codeTexts >= 25);
}

QTEST_MAIN(TestSpokenForms)
#include "tst_spokenforms.moc"
