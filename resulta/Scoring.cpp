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
    case 42: return 146;
    case 43: return 150;
    case 44: return 155;
    case 45: return 160;
    default: return aboveTheTable;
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

Result score(int correctAnswers, int age, bool instant)
{
    if (instant)
        return {correctAnswers, age, instantValue, Band::MuitoSuperior, true};
    // Scoring never goes past 161, well inside the classification.
    const int iq = iqValue(rawScore(correctAnswers, age));
    return {correctAnswers, age, iq, *bandOf(iq), false};
}

} // namespace Scoring
