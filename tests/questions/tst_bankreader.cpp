/*
 * Drives QuestionBank::load with small JSON banks written to temporary files, to pin down what the
 * reader accepts and how it refuses. Two well-formed banks are the base: a Portuguese one, and
 * English words read over it. Each fault row names a path into one of them and a value to set
 * there, or to take out. changed() applies that value, and refusedWithTheRowsFault loads the
 * result and expects the row's error prefix, no questions and zero content height. Other tests
 * check that the compiled-in banks equal what the reader makes of the JSON files, that English
 * values override only the fields they give, and that malformed JSON is reported.
 */
#include "questions/QuestionBank.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

// The bank is read whole or not at all: a record with one fault, of the kind
// an editor of bank.json makes, is refused with the question, the field and
// the value, and nothing of the bank is kept.

namespace {

// Two well-formed questions: a text question, and a figure question with an
// element of every type and caption-less options.
const char *const wellFormed = R"({"questions": [
  {"number": 1, "kind": "verbal-odd-one-out", "prompt": "P1", "height": 72, "tab": 1,
   "texts": [
     {"style": "prompt", "left": 64, "top": 8, "width": 385, "height": 13,
      "text": "Qual dos cinco é menos similar aos outros quatro?"},
     {"style": "line", "left": 64, "top": 24, "width": 200, "height": 13, "text": "Uma linha",
      "wrap": true}],
   "figures": [],
   "options": [
     {"left": 64, "top": 40, "width": 60, "height": 17, "caption": "Laranja", "mark": 0, "tab": 0},
     {"left": 140, "top": 40, "width": 60, "height": 17, "caption": "Batata", "mark": 1, "tab": 1}]},
  {"number": 2, "kind": "figure-odd-one-out", "prompt": "P2", "height": 96, "tab": 0,
   "texts": [
     {"style": "prompt", "left": 64, "top": 8, "width": 385, "height": 13,
      "text": "Qual dos cinco desenhos é menos similar aos outros quatro?"}],
   "figures": [
     {"type": "picture", "left": 86, "top": 40, "width": 51, "height": 40, "image": "q22_1.svg",
      "description": "triângulo"},
     {"type": "plain", "left": 90, "top": 50, "width": 2, "height": 9, "outline": "white",
      "description": "abertura", "part": true},
     {"type": "shape", "left": 170, "top": 42, "width": 33, "height": 33,
      "settings": {"Shape": "gstCircle", "SurfaceType": "stBrushTransparent",
                   "Pattern": "bsSolid", "ForeColor": "clBlack", "OutlineWidth": 2},
      "description": "círculo preto"},
     {"type": "letter", "style": "big", "left": 180, "top": 50, "width": 14, "height": 18,
      "text": "A", "description": "A", "part": true}],
   "options": [
     {"left": 64, "top": 50, "width": 18, "height": 17, "caption": "", "mark": 0, "tab": 1,
      "description": "triângulo"},
     {"left": 148, "top": 50, "width": 18, "height": 17, "caption": "", "mark": 1, "tab": 0,
      "description": "círculo preto"}]}
]})";

// The English words of the two questions above: the key of the text question
// moved, a caption widened, a text moved, the figure question's panel higher.
const char *const wellFormedEnglish = R"({"questions": [
  {"number": 1, "kind": "verbal-odd-one-out",
   "texts": [
     {"text": "Which of the five is least like the other four?"},
     {"text": "A line", "top": 26, "width": 150}],
   "options": [
     {"caption": "Potato", "mark": 1, "width": 70},
     {"caption": "Orange", "mark": 0}]},
  {"number": 2, "kind": "figure-odd-one-out", "height": 100,
   "texts": [
     {"text": "Which of the five drawings is least like the other four?"}],
   "figures": [
     {"description": "triangle"}, {"description": "opening"},
     {"description": "black circle"}, {"description": "A"}],
   "options": [
     {"description": "triangle", "mark": 0},
     {"description": "black circle", "mark": 1}]}
]})";

// `node` with the value at `path` ("questions[1].figures[2].settings.Shape")
// set to `value`, or taken out when `value` is undefined.
QJsonValue changed(const QJsonValue &node, QStringList path, const QJsonValue &value)
{
    // Recursion ends when the path runs out: the node at that point is replaced by the value
    // whole.
    if (path.isEmpty())
        return value;
    const QString step = path.takeFirst();
    if (step.startsWith(QLatin1Char('['))) {
        QJsonArray array = node.toArray();
        // Strips the brackets, so "[12]" yields "12" and then 12.
        const int index = step.mid(1, step.size() - 2).toInt();
        // QJsonArray::replace only changes an existing element, so array steps must name elements
        // present in the base JSON.
        array.replace(index, changed(array.at(index), path, value));
        return array;
    }
    QJsonObject object = node.toObject();
    // Removal happens only at the last step; otherwise insert adds a missing key, which is how
    // rows add unknown fields such as "descripton" or "settings.Outline".
    if (path.isEmpty() && value.isUndefined())
        object.remove(step);
    else
        object.insert(step, changed(object.value(step), path, value));
    return object;
}

QStringList steps(const QString &path)
{
    // Dots match neither alternative, so they only separate steps:
    // "questions[1].figures[2].settings.Shape" gives questions, [1], figures, [2], settings,
    // Shape.
    static const QRegularExpression step(QStringLiteral(R"(\w+|\[\d+\])"));
    QStringList found;
    for (auto it = step.globalMatch(path); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

bool written(QTemporaryFile &file, const QByteArray &json)
{
    // Short-circuits on the first failure; the write must take every byte, and the flush puts the
    // bytes in the file before the reader opens it by name.
    return file.open() && file.write(json) == json.size() && file.flush();
}

QuestionBank loaded(const QByteArray &json)
{
    // QTemporaryFile deletes the file when destroyed, so load must run while this object is still
    // alive, as it does below.
    QTemporaryFile file;
    if (!written(file, json))
        return {};
    return QuestionBank::load(file.fileName());
}

// The English bank of `json` over the well-formed Portuguese one.
QuestionBank loadedEnglish(const QByteArray &json)
{
    QTemporaryFile portuguese;
    QTemporaryFile english;
    // Both files must outlive the load call below.
    if (!written(portuguese, wellFormed) || !written(english, json))
        return {};
    // The English file is read over the Portuguese one; the language argument selects the English
    // result.
    return QuestionBank::load(portuguese.fileName(), english.fileName(), Language::English);
}

// Read-only counterpart of changed: a step that is missing yields an undefined value, because
// QJsonObject::value and QJsonArray::at both return Undefined for absent entries.
QJsonValue at(const QJsonValue &node, const QStringList &path)
{
    QJsonValue value = node;
    for (const QString &step : path)
        value = step.startsWith(QLatin1Char('['))
                    ? value.toArray().at(step.mid(1, step.size() - 2).toInt())
                    : value.toObject().value(step);
    return value;
}

} // namespace

// Compares the reader's results and error messages; several cases are table-driven through the
// matching _data slots.
class TestBankReader : public QObject
{
    Q_OBJECT

private slots:
    void shippedBankIsTheFile_data();
    void shippedBankIsTheFile();
    void wellFormedBankLoads();
    void oneFaultRefusesTheBank_data();
    void oneFaultRefusesTheBank();
    void englishWordsOverThePortugueseRecords();
    void englishBankDisagreeingIsRefused_data();
    void englishBankDisagreeingIsRefused();
    void unreadableFiles_data();
    void unreadableFiles();
};

// Needed so Language can be a QTest column type; each test program declares it for itself.
Q_DECLARE_METATYPE(Language)

void TestBankReader::shippedBankIsTheFile_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Portuguese") << Language::Portuguese;
    QTest::newRow("English") << Language::English;
}

void TestBankReader::shippedBankIsTheFile()
{
    // The program carries the banks as compiled data: each must hold exactly
    // what the reader reads from bank.json, and from bank.en.json over it,
    // field for field.
    QFETCH(Language, language);
    // QStringLiteral needs a literal, so the macro must expand to a string literal naming the JSON
    // file.
    const QString portuguese = QStringLiteral(RACIOMAR_BANK_JSON);
    const QuestionBank file =
        language == Language::Portuguese
            ? QuestionBank::load(portuguese)
            : QuestionBank::load(portuguese, QStringLiteral(RACIOMAR_BANK_EN_JSON), language);
    // Comparing with an empty QString prints the reader's error when loading fails.
    QCOMPARE(file.error(), QString());
    const QList<BankQuestion> shipped = QuestionBank::shipped(language).questions();
    QCOMPARE(shipped.size(), 60);
    QCOMPARE(shipped.size(), file.questions().size());
    // Compares record by record with BankQuestion's operator==, and names the 1-based question
    // that differs.
    for (qsizetype i = 0; i < shipped.size(); ++i)
        QVERIFY2(shipped.at(i) == file.questions().at(i),
                 qPrintable(QStringLiteral("questão %1 differs").arg(i + 1)));
}

void TestBankReader::wellFormedBankLoads()
{
    // The raw literal converts to the QByteArray that loaded() takes.
    const QuestionBank bank = loaded(wellFormed);
    QCOMPARE(bank.error(), QString());
    QCOMPARE(bank.questions().size(), 2);
    const BankQuestion &figures = bank.questions().at(1);
    QCOMPARE(figures.figures.size(), 4);
    // The second question's options are caption-less, so each carries a description.
    QCOMPARE(figures.options.at(0).description, QStringLiteral("triângulo"));
}

namespace {

// The columns of a table of records with one fault each.
void addFaultColumns()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value"); // undefined: the field taken out
    QTest::addColumn<QString>("error");    // how the error starts
}

// Paths are plain ASCII and go in as Latin-1; messages contain accented letters and go in as
// UTF-8.
void row(const char *name, const char *path, const QJsonValue &value, const char *error)
{
    QTest::newRow(name) << QString::fromLatin1(path) << value << QString::fromUtf8(error);
}

} // namespace

void TestBankReader::oneFaultRefusesTheBank_data()
{
    addFaultColumns();
    // An undefined value makes changed() remove the field instead of setting it.
    const QJsonValue out(QJsonValue::Undefined);
    // Names the reader does not know.
    row("question kind", "questions[0].kind", "verbal-odd-one-on",
        R"(questão 1, kind: valor desconhecido "verbal-odd-one-on")");
    row("prompt phrase", "questions[0].prompt", "P12",
        R"(questão 1, prompt: valor desconhecido "P12")");
    row("text style", "questions[0].texts[0].style", "bold",
        R"(questão 1, texts[0].style: valor desconhecido "bold")");
    row("figure type", "questions[1].figures[2].type", "shap",
        R"(questão 2, figures[2].type: valor desconhecido "shap")");
    row("letter in a text style", "questions[1].figures[3].style", "prompt",
        R"(questão 2, figures[3].style: valor desconhecido "prompt")");
    row("plain outline", "questions[1].figures[1].outline", "grey",
        R"(questão 2, figures[1].outline: valor desconhecido "grey")");
    row("shape kind", "questions[1].figures[2].settings.Shape", "gstCirle",
        R"(questão 2, figures[2].settings.Shape: valor desconhecido "gstCirle")");
    // No such key exists in the base settings, so changed() adds it.
    row("setting name", "questions[1].figures[2].settings.Outline", 2,
        R"(questão 2, figures[2].settings.Outline: configuração desconhecida)");
    row("colour name", "questions[1].figures[2].settings.ForeColor", "clGray",
        R"(questão 2, figures[2].settings.ForeColor: cor desconhecida "clGray")");
    row("misspelt field", "questions[1].figures[0].descripton", "triângulo",
        R"(questão 2, figures[0].descripton: campo desconhecido)");
    // The key image is valid for a picture, but here it is added to a shape.
    row("field of another figure type", "questions[1].figures[2].image", "q22_1.svg",
        R"(questão 2, figures[2].image: campo desconhecido)");
    row("picture file", "questions[1].figures[0].image", "q22_9.svg",
        R"(questão 2, figures[0].image: imagem inexistente "q22_9.svg")");
    // Values out of range.
    row("setting", "questions[1].figures[2].settings.Vectors", 101,
        R"(questão 2, figures[2].settings.Vectors: valor 101 fora de 3..100)");
    // An out-of-range error states the value and the inclusive range it had to fall in.
    row("outline wider than the figure", "questions[1].figures[2].settings.OutlineWidth", 17,
        R"(questão 2, figures[2].settings.OutlineWidth: valor 17 fora de 1..16)");
    row("mark", "questions[0].options[1].mark", 2,
        R"(questão 1, options[1].mark: valor 2 fora de 0..1)");
    // options[1] already has mark 1, so this makes two keys; the fault is reported for the options
    // list, not for a single field.
    row("two keys", "questions[0].options[0].mark", 1,
        R"(questão 1, options: 2 alternativas com mark 1; deve haver exatamente uma)");
    row("no key", "questions[1].options[1].mark", 0,
        R"(questão 2, options: 0 alternativas com mark 1; deve haver exatamente uma)");
    // With two options the ranks must lie in 0..1.
    row("option tab rank", "questions[0].options[0].tab", 2,
        R"(questão 1, options[0].tab: valor 2 fora de 0..1)");
    // The number must equal the 1-based place, so the second record admits only 2..2.
    row("number not the place", "questions[1].number", 3,
        R"(questão 2, number: valor 3 fora de 2..2)");
    row("panel height", "questions[0].height", 200,
        R"(questão 1, height: valor 200 fora de 62..134)");
    // The option's top must lie inside the 72 px panel, so 0..71.
    row("option below the panel", "questions[0].options[0].top", 72,
        R"(questão 1, options[0].top: valor 72 fora de 0..71)");
    // The figure's left is 170, so inside the 457 px panel its width may be at most 457 - 170 =
    // 287.
    row("figure past the right edge", "questions[1].figures[2].width", 300,
        R"(questão 2, figures[2].width: valor 300 fora de 1..287)");
    // Values of the wrong form.
    row("number as text", "questions[0].tab", "1",
        R"(questão 1, tab: esperado um número inteiro, não "1")");
    // A number given as text is quoted in the message as it appears in the JSON.
    row("setting number as text", "questions[1].figures[2].settings.OutlineWidth", "2",
        R"(questão 2, figures[2].settings.OutlineWidth: esperado um número inteiro, não "2")");
    row("text as number", "questions[0].texts[0].text", 5,
        R"(questão 1, texts[0].text: esperado um texto, não 5)");
    row("flag as text", "questions[0].texts[1].wrap", "yes",
        R"(questão 1, texts[1].wrap: esperado true ou false, não "yes")");
    // QJsonObject() is serialised as {}, which is how the message shows it.
    row("list as object", "questions[0].options", QJsonObject(),
        R"(questão 1, options: esperado uma lista, não {})");
    // Words a listener needs.
    row("caption-less option undescribed", "questions[1].options[0].description", out,
        R"(questão 2, options[0].description: campo ausente)");
    // A description made only of spaces counts as empty.
    row("blank description", "questions[1].options[1].description", "  ",
        R"(questão 2, options[1].description: texto vazio)");
    // Figures need a description even where they are marked as a part.
    row("figure undescribed", "questions[1].figures[1].description", out,
        R"(questão 2, figures[1].description: campo ausente)");
    // A captioned option must not also carry a description.
    row("description beside a caption", "questions[0].options[0].description", "laranja",
        R"(questão 1, options[0].description: campo desconhecido)");
    // Missing fields.
    row("question field", "questions[0].height", out, R"(questão 1, height: campo ausente)");
    row("option field", "questions[0].options[1].mark", out,
        R"(questão 1, options[1].mark: campo ausente)");
    row("shape settings", "questions[1].figures[2].settings", out,
        R"(questão 2, figures[2].settings: campo ausente)");
    // With the top-level list gone, the message names the file rather than a question.
    row("the questions", "questions", out, R"(bank.json, questions: campo ausente)");
}

namespace {

// The bank `load` makes of `json` with the current row's fault in it is
// refused with the row's error, and nothing of it is kept.
void refusedWithTheRowsFault(const char *json, QuestionBank (*load)(const QByteArray &))
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, error);
    // QFETCH works here because this helper runs inside a test function that has a current data
    // row.
    const QJsonValue faulty = changed(QJsonDocument::fromJson(json).object(), steps(path), value);
    const QuestionBank bank = load(QJsonDocument(faulty.toObject()).toJson());
    // Only the prefix is pinned, so wording after the first fault may vary.
    QVERIFY2(bank.error().startsWith(error), qPrintable(bank.error()));
    QVERIFY(bank.questions().isEmpty());
    // Zero height shows that nothing of the refused bank was kept.
    QCOMPARE(bank.contentHeight(), 0);
}

} // namespace

void TestBankReader::oneFaultRefusesTheBank()
{
    // Faults are applied to the Portuguese bank and read with the single-file loader.
    refusedWithTheRowsFault(wellFormed, loaded);
}

void TestBankReader::englishWordsOverThePortugueseRecords()
{
    // The Portuguese bank is loaded on its own, so fields the English one leaves out can be
    // compared with it.
    const QuestionBank portuguese = loaded(wellFormed);
    const QuestionBank english = loadedEnglish(wellFormedEnglish);
    QCOMPARE(english.error(), QString());
    QCOMPARE(english.questions().size(), 2);
    const BankQuestion &text = english.questions().at(0);
    const BankQuestion &source = portuguese.questions().at(0);
    QCOMPARE(text.language, Language::English);
    QCOMPARE(text.texts.at(1).text, QStringLiteral("A line"));
    QCOMPARE(text.texts.at(1).top, 26);
    QCOMPARE(text.texts.at(1).width, 150);
    QCOMPARE(text.texts.at(1).left, source.texts.at(1).left); // not given: the Portuguese one
    QCOMPARE(text.texts.at(1).wrap, true);
    QCOMPARE(text.options.at(0).caption, QStringLiteral("Potato"));
    QCOMPARE(text.options.at(0).width, 70);
    // Potato carries the mark at index 0, where Batata at index 1 was the Portuguese key.
    QCOMPARE(text.keyedOption(), 0); // a text question's key may move
    QCOMPARE(text.prompt, source.prompt);
    // The English record gives no prompt, tab or option tabs, so these come from the Portuguese
    // record.
    QCOMPARE(text.tab, source.tab);
    QCOMPARE(text.options.at(1).tab, source.options.at(1).tab);

    const BankQuestion &figures = english.questions().at(1);
    const BankQuestion &drawn = portuguese.questions().at(1);
    // The English height 100 replaces the Portuguese 96.
    QCOMPARE(figures.height, 100);
    QCOMPARE(figures.options.at(1).description, QStringLiteral("black circle"));
    QCOMPARE(figures.options.at(1).caption, QString());
    QCOMPARE(figures.figures.size(), drawn.figures.size());
    for (qsizetype i = 0; i < drawn.figures.size(); ++i) {
        // Everything but the words is the Portuguese figure's.
        BankFigure same = figures.figures.at(i);
        same.description = drawn.figures.at(i).description;
        QVERIFY2(same == drawn.figures.at(i), qPrintable(QString::number(i)));
    }
    QCOMPARE(figures.figures.at(2).description, QStringLiteral("black circle"));
}

void TestBankReader::englishBankDisagreeingIsRefused_data()
{
    addFaultColumns();
    const QJsonValue out(QJsonValue::Undefined);
    const QJsonObject english = QJsonDocument::fromJson(wellFormedEnglish).object();
    // Takes pieces of the English JSON, to build lists shorter than the originals.
    const auto part = [&english](const char *path) {
        return at(english, steps(QString::fromLatin1(path)));
    };
    // Not the same questions.
    row("a question fewer", "questions", QJsonArray{part("questions[0]")},
        R"(bank.en.json, questions: 2 questões no banco português, não 1)");
    // English records are checked against their place just as the Portuguese ones are.
    row("numbers out of order", "questions[1].number", 1,
        R"(questão 2, number: valor 1 fora de 2..2)");
    row("kind changed", "questions[0].kind", "verbal-analogy",
        R"(questão 1, kind: verbal-odd-one-out no banco português, não verbal-analogy)");
    row("text question made a figure one", "questions[0].kind", "figure-odd-one-out",
        R"(questão 1, kind: verbal-odd-one-out no banco português, não figure-odd-one-out)");
    // Lists must have the same length as in the Portuguese record; here 2 texts are cut to 1.
    row("a text fewer", "questions[0].texts", QJsonArray{part("questions[0].texts[0]")},
        R"(questão 1, texts: 2 no banco português, não 1)");
    row("an option fewer", "questions[0].options", QJsonArray{part("questions[0].options[0]")},
        R"(questão 1, options: 2 no banco português, não 1)");
    // English question 1 has no figures key and still loads, as its Portuguese record has an empty
    // list; question 2 has four figures, so leaving the key out is refused.
    row("figures left out", "questions[1].figures", out, R"(questão 2, figures: campo ausente)");
    // Keeping the first three of the four figures gives the count error.
    row("a figure fewer", "questions[1].figures",
        QJsonArray{part("questions[1].figures[0]"), part("questions[1].figures[1]"),
                   part("questions[1].figures[2]")},
        R"(questão 2, figures: 4 no banco português, não 3)");
    // The drawing is the Portuguese one.
    row("figure moved", "questions[1].figures[2].left", 100,
        R"(questão 2, figures[2].left: o desenho é o do banco português; só a descrição muda)");
    // Settings are part of the drawing, so any change to them is refused, even a complete-looking
    // one.
    row("figure settings", "questions[1].figures[2].settings", QJsonObject{{"Shape", "gstSquare"}},
        R"(questão 2, figures[2].settings: o desenho é o do banco português; só a descrição muda)");
    // A letter's text is drawn, so it cannot be changed either.
    row("letter on a figure", "questions[1].figures[3].text", "B",
        R"(questão 2, figures[3].text: o desenho é o do banco português; só a descrição muda)");
    // The marks are swapped; unlike the text question at 605, a figure question's key must stay
    // where it is, and the error names the Portuguese key, options[1].
    row("figure key moved", "questions[1].options",
        QJsonArray{QJsonObject{{"description", "triangle"}, {"mark", 1}},
                   QJsonObject{{"description", "black circle"}, {"mark", 0}}},
        R"(questão 2, options[0].mark: numa questão de figuras a certa é a do banco português, options[1])");
    // One key, as in every bank.
    row("two keys", "questions[0].options[1].mark", 1,
        R"(questão 1, options: 2 alternativas com mark 1; deve haver exatamente uma)");
    row("no key", "questions[0].options[0].mark", 0,
        R"(questão 1, options: 0 alternativas com mark 1; deve haver exatamente uma)");
    // Other fields may fall back to the Portuguese record, but mark must be given.
    row("key left out", "questions[0].options[0].mark", out,
        R"(questão 1, options[0].mark: campo ausente)");
    // Words where they belong, boxes inside the panel.
    row("caption left out", "questions[0].options[0].caption", out,
        R"(questão 1, options[0].caption: campo ausente)");
    // A glyph-only option stays caption-less in English as well.
    row("caption on a glyph-only option", "questions[1].options[0].caption", "triangle",
        R"(questão 2, options[0].caption: campo desconhecido)");
    row("blank text", "questions[0].texts[0].text", " ",
        R"(questão 1, texts[0].text: texto vazio)");
    // Style is a known value in Portuguese, but the English bank may not carry the field at all.
    row("text style", "questions[0].texts[0].style", "line",
        R"(questão 1, texts[0].style: campo desconhecido)");
    // Option height cannot be overridden; only width is allowed to change.
    row("option height", "questions[0].options[0].height", 20,
        R"(questão 1, options[0].height: campo desconhecido)");
    // The option's left is 140, so its width may be at most 457 - 140 = 317.
    row("option past the right edge", "questions[0].options[1].width", 400,
        R"(questão 1, options[1].width: valor 400 fora de 1..317)");
    // The English bank checks the whole box: a top of 65 plus a height of 13 reaches 78, which is
    // below the 72 px panel.
    row("text moved below the panel", "questions[0].texts[1].top", 65,
        R"(questão 1, texts[1]: fora do painel de 72 px de altura)");
    // Figure 0 spans 40 + 40 = 80 px, so a 62 px panel cannot hold it.
    row("panel too low for its figures", "questions[1].height", 62,
        R"(questão 2, figures[0]: fora do painel de 62 px de altura)");
    // Removing the top-level list of the English file names bank.en.json.
    row("the questions", "questions", out, R"(bank.en.json, questions: campo ausente)");
}

void TestBankReader::englishBankDisagreeingIsRefused()
{
    refusedWithTheRowsFault(wellFormedEnglish, loadedEnglish);
}

void TestBankReader::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    // The JSON is cut off, so it cannot be parsed; only the prefix is checked, so the byte offset
    // the parser reports is not pinned.
    QTest::newRow("not JSON") << QByteArray(R"({"questions": [)") << "bank.json, posição ";
    QTest::newRow("question not an object")
        << QByteArray(R"({"questions": [[]]})") << "questão 1: esperado um objeto, não []";
}

void TestBankReader::unreadableFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    const QuestionBank bank = loaded(json);
    QVERIFY2(bank.error().startsWith(error), qPrintable(bank.error()));
    QVERIFY(bank.questions().isEmpty());
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestBankReader)
#include "tst_bankreader.moc"
