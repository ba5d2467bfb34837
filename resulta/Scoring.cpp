#include "resulta/Scoring.h"

#include <array>

namespace Scoring {

int ageAdjustment(int age)
{
    static constexpr std::array<int, 8> byAge = {+1, 0, -1, -3, -6, -8, -10, -12}; // 9..16
    if (age < 9 || age > 16)
        return 0;
    return byAge[std::size_t(age - 9)];
}

int rawScore(int correctAnswers, int age)
{
    return correctAnswers + ageAdjustment(age);
}

int iqValue(int rawScore)
{
    if (rawScore <= 41)
        return 2 * rawScore + 60;
    switch (rawScore) {
    case 42:
        return 146;
    case 43:
        return 150;
    case 44:
        return 155;
    case 45:
        return 160;
    default:
        return aboveTheTable;
    }
}

QString iqText(int iqValue)
{
    return iqValue == aboveTheTable ? QStringLiteral("160+") : QString::number(iqValue);
}

namespace {

// Upper bound of each band, lowest band first.
constexpr std::array<int, bandCount> bandUpTo = {70, 80, 90, 110, 120, 130, 200};

} // namespace

std::optional<Band> bandOf(int iqValue)
{
    for (std::size_t band = 0; band < bandUpTo.size(); ++band)
        if (iqValue <= bandUpTo[band])
            return Band(band);
    return std::nullopt;
}

bool carriedAway(int iqValue)
{
    constexpr int remarkUpTo = 211;
    return iqValue > bandUpTo.back() && iqValue <= remarkUpTo;
}

QString ageText(int age)
{
    if (age == 0)
        return {};
    return age == 16 ? QStringLiteral("16 ou mais") : QString::number(age);
}

namespace {

// How one kind of text writes a band's range: below the first row's top,
// above the last row's bottom, or from one bound to the other.
struct RangeForms
{
    QString below;
    QString above;
    QString between;
};

// The table's first row has no lower bound and its last row no upper one:
// the last row is open-ended on screen, though it takes values up to 200.
QString range(Band band, const RangeForms &forms)
{
    const std::size_t row = std::size_t(band);
    if (band == Band::MuitoInferior)
        return forms.below.arg(bandUpTo[row] + 1);
    if (band == Band::MuitoSuperior)
        return forms.above.arg(bandUpTo[row - 1]);
    return forms.between.arg(bandUpTo[row - 1] + 1).arg(bandUpTo[row]);
}

} // namespace

QString bandName(Band band)
{
    static const std::array<QString, bandCount> names = {
        QStringLiteral("Muito Inferior"),  QStringLiteral("Inferior"),
        QStringLiteral("Normal Inferior"), QStringLiteral("Normal"),
        QStringLiteral("Normal Superior"), QStringLiteral("Superior"),
        QStringLiteral("Muito Superior")};
    return names[std::size_t(band)];
}

QString rangeLabel(Band band)
{
    static const RangeForms label = {QStringLiteral("< %1"), QStringLiteral("> %1"),
                                     QStringLiteral("%1-%2")};
    return range(band, label);
}

QString rangeWords(Band band)
{
    static const RangeForms words = {QStringLiteral("abaixo de %1"), QStringLiteral("acima de %1"),
                                     QStringLiteral("de %1 a %2")};
    return range(band, words);
}

Result score(int correctAnswers, int age, bool instant)
{
    Result result;
    result.correctAnswers = correctAnswers;
    result.age = age;
    result.instant = instant;
    if (instant) {
        result.iq = instantValue;
        result.band = Band::MuitoSuperior;
        return result;
    }
    // Scoring never goes past 161, well inside the classification.
    result.iq = iqValue(rawScore(correctAnswers, age));
    result.band = *bandOf(result.iq);
    return result;
}

Result plusTen(const Result &result)
{
    if (result.iq == aboveTheTable)
        return result;
    Result raised = result;
    raised.iq += 10;
    if (const std::optional<Band> band = bandOf(raised.iq))
        raised.band = *band;
    return raised;
}

} // namespace Scoring
