/*
 * Reads the question bank from JSON into BankQuestion records, and a translated bank laid over the
 * Portuguese one, stopping at the first fault with a Portuguese message that names the question,
 * list element and field. Record wraps one JSON object, reads typed fields within ranges and
 * remembers which names were read, so finish() can refuse any others. readBank walks the questions
 * list through readQuestion, readText, readFigure and readOption; readTranslatedBank pairs each
 * entry with the source question at the same place and lets only words, boxes and marks change.
 * Faults travel as thrown Fault values, and read and readTranslation turn them into an error text
 * and an empty list.
 */
#include "questions/BankReader.h"

#include "assets/Assets.h"
#include "questions/ShapeSettings.h"
#include "questions/StoredValue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QVarLengthArray>

#include <algorithm>
#include <iterator>

namespace BankReader {

namespace {

// The first fault met ends the reading; it never leaves this file.
struct Fault
{
    // The whole text handed back through the error argument, its location first.
    QString message;
};

using StoredValue::shown;

template <typename E> struct Named
{
    E value;
    const char *name;
};

using Kind = BankQuestion::Kind;
// Each kind's spelling in the file; choice() looks file values up here, and name() maps a value
// back to its spelling.
const Named<Kind> kinds[] = {
    {Kind::VerbalOddOneOut, "verbal-odd-one-out"},
    {Kind::VerbalAnalogy, "verbal-analogy"},
    {Kind::AnagramCategory, "anagram-category"},
    {Kind::SeriesOddOneOut, "series-odd-one-out"},
    {Kind::Syllogism, "syllogism"},
    {Kind::WordProblem, "word-problem"},
    {Kind::CodeAnalogy, "code-analogy"},
    {Kind::OrderDeduction, "order-deduction"},
    {Kind::CodeDeduction, "code-deduction"},
    {Kind::FigureAnalogy, "figure-analogy"},
    {Kind::FigureOddOneOut, "figure-odd-one-out"},
};

using Style = BankText::Style;
const Named<Style> textStyles[] = {
    {Style::Prompt, "prompt"}, {Style::Line, "line"}, {Style::Big, "big"}, {Style::Cell, "cell"}};
// A letter figure takes only the big or cell style, a subset of the text styles.
const Named<Style> letterStyles[] = {{Style::Big, "big"}, {Style::Cell, "cell"}};

using Type = BankFigure::Type;
const Named<Type> figureTypes[] = {{Type::Picture, "picture"},
                                   {Type::Plain, "plain"},
                                   {Type::Shape, "shape"},
                                   {Type::Letter, "letter"}};

using Outline = BankFigure::Outline;
const Named<Outline> outlines[] = {{Outline::Black, "black"}, {Outline::White, "white"}};

// Each entry maps a spelling to itself, so choice() returns the accepted name as a static string;
// any other spelling is refused.
const Named<const char *> prompts[] = {
    {"P1", "P1"}, {"P2", "P2"}, {"P3", "P3"}, {"P4", "P4"},   {"P5", "P5"},   {"P6", "P6"},
    {"P7", "P7"}, {"P8", "P8"}, {"P9", "P9"}, {"P10", "P10"}, {"P11", "P11"}, {"own", "own"},
};

// One object of the file, read field by field. Fields it is not asked for
// are faults too: a misspelt name would otherwise lose its value unseen.
class Record
{
public:
    // `question` names the question ("questão 12"); `list` and `index` the
    // object in it ("figures", 3), none for the question itself. The path is
    // spelt only for a fault: the bank is read at every start.
    Record(const QJsonValue &value, const QString &question, const char *list = nullptr,
           qsizetype index = 0)
        : m_object(value.toObject()), m_question(question), m_list(list), m_index(index)
    {
        // The initialiser has already taken an object from a value that may not be one; this check
        // throws before any field is read.
        if (!value.isObject())
            throw Fault{where(QString()) + QStringLiteral("esperado um objeto, não ") +
                        shown(value)};
    }

    QString pathOf(const QString &name) const
    {
        // Inside a list the name is qualified, as in figures[3].top; on the question itself it
        // stands alone.
        return m_list ? path() + QLatin1Char('.') + name : name;
    }

    [[noreturn]] void fail(const QString &name, const QString &what) const
    {
        throw Fault{where(pathOf(name)) + what};
    }

    bool has(const char *name) const { return m_object.contains(QLatin1String(name)); }

    // Every typed reader comes through here: the name is noted as asked, and counted as found only
    // the first time it is present, so reading a field twice does not inflate the count that
    // finish() compares.
    QJsonValue field(const char *name)
    {
        const bool first = ask(name);
        const auto found = m_object.constFind(QLatin1String(name));
        if (found == m_object.constEnd())
            fail(QLatin1String(name), QStringLiteral("campo ausente"));
        if (first)
            ++m_found;
        return found.value();
    }

    int integer(const char *name, int min, int max)
    {
        // Conversion and range check are left to StoredValue::readInteger; a non-empty text from
        // it is the fault.
        int number = 0;
        const QString fault = StoredValue::readInteger(field(name), min, max, number);
        if (!fault.isEmpty())
            fail(QLatin1String(name), fault);
        return number;
    }

    // A text; `filled` refuses an empty or blank one.
    QString text(const char *name, bool filled)
    {
        const QJsonValue value = field(name);
        if (!value.isString())
            fail(QLatin1String(name), QStringLiteral("esperado um texto, não ") + shown(value));
        QString text = value.toString();
        if (filled && text.trimmed().isEmpty())
            fail(QLatin1String(name), QStringLiteral("texto vazio"));
        return text;
    }

    // An optional flag, false when absent.
    bool flag(const char *name)
    {
        // An absent flag is still noted as asked but not counted as found, which keeps m_found
        // equal to the asked keys actually present.
        if (!has(name)) {
            ask(name);
            return false;
        }
        const QJsonValue value = field(name);
        if (!value.isBool())
            fail(QLatin1String(name),
                 QStringLiteral("esperado true ou false, não ") + shown(value));
        return value.toBool();
    }

    template <typename E, std::size_t N> E choice(const char *name, const Named<E> (&names)[N])
    {
        const QJsonValue value = field(name);
        const QString spelt = value.toString();
        const auto found = std::find_if(std::begin(names), std::end(names), [&](const auto &n) {
            return spelt == QLatin1String(n.name);
        });
        // A value that is not a string, or a string not in the table, fails with the accepted
        // spellings listed; fail never returns, so found is dereferenced only when it is valid.
        if (!value.isString() || found == std::end(names)) {
            QStringList known;
            for (const auto &n : names)
                known.append(QLatin1String(n.name));
            fail(QLatin1String(name), QStringLiteral("valor desconhecido %1 (conhecidos: %2)")
                                          .arg(shown(value), known.join(QStringLiteral(", "))));
        }
        return found->value;
    }

    QJsonObject object(const char *name)
    {
        const QJsonValue value = field(name);
        if (!value.isObject())
            fail(QLatin1String(name), QStringLiteral("esperado um objeto, não ") + shown(value));
        return value.toObject();
    }

    // A list; an absent one is empty when `optional`.
    QJsonArray list(const char *name, bool optional = false)
    {
        if (optional && !has(name)) {
            // Noted as asked for the same reason as an absent flag.
            ask(name);
            return {};
        }
        const QJsonValue value = field(name);
        if (!value.isArray())
            fail(QLatin1String(name), QStringLiteral("esperado uma lista, não ") + shown(value));
        return value.toArray();
    }

    // Refuses the fields no one asked for. When every field there was asked
    // for, none is left to name: the keys are not spelt out one by one.
    void finish() const
    {
        // Example: keys top, left and note with only top and left asked give 2 of 3, so the loop
        // runs and fails on note, the first key not asked.
        if (m_found == m_object.size())
            return;
        for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it)
            if (std::none_of(m_asked.cbegin(), m_asked.cend(),
                             [&it](QLatin1String asked) { return it.key() == asked; }))
                fail(it.key(), QStringLiteral("campo desconhecido"));
    }

    const QString &question() const { return m_question; }

private:
    // Notes a name as read; false when it already was.
    bool ask(const char *name)
    {
        const QLatin1String asked(name);
        // A record asks for few names; up to 16 stay in the array's inline storage.
        if (std::find(m_asked.cbegin(), m_asked.cend(), asked) != m_asked.cend())
            return false;
        m_asked.append(asked);
        return true;
    }

    QString path() const
    {
        // For instance figures[3]; empty for the question itself, which then gets no path.
        return m_list ? QStringLiteral("%1[%2]").arg(QLatin1String(m_list)).arg(m_index)
                      : QString();
    }

    QString where(const QString &path) const
    {
        return path.isEmpty() ? m_question + QStringLiteral(": ")
                              : m_question + QStringLiteral(", ") + path + QStringLiteral(": ");
    }

    QJsonObject m_object;
    QString m_question;
    const char *m_list;
    qsizetype m_index;
    QVarLengthArray<QLatin1String, 16> m_asked; // the names read, in the order read
    qsizetype m_found = 0;                      // how many of them are there
};

// Position and size of a text, figure element or option, wholly inside the
// panel of `panelHeight`.
template <typename Item> void readBox(Record &r, int panelHeight, Item &into)
{
    // Each bound depends on the field before, so the order matters: in a 62 px panel a box at top
    // 50 may be at most 12 high, and width is bounded the same way by left.
    constexpr int panelWidth = BankQuestion::panelWidth;
    into.left = r.integer("left", 0, panelWidth - 1);
    into.top = r.integer("top", 0, panelHeight - 1);
    into.width = r.integer("width", 1, panelWidth - into.left);
    into.height = r.integer("height", 1, panelHeight - into.top);
}

BankText readText(Record &r, Style style, int panelHeight)
{
    BankText t;
    t.style = style;
    readBox(r, panelHeight, t);
    t.text = r.text("text", true);
    return t;
}

void readSettings(Record &r, BankFigure &f)
{
    // The settings are checked against the figure's own size, so its box must be read first; a
    // fault comes back as text and is prefixed with the path to settings.
    const QString fault =
        ShapeSettings::read(r.object("settings"), QSize(f.width, f.height), f.settings);
    if (!fault.isEmpty())
        throw Fault{r.question() + QStringLiteral(", ") + r.pathOf(QStringLiteral("settings")) +
                    QLatin1Char('.') + fault};
}

BankFigure readFigure(Record &r, int panelHeight)
{
    BankFigure f;
    f.type = r.choice("type", figureTypes);
    // A letter figure takes its box from the text it carries, read with the letter styles, so the
    // box fields are read once, through readText.
    if (f.type == Type::Letter) {
        f.letter = readText(r, r.choice("style", letterStyles), panelHeight);
        f.left = f.letter.left;
        f.top = f.letter.top;
        f.width = f.letter.width;
        f.height = f.letter.height;
    } else {
        readBox(r, panelHeight, f);
    }
    switch (f.type) {
    case Type::Picture:
        f.image = r.text("image", true);
        // The image must exist among the assets under questions/ when the bank is read, not only
        // when it is drawn.
        if (!QFile::exists(Assets::path(QStringLiteral("questions/") + f.image)))
            r.fail(QStringLiteral("image"),
                   QStringLiteral("imagem inexistente ") + shown(QJsonValue(f.image)));
        break;
    case Type::Plain:
        f.outline = r.choice("outline", outlines);
        break;
    case Type::Shape:
        readSettings(r, f);
        break;
    case Type::Letter:
        break;
    }
    f.description = r.text("description", true);
    f.part = r.flag("part");
    return f;
}

BankOption readOption(Record &r, int panelHeight, int count)
{
    BankOption o;
    readBox(r, panelHeight, o);
    // The caption may be empty here; the next lines then require a description.
    o.caption = r.text("caption", false);
    o.mark = r.integer("mark", 0, 1);
    // tab orders the options among themselves, from 0 to one less than their count.
    o.tab = r.integer("tab", 0, count - 1);
    // Without a caption, the words are all a listener has of the option.
    if (o.caption.isEmpty())
        o.description = r.text("description", true);
    return o;
}

// Reads each element of a list of the question into its record.
template <typename T, typename Read>
QList<T> readList(const QJsonArray &array, const Record &question, const char *name, Read read)
{
    QList<T> items;
    items.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Each element is its own Record, so a fault names the list and index, and finish() runs
        // once the element has been read.
        Record r(array.at(i), question.question(), name, i);
        items.append(read(r));
        r.finish();
    }
    return items;
}

// A question with no key, or two, would score a sitting wrongly.
void checkOneKey(const Record &r, const BankQuestion &q)
{
    // Example: marks 0, 1, 0, 1 give two keys and the question is refused; all zero gives none,
    // refused too.
    const auto keys = std::count_if(q.options.cbegin(), q.options.cend(), [](const BankOption &o) {
        return o.mark == BankOption::correctMark;
    });
    if (keys != 1)
        r.fail(QStringLiteral("options"),
               QStringLiteral("%1 alternativas com mark 1; deve haver exatamente uma").arg(keys));
}

BankQuestion readQuestion(Record &r, int place, int count)
{
    BankQuestion q;
    // min and max are both the place, so the number must match the 1-based position: the fifth
    // entry must say 5.
    q.number = r.integer("number", place, place);
    q.kind = r.choice("kind", kinds);
    q.prompt = QString::fromLatin1(r.choice("prompt", prompts));
    // Read before the lists, since every box in them is bounded by this height.
    q.height = r.integer("height", 62, 134);
    // This tab ranges over the number of questions, not the options.
    q.tab = r.integer("tab", 0, count - 1);
    const int height = q.height;
    q.texts = readList<BankText>(r.list("texts"), r, "texts", [height](Record &t) {
        BankText text = readText(t, t.choice("style", textStyles), height);
        text.wrap = t.flag("wrap");
        return text;
    });
    q.figures = readList<BankFigure>(r.list("figures", true), r, "figures",
                                     [height](Record &f) { return readFigure(f, height); });
    // Kept in a local so each option's tab can be bounded by the option count.
    const QJsonArray options = r.list("options");
    q.options = readList<BankOption>(options, r, "options", [&](Record &o) {
        return readOption(o, height, int(options.size()));
    });
    checkOneKey(r, q);
    return q;
}

QList<BankQuestion> readBank(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Fault{QStringLiteral("bank.json, posição %1: %2")
                        .arg(parseError.offset)
                        .arg(parseError.errorString())};
    // A top level that is not an object gives an empty object here, so the fault reported is the
    // missing questions list.
    Record top(document.object(), QStringLiteral("bank.json"));
    const QJsonArray list = top.list("questions");
    // Run before the questions, so any other top-level key fails first.
    top.finish();
    QList<BankQuestion> questions;
    questions.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Faults name the question by its 1-based place.
        Record r(list.at(i), QStringLiteral("questão %1").arg(i + 1));
        questions.append(readQuestion(r, int(i) + 1, int(list.size())));
        r.finish();
    }
    return questions;
}

template <typename E, std::size_t N> QString nameIn(const Named<E> (&names)[N], E value)
{
    const auto found = std::find_if(std::begin(names), std::end(names),
                                    [value](const auto &n) { return n.value == value; });
    // An empty text when the value is not in the table.
    return found == std::end(names) ? QString() : QLatin1String(found->name);
}

// The bank of another language, over the Portuguese one.

// The fields of a figure that draw it: the same in every language.
const char *const drawingFields[] = {"type",    "left",     "top",   "width", "height", "image",
                                     "outline", "settings", "style", "text",  "part"};

QString fileName(Language language)
{
    // Used only to name the file in fault messages, as the JSON is passed in; any language but
    // English is spelt pt.
    return QStringLiteral("bank.%1.json")
        .arg(language == Language::English ? QStringLiteral("en") : QStringLiteral("pt"));
}

// A list of the question as long as the Portuguese one.
void agree(const Record &r, const char *name, qsizetype expected, qsizetype found)
{
    if (found != expected)
        r.fail(QLatin1String(name),
               QStringLiteral("%1 no banco português, não %2").arg(expected).arg(found));
}

// A box moved for the words of the language: each field given replaces the
// Portuguese one, within the panel as readBox reads it. An option keeps its
// height.
template <typename Item> void moveBox(Record &r, int panelHeight, Item &into, bool height)
{
    constexpr int panelWidth = BankQuestion::panelWidth;
    // Only the fields present replace the Portuguese ones; a given width is bounded by the left in
    // force then, while a moved left with the old width is left for checkInside.
    if (r.has("left"))
        into.left = r.integer("left", 0, panelWidth - 1);
    if (r.has("top"))
        into.top = r.integer("top", 0, panelHeight - 1);
    if (r.has("width"))
        into.width = r.integer("width", 1, panelWidth - into.left);
    // An option is called with height false, so a height given for one is never asked and finish()
    // refuses it.
    if (height && r.has("height"))
        into.height = r.integer("height", 1, panelHeight - into.top);
}

// What a moved box, or a panel of another height, may leave outside the panel.
template <typename Item>
void checkInside(const Record &r, const char *list, const QList<Item> &items, int panelHeight)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        // Example: a panel set to 100 px with a text at top 90 and height 20 ends at 110 and is
        // refused.
        if (item.top + item.height > panelHeight ||
            item.left + item.width > BankQuestion::panelWidth)
            r.fail(QStringLiteral("%1[%2]").arg(QLatin1String(list)).arg(i),
                   QStringLiteral("fora do painel de %1 px de altura").arg(panelHeight));
    }
}

BankQuestion translateQuestion(Record &r, const BankQuestion &source, Language language)
{
    // Starts as a copy of the source, so every field not read below, such as prompt, tab, styles
    // and figure drawings, stays the Portuguese one; giving any of them in the file is refused by
    // finish().
    BankQuestion q = source;
    q.language = language;
    // The number must equal the source's, as in the Portuguese bank it must equal the place.
    q.number = r.integer("number", source.number, source.number);
    const Kind kind = r.choice("kind", kinds);
    if (kind != source.kind)
        r.fail(QStringLiteral("kind"), QStringLiteral("%1 no banco português, não %2")
                                           .arg(nameIn(kinds, source.kind), nameIn(kinds, kind)));
    // The height may change; every box, moved or not, is then checked against it below.
    if (r.has("height"))
        q.height = r.integer("height", 62, 134);
    const int height = q.height;

    const QJsonArray texts = r.list("texts");
    agree(r, "texts", source.texts.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Record t(texts.at(i), r.question(), "texts", i);
        // The index is valid because agree has just matched the list sizes.
        BankText &text = q.texts[i];
        text.text = t.text("text", true);
        moveBox(t, height, text, true);
        if (t.has("wrap"))
            text.wrap = t.flag("wrap");
        t.finish();
    }

    // The figures list may be left out only when the Portuguese question has none.
    const QJsonArray figures = r.list("figures", source.figures.isEmpty());
    agree(r, "figures", source.figures.size(), figures.size());
    for (qsizetype i = 0; i < figures.size(); ++i) {
        Record f(figures.at(i), r.question(), "figures", i);
        // Any drawing field is refused by name; the description is the only figure field that
        // changes.
        for (const char *drawing : drawingFields)
            if (f.has(drawing))
                f.fail(QLatin1String(drawing),
                       QStringLiteral("o desenho é o do banco português; só a descrição muda"));
        q.figures[i].description = f.text("description", true);
        f.finish();
    }

    const QJsonArray options = r.list("options");
    agree(r, "options", source.options.size(), options.size());
    for (qsizetype i = 0; i < options.size(); ++i) {
        Record o(options.at(i), r.question(), "options", i);
        BankOption &option = q.options[i];
        // A glyph-only option stays one, named by the words of its figure.
        if (source.options.at(i).caption.isEmpty())
            option.description = o.text("description", true);
        else
            option.caption = o.text("caption", true);
        // Marks are read again, so in a question without figures the key may move to another
        // option.
        option.mark = o.integer("mark", 0, 1);
        moveBox(o, height, option, false);
        o.finish();
    }
    checkOneKey(r, q);
    // The figures are the same: so is the one that answers.
    if (q.isFigureQuestion() && q.keyedOption() != source.keyedOption())
        r.fail(QStringLiteral("options[%1].mark").arg(q.keyedOption()),
               QStringLiteral("numa questão de figuras a certa é a do banco português, "
                              "options[%1]")
                   .arg(source.keyedOption()));

    // Run after every move, since a changed height or a moved left can push boxes that were not
    // given new values outside the panel.
    checkInside(r, "texts", q.texts, height);
    checkInside(r, "figures", q.figures, height);
    checkInside(r, "options", q.options, height);
    return q;
}

QList<BankQuestion> readTranslatedBank(const QList<BankQuestion> &source, const QByteArray &json,
                                       Language language)
{
    const QString file = fileName(language);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Fault{QStringLiteral("%1, posição %2: %3")
                        .arg(file)
                        .arg(parseError.offset)
                        .arg(parseError.errorString())};
    Record top(document.object(), file);
    const QJsonArray list = top.list("questions");
    top.finish();
    // The translation must have exactly as many questions as the source, paired by position.
    if (list.size() != source.size())
        top.fail(QStringLiteral("questions"),
                 QStringLiteral("%1 questões no banco português, não %2")
                     .arg(source.size())
                     .arg(list.size()));
    QList<BankQuestion> questions;
    questions.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        Record r(list.at(i), QStringLiteral("questão %1").arg(i + 1));
        questions.append(translateQuestion(r, source.at(i), language));
        r.finish();
    }
    return questions;
}

} // namespace

QString name(BankQuestion::Kind kind)
{
    return nameIn(kinds, kind);
}

QString name(BankText::Style style)
{
    return nameIn(textStyles, style);
}

QString name(BankFigure::Type type)
{
    return nameIn(figureTypes, type);
}

QList<BankQuestion> readTranslation(const QList<BankQuestion> &source, const QByteArray &json,
                                    Language language, QString &error)
{
    try {
        // Cleared first, so a successful read leaves no earlier message behind.
        error.clear();
        return readTranslatedBank(source, json, language);
    } catch (const Fault &fault) {
        // On the first fault the partly built list is dropped; the caller gets an empty one and
        // the message.
        error = fault.message;
        return {};
    }
}

QList<BankQuestion> read(const QByteArray &json, QString &error)
{
    try {
        error.clear();
        return readBank(json);
    } catch (const Fault &fault) {
        error = fault.message;
        return {};
    }
}

} // namespace BankReader
