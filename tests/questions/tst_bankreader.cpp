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

// `node` with the value at `path` ("questions[1].figures[2].settings.Shape")
// set to `value`, or taken out when `value` is undefined.
QJsonValue changed(const QJsonValue &node, QStringList path, const QJsonValue &value)
{
    if (path.isEmpty())
        return value;
    const QString step = path.takeFirst();
    if (step.startsWith(QLatin1Char('['))) {
        QJsonArray array = node.toArray();
        const int index = step.mid(1, step.size() - 2).toInt();
        array.replace(index, changed(array.at(index), path, value));
        return array;
    }
    QJsonObject object = node.toObject();
    if (path.isEmpty() && value.isUndefined())
        object.remove(step);
    else
        object.insert(step, changed(object.value(step), path, value));
    return object;
}

QStringList steps(const QString &path)
{
    static const QRegularExpression step(QStringLiteral(R"(\w+|\[\d+\])"));
    QStringList found;
    for (auto it = step.globalMatch(path); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

QuestionBank loaded(const QByteArray &json)
{
    QTemporaryFile file;
    if (!file.open() || file.write(json) != json.size() || !file.flush())
        return {};
    return QuestionBank::load(file.fileName());
}

} // namespace

class TestBankReader : public QObject
{
    Q_OBJECT

private slots:
    void shippedBankIsTheFile();
    void wellFormedBankLoads();
    void oneFaultRefusesTheBank_data();
    void oneFaultRefusesTheBank();
    void unreadableFiles_data();
    void unreadableFiles();
};

void TestBankReader::shippedBankIsTheFile()
{
    // The program carries the bank as compiled data: it must hold exactly what
    // the reader reads from bank.json, field for field.
    const QuestionBank file = QuestionBank::load(QStringLiteral(RACIOMAR_BANK_JSON));
    QCOMPARE(file.error(), QString());
    const QList<BankQuestion> shipped = QuestionBank::shipped().questions();
    QCOMPARE(shipped.size(), 60);
    QCOMPARE(shipped.size(), file.questions().size());
    for (qsizetype i = 0; i < shipped.size(); ++i)
        QVERIFY2(shipped.at(i) == file.questions().at(i),
                 qPrintable(QStringLiteral("questão %1 differs").arg(i + 1)));
}

void TestBankReader::wellFormedBankLoads()
{
    const QuestionBank bank = loaded(wellFormed);
    QCOMPARE(bank.error(), QString());
    QCOMPARE(bank.questions().size(), 2);
    const BankQuestion &figures = bank.questions().at(1);
    QCOMPARE(figures.figures.size(), 4);
    QCOMPARE(figures.options.at(0).description, QStringLiteral("triângulo"));
}

void TestBankReader::oneFaultRefusesTheBank_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value"); // undefined: the field taken out
    QTest::addColumn<QString>("error");    // how the error starts
    const QJsonValue out(QJsonValue::Undefined);
    const auto row = [](const char *name, const char *path, const QJsonValue &value,
                        const char *error) {
        QTest::newRow(name) << QString::fromLatin1(path) << value << QString::fromUtf8(error);
    };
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
    row("setting name", "questions[1].figures[2].settings.Outline", 2,
        R"(questão 2, figures[2].settings.Outline: configuração desconhecida)");
    row("colour name", "questions[1].figures[2].settings.ForeColor", "clGray",
        R"(questão 2, figures[2].settings.ForeColor: cor desconhecida "clGray")");
    row("misspelt field", "questions[1].figures[0].descripton", "triângulo",
        R"(questão 2, figures[0].descripton: campo desconhecido)");
    row("field of another figure type", "questions[1].figures[2].image", "q22_1.svg",
        R"(questão 2, figures[2].image: campo desconhecido)");
    row("picture file", "questions[1].figures[0].image", "q22_9.svg",
        R"(questão 2, figures[0].image: imagem inexistente "q22_9.svg")");
    // Values out of range.
    row("setting", "questions[1].figures[2].settings.Vectors", 101,
        R"(questão 2, figures[2].settings.Vectors: valor 101 fora de 3..100)");
    row("outline wider than the figure", "questions[1].figures[2].settings.OutlineWidth", 17,
        R"(questão 2, figures[2].settings.OutlineWidth: valor 17 fora de 1..16)");
    row("mark", "questions[0].options[1].mark", 2,
        R"(questão 1, options[1].mark: valor 2 fora de 0..1)");
    row("option tab rank", "questions[0].options[0].tab", 2,
        R"(questão 1, options[0].tab: valor 2 fora de 0..1)");
    row("number not the place", "questions[1].number", 3,
        R"(questão 2, number: valor 3 fora de 2..2)");
    row("panel height", "questions[0].height", 200,
        R"(questão 1, height: valor 200 fora de 62..134)");
    row("option below the panel", "questions[0].options[0].top", 72,
        R"(questão 1, options[0].top: valor 72 fora de 0..71)");
    row("figure past the right edge", "questions[1].figures[2].width", 300,
        R"(questão 2, figures[2].width: valor 300 fora de 1..287)");
    // Values of the wrong form.
    row("number as text", "questions[0].tab", "1",
        R"(questão 1, tab: esperado um número inteiro, não "1")");
    row("setting number as text", "questions[1].figures[2].settings.OutlineWidth", "2",
        R"(questão 2, figures[2].settings.OutlineWidth: esperado um número inteiro, não "2")");
    row("text as number", "questions[0].texts[0].text", 5,
        R"(questão 1, texts[0].text: esperado um texto, não 5)");
    row("flag as text", "questions[0].texts[1].wrap", "yes",
        R"(questão 1, texts[1].wrap: esperado true ou false, não "yes")");
    row("list as object", "questions[0].options", QJsonObject(),
        R"(questão 1, options: esperado uma lista, não {})");
    // Words a listener needs.
    row("caption-less option undescribed", "questions[1].options[0].description", out,
        R"(questão 2, options[0].description: campo ausente)");
    row("blank description", "questions[1].options[1].description", "  ",
        R"(questão 2, options[1].description: texto vazio)");
    row("figure undescribed", "questions[1].figures[1].description", out,
        R"(questão 2, figures[1].description: campo ausente)");
    row("description beside a caption", "questions[0].options[0].description", "laranja",
        R"(questão 1, options[0].description: campo desconhecido)");
    // Missing fields.
    row("question field", "questions[0].height", out, R"(questão 1, height: campo ausente)");
    row("option field", "questions[0].options[1].mark", out,
        R"(questão 1, options[1].mark: campo ausente)");
    row("shape settings", "questions[1].figures[2].settings", out,
        R"(questão 2, figures[2].settings: campo ausente)");
    row("the questions", "questions", out, R"(bank.json, questions: campo ausente)");
}

void TestBankReader::oneFaultRefusesTheBank()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, error);
    const QJsonValue faulty =
        changed(QJsonDocument::fromJson(wellFormed).object(), steps(path), value);
    const QuestionBank bank = loaded(QJsonDocument(faulty.toObject()).toJson());
    QVERIFY2(bank.error().startsWith(error), qPrintable(bank.error()));
    QVERIFY(bank.questions().isEmpty());
    QCOMPARE(bank.contentHeight(), 0);
}

void TestBankReader::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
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

QTEST_APPLESS_MAIN(TestBankReader)
#include "tst_bankreader.moc"
