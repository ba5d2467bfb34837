#include "resulta/ResultText.h"

#include "resulta/ClockText.h"

#include <QCoreApplication>
#include <QStringList>

namespace ResultText {

QString title()
{
    return QCoreApplication::translate("ResultText", "Raciomar — resultado do teste");
}

QString notice()
{
    return QCoreApplication::translate(
        "ResultText", "Este programa pode ser distribuído livremente. Se for publicá-lo em "
                      "algum lugar, por favor, entre em contato com o desenvolvedor.");
}

QString oneLine(const QString &name)
{
    QString line;
    line.reserve(name.size());
    bool inRun = false;
    for (const QChar c : name) {
        const QChar::Category kind = c.category();
        const bool control = kind == QChar::Other_Control || kind == QChar::Separator_Line ||
                             kind == QChar::Separator_Paragraph;
        if (control && !inRun)
            line += QLatin1Char(' ');
        else if (!control)
            line += c;
        inRun = control;
    }
    return line;
}

QString spoken(const Scoring::Result &result)
{
    const std::pair<QString, QString> parts[] = {
        {QCoreApplication::translate("ResultText", "Nome:"), oneLine(result.name)},
        {QCoreApplication::translate("ResultText", "Idade:"), Scoring::ageText(result.age)},
        {QCoreApplication::translate("ResultText", "Seu Q.I.:"), Scoring::iqText(result.iq)},
        {QCoreApplication::translate("ResultText", "Classificação:"),
         Scoring::bandName(result.band)},
    };
    QStringList sentence;
    for (const auto &[caption, value] : parts)
        if (!value.isEmpty())
            sentence.append(caption + QLatin1Char(' ') + value + QLatin1Char('.'));
    return sentence.join(QLatin1Char(' '));
}

namespace {

// "32:10 de 45:00": how much of the test the countdown had counted.
QString timeUsed(const Scoring::Result &result)
{
    return QCoreApplication::translate("ResultText", "%1 de %2")
        .arg(clockText(result.secondsUsed), clockText(result.secondsAllowed));
}

} // namespace

QList<Fact> details(const Scoring::Result &result)
{
    QList<Fact> said;
    const auto say = [&said](const QString &caption, const QString &value) {
        if (!value.isEmpty())
            said.append({caption, value});
    };
    say(QCoreApplication::translate("ResultText", "Nome"), oneLine(result.name).trimmed());
    say(QCoreApplication::translate("ResultText", "Idade"), Scoring::ageText(result.age));
    if (result.endedAt.isValid())
        say(QCoreApplication::translate("ResultText", "Data"),
            result.endedAt.toString(
                QCoreApplication::translate("ResultText", "dd/MM/yyyy, HH:mm", "date format")));
    if (result.secondsAllowed > 0)
        say(QCoreApplication::translate("ResultText", "Tempo usado"), timeUsed(result));
    return said;
}

Fact value(const Scoring::Result &result)
{
    return {QCoreApplication::translate("ResultText", "Seu Q.I."), Scoring::iqText(result.iq)};
}

Fact classification(const Scoring::Result &result)
{
    return {QCoreApplication::translate("ResultText", "Classificação"),
            QCoreApplication::translate("ResultText", "%1 (Q.I. %2)")
                .arg(Scoring::bandName(result.band), Scoring::rangeWords(result.band))};
}

QList<Fact> facts(const Scoring::Result &result)
{
    return details(result) << value(result) << classification(result);
}

QString plainText(const Scoring::Result &result)
{
    QStringList lines = {title()};
    for (const Fact &fact : facts(result))
        lines.append(fact.caption + QStringLiteral(": ") + fact.value);
    return lines.join(QLatin1Char('\n'));
}

QString html(const Scoring::Result &result)
{
    QString rows;
    for (const Fact &fact : facts(result))
        rows += QStringLiteral("<tr><th align=\"left\">%1:</th><td>%2</td></tr>\n")
                    .arg(fact.caption.toHtmlEscaped(), fact.value.toHtmlEscaped());
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
                          "<table>\n<tr><th colspan=\"2\" align=\"left\">%1</th></tr>\n%2"
                          "</table>\n</body></html>\n")
        .arg(title().toHtmlEscaped(), rows);
}

} // namespace ResultText
