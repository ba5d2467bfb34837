#include "questions/SpokenForm.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace SpokenForm {

namespace {

using Kind = BankQuestion::Kind;

QString spelled(const QString &signs)
{
    QStringList each;
    for (const QChar sign : signs)
        each.append(sign);
    return each.join(QStringLiteral(", "));
}

// The text with each match of `pattern` replaced by what `say` makes of it.
template <typename Say>
QString replaced(const QString &text, const QRegularExpression &pattern, Say say)
{
    QString result;
    qsizetype from = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += say(match);
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

// Spells what the first group of each match holds, leaving out what else the
// match takes (the quotes around a code: the commas say where it starts and
// ends). A spelled run that a word follows ends with a comma, or a voice
// reads its last sign with that word: "E como" sounds "i como".
QString spellMatches(const QString &text, const QRegularExpression &pattern)
{
    return replaced(text, pattern, [&text](const QRegularExpressionMatch &match) {
        QString spoken = spelled(match.captured(1));
        const qsizetype end = match.capturedEnd();
        if (end + 1 < text.size() && text.at(end) == QLatin1Char(' ') &&
            text.at(end + 1).isLetterOrNumber())
            spoken += QLatin1Char(',');
        return spoken;
    });
}

// "1 hora", "2 horas", "1 inch", "2 inches": both languages take the
// singular for one alone.
QString counted(const QString &number, const char *one, const char *many)
{
    return number + QLatin1Char(' ') + QString::fromUtf8(number == QLatin1String("1") ? one : many);
}

struct Abbreviation
{
    const char *mark; // what every match holds: a text without it is left as it is
    QRegularExpression pattern;
    QString (*say)(const QRegularExpressionMatch &);
};

// The abbreviations each language's items write, in the forms its voice
// reads as meant. In this order: "km/h" before "km".
const Abbreviation portuguese[] = {
    {"h", QRegularExpression(QStringLiteral(R"(\b(\d{1,2})h(\d{2})\b)")),
     [](const QRegularExpressionMatch &m) {
         const int minutes = m.captured(2).toInt();
         return counted(m.captured(1), "hora", "horas") +
                (minutes ? QStringLiteral(" e %1").arg(minutes) : QString());
     }},
    {"R$", QRegularExpression(QStringLiteral(R"(R\$\s?(\d+)(?:,(\d{2}))?)")),
     [](const QRegularExpressionMatch &m) {
         const int cents = m.captured(2).toInt();
         return counted(m.captured(1), "real", "reais") +
                (cents ? QStringLiteral(" e ") +
                             counted(QString::number(cents), "centavo", "centavos")
                       : QString());
     }},
    {"pol.", QRegularExpression(QStringLiteral(R"((\d+(?:,\d+)?)\s?pol\.)")),
     [](const QRegularExpressionMatch &m) {
         return counted(m.captured(1), "polegada", "polegadas");
     }},
    {"km/h", QRegularExpression(QStringLiteral(R"((\d+(?:,\d+)?)\s?km/h\b)")),
     [](const QRegularExpressionMatch &m) {
         return counted(m.captured(1), "quilômetro por hora", "quilômetros por hora");
     }},
    {"km", QRegularExpression(QStringLiteral(R"((\d+(?:,\d+)?)\s?km\b)")),
     [](const QRegularExpressionMatch &m) {
         return counted(m.captured(1), "quilômetro", "quilômetros");
     }},
};

// An English voice reads "9:40" well ("nine forty") but "$12.00" as "dollar
// twelve point zero zero" and "14 in." as "fourteen in". The hour is written
// out too, so that any voice says it as a clock does: "9 40", "9 oh 5", "12
// o'clock".
const Abbreviation english[] = {
    {":", QRegularExpression(QStringLiteral(R"(\b(\d{1,2}):(\d{2})\b)")),
     [](const QRegularExpressionMatch &m) {
         const int minutes = m.captured(2).toInt();
         if (minutes == 0)
             return m.captured(1) + QStringLiteral(" o'clock");
         return m.captured(1) +
                (minutes < 10 ? QStringLiteral(" oh %1") : QStringLiteral(" %1")).arg(minutes);
     }},
    {"$", QRegularExpression(QStringLiteral(R"(\$(\d+)(?:\.(\d{2}))?)")),
     [](const QRegularExpressionMatch &m) {
         const int cents = m.captured(2).toInt();
         return counted(m.captured(1), "dollar", "dollars") +
                (cents ? QStringLiteral(" and ") + counted(QString::number(cents), "cent", "cents")
                       : QString());
     }},
    {"in.", QRegularExpression(QStringLiteral(R"((\d+(?:\.\d+)?)\s?in\.)")),
     [](const QRegularExpressionMatch &m) { return counted(m.captured(1), "inch", "inches"); }},
    {"km/h", QRegularExpression(QStringLiteral(R"((\d+(?:\.\d+)?)\s?km/h\b)")),
     [](const QRegularExpressionMatch &m) {
         return counted(m.captured(1), "kilometre per hour", "kilometres per hour");
     }},
    {"km", QRegularExpression(QStringLiteral(R"((\d+(?:\.\d+)?)\s?km\b)")),
     [](const QRegularExpressionMatch &m) {
         return counted(m.captured(1), "kilometre", "kilometres");
     }},
};

QString writtenOut(QString text, Language language)
{
    // Every abbreviation above holds a number and its mark; most texts hold
    // neither, and matching each pattern anyway is what costs.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return text;
    const auto apply = [&text](const auto &abbreviations) {
        for (const Abbreviation &abbreviation : abbreviations)
            if (text.contains(QLatin1String(abbreviation.mark)))
                text = replaced(text, abbreviation.pattern, abbreviation.say);
    };
    if (language == Language::English)
        apply(english);
    else
        apply(portuguese);
    return text;
}

bool spellsLetters(Kind kind)
{
    return kind == Kind::AnagramCategory || kind == Kind::CodeAnalogy;
}

bool spellsDigits(Kind kind)
{
    return kind == Kind::CodeAnalogy;
}

int optionsTop(const BankQuestion &question)
{
    int top = std::numeric_limits<int>::max();
    for (const BankOption &option : question.options)
        top = std::min(top, option.top);
    return top;
}

} // namespace

QString text(Kind kind, const QString &written, Language language)
{
    static const QRegularExpression capitals(QStringLiteral(R"("?\b(\p{Lu}{2,})\b"?)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression digits(QStringLiteral(R"(\b(\d{2,})\b)"));
    QString spoken = written;
    if (spellsLetters(kind))
        spoken = spellMatches(spoken, capitals);
    if (spellsDigits(kind))
        spoken = spellMatches(spoken, digits);
    return writtenOut(spoken, language);
}

QString letters(const QString &written)
{
    return spelled(written);
}

bool isReadText(const BankText &text)
{
    return text.style == BankText::Style::Prompt || text.style == BankText::Style::Line;
}

bool isReadWithPrompt(const BankFigure &figure, const BankQuestion &question)
{
    return !figure.part && !figure.description.isEmpty() &&
           figure.top + figure.height <= optionsTop(question);
}

QString question(const BankQuestion &question)
{
    struct Piece
    {
        int top, bottom, left;
        QString words;
    };
    QList<Piece> pieces;
    for (const BankText &t : question.texts)
        if (isReadText(t))
            pieces.append({t.top, t.top + t.height, t.left,
                           text(question.kind, t.text.simplified(), question.language)});
    for (const BankFigure &figure : question.figures)
        if (isReadWithPrompt(figure, question))
            pieces.append(
                {figure.top, figure.top + figure.height, figure.left, figure.description});
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece &a, const Piece &b) { return a.top < b.top; });
    QStringList words;
    for (qsizetype first = 0; first < pieces.size();) {
        // A row: the pieces that start before every piece above them has ended.
        qsizetype end = first + 1;
        int bottom = pieces.at(first).bottom;
        while (end < pieces.size() && pieces.at(end).top < bottom)
            bottom = std::max(bottom, pieces.at(end++).bottom);
        QList<Piece> row = pieces.mid(first, end - first);
        std::stable_sort(row.begin(), row.end(),
                         [](const Piece &a, const Piece &b) { return a.left < b.left; });
        for (const Piece &piece : row)
            words.append(piece.words);
        first = end;
    }
    return words.join(QLatin1Char(' '));
}

QString option(const BankQuestion &question, const BankOption &option)
{
    return option.caption.isEmpty() ? option.description
                                    : text(question.kind, option.caption, question.language);
}

} // namespace SpokenForm
