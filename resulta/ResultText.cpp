/*
 * Turns a scored result into captioned text for copying, printing and screen readers. details
 * gathers the name, age, date and time used, and drops any that is empty; value and classification
 * add the IQ and the band. facts chains these three, and both plainText and html draw from that
 * one list, so a fact added there shows up in both. oneLine flattens a name before any of them
 * uses it.
 */
#include "resulta/ResultText.h"

#include "resulta/ClockText.h"

#include <QStringList>

namespace ResultText {

QString title()
{
    return QStringLiteral("Raciomar — resultado do teste");
}

QString notice()
{
    return QStringLiteral("Este programa pode ser distribuído livremente. Se for publicá-lo em "
                          "algum lugar, por favor, entre em contato com o desenvolvedor.");
}

QString oneLine(const QString &name)
{
    QString line;
    line.reserve(name.size());
    // True while the previous character was a break, so a run gives only one space:
    // "Ana\r\n\tSouza" becomes "Ana Souza", since \r adds the space and \n and \t are skipped.
    bool inRun = false;
    for (const QChar c : name) {
        const QChar::Category kind = c.category();
        // Unicode's line and paragraph separators count as breaks too, besides the control
        // characters such as tab and newline.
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
    // The name is not trimmed here, so a break at either end of it is heard as a space.
    const std::pair<QString, QString> parts[] = {
        {QStringLiteral("Nome:"), oneLine(result.name)},
        {QStringLiteral("Idade:"), Scoring::ageText(result.age)},
        {QStringLiteral("Seu Q.I.:"), Scoring::iqText(result.iq)},
        {QStringLiteral("Classificação:"), Scoring::bandName(result.band)},
    };
    QStringList sentence;
    // Age 0 gives an empty ageText, so "Idade" is dropped; the IQ and band texts are never empty.
    for (const auto &[caption, value] : parts)
        if (!value.isEmpty())
            sentence.append(caption + QLatin1Char(' ') + value + QLatin1Char('.'));
    return sentence.join(QLatin1Char(' '));
}

namespace {

// "32:10 de 45:00": how much of the test the countdown had counted.
QString timeUsed(const Scoring::Result &result)
{
    return clockText(result.secondsUsed) + QStringLiteral(" de ") +
           clockText(result.secondsAllowed);
}

} // namespace

QList<Fact> details(const Scoring::Result &result)
{
    QList<Fact> said;
    // A fact with an empty value is not added at all, rather than added with a blank value.
    const auto say = [&said](const QString &caption, const QString &value) {
        if (!value.isEmpty())
            said.append({caption, value});
    };
    // oneLine turns a break at either end into a space; trimming removes it, and a name of only
    // spaces or breaks becomes empty and is dropped.
    say(QStringLiteral("Nome"), oneLine(result.name).trimmed());
    say(QStringLiteral("Idade"), Scoring::ageText(result.age));
    // An invalid end time gives no date line, rather than an empty one.
    if (result.endedAt.isValid())
        say(QStringLiteral("Data"), result.endedAt.toString(QStringLiteral("dd/MM/yyyy, HH:mm")));
    // Without a countdown there is no allowed time to compare against, so the line is left out.
    if (result.secondsAllowed > 0)
        say(QStringLiteral("Tempo usado"), timeUsed(result));
    return said;
}

Fact value(const Scoring::Result &result)
{
    // aboveTheTable reads as "160+".
    return {QStringLiteral("Seu Q.I."), Scoring::iqText(result.iq)};
}

Fact classification(const Scoring::Result &result)
{
    // The first band has no lower bound: Muito Inferior reads "Muito Inferior (Q.I. abaixo de
    // 71)", from 70 + 1.
    return {QStringLiteral("Classificação"),
            Scoring::bandName(result.band) + QStringLiteral(" (Q.I. ") +
                Scoring::rangeWords(result.band) + QLatin1Char(')')};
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
    // The multi-argument arg fills %1 and %2 in one pass, so a "%2" typed in a name stays as
    // typed. Escaping makes a name such as "<b>" appear as its letters.
    for (const Fact &fact : facts(result))
        rows += QStringLiteral("<tr><th align=\"left\">%1:</th><td>%2</td></tr>\n")
                    .arg(fact.caption.toHtmlEscaped(), fact.value.toHtmlEscaped());
    // The title fills both %1 marks: the document's title and the table's header row.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
                          "<table>\n<tr><th colspan=\"2\" align=\"left\">%1</th></tr>\n%2"
                          "</table>\n</body></html>\n")
        .arg(title().toHtmlEscaped(), rows);
}

} // namespace ResultText
