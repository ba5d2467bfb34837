#include "questions/QuestionBank.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

BankText readText(const QJsonObject &o)
{
    BankText t;
    t.style = o.value(QLatin1String("style")).toString();
    t.left = o.value(QLatin1String("left")).toInt();
    t.top = o.value(QLatin1String("top")).toInt();
    t.width = o.value(QLatin1String("width")).toInt();
    t.height = o.value(QLatin1String("height")).toInt();
    t.text = o.value(QLatin1String("text")).toString();
    t.wrap = o.value(QLatin1String("wrap")).toBool();
    return t;
}

BankFigure readFigure(const QJsonObject &o)
{
    BankFigure f;
    f.type = o.value(QLatin1String("type")).toString();
    f.left = o.value(QLatin1String("left")).toInt();
    f.top = o.value(QLatin1String("top")).toInt();
    f.width = o.value(QLatin1String("width")).toInt();
    f.height = o.value(QLatin1String("height")).toInt();
    f.image = o.value(QLatin1String("image")).toString();
    f.outline = o.value(QLatin1String("outline")).toString();
    f.settings = o.value(QLatin1String("settings")).toObject();
    if (f.type == QLatin1String("letter"))
        f.letter = readText(o);
    f.description = o.value(QLatin1String("description")).toString();
    f.part = o.value(QLatin1String("part")).toBool();
    return f;
}

BankOption readOption(const QJsonObject &o)
{
    BankOption opt;
    opt.left = o.value(QLatin1String("left")).toInt();
    opt.top = o.value(QLatin1String("top")).toInt();
    opt.width = o.value(QLatin1String("width")).toInt();
    opt.height = o.value(QLatin1String("height")).toInt();
    opt.caption = o.value(QLatin1String("caption")).toString();
    opt.mark = o.value(QLatin1String("mark")).toInt();
    opt.tab = o.value(QLatin1String("tab")).toInt();
    opt.description = o.value(QLatin1String("description")).toString();
    return opt;
}

template <typename T, typename Read>
QList<T> readList(const QJsonValue &value, Read read)
{
    QList<T> items;
    const QJsonArray array = value.toArray();
    items.reserve(array.size());
    for (const QJsonValue &item : array)
        items.append(read(item.toObject()));
    return items;
}

BankQuestion readQuestion(const QJsonObject &o)
{
    BankQuestion q;
    q.number = o.value(QLatin1String("number")).toInt();
    q.kind = o.value(QLatin1String("kind")).toString();
    q.prompt = o.value(QLatin1String("prompt")).toString();
    q.height = o.value(QLatin1String("height")).toInt();
    q.tab = o.value(QLatin1String("tab")).toInt();
    q.texts = readList<BankText>(o.value(QLatin1String("texts")), readText);
    q.figures = readList<BankFigure>(o.value(QLatin1String("figures")), readFigure);
    q.options = readList<BankOption>(o.value(QLatin1String("options")), readOption);
    return q;
}

} // namespace

QuestionBank QuestionBank::load(const QString &path)
{
    QuestionBank bank;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        bank.m_error = file.errorString();
        return bank;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        bank.m_error = parseError.errorString();
        return bank;
    }
    bank.m_questions = readList<BankQuestion>(document.object().value(QLatin1String("questions")),
                                              readQuestion);
    return bank;
}

int QuestionBank::panelTop(int index) const
{
    int top = 0;
    for (int i = 0; i < index && i < m_questions.size(); ++i)
        top += m_questions.at(i).height + separatorHeight;
    return top;
}

int QuestionBank::contentHeight() const
{
    if (m_questions.isEmpty())
        return 0;
    return panelTop(int(m_questions.size()) - 1) + m_questions.constLast().height;
}
