#include "resulta/Scoring.h"

#include <array>
#include <utility>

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
    default: return 161;
    }
}

QString iqText(int iqValue)
{
    return iqValue == 161 ? QStringLiteral("160+") : QString::number(iqValue);
}

std::optional<int> highlightRowTop(int iqValue)
{
    // Upper bound of each band and the top of its row in the results window.
    static constexpr std::array<std::pair<int, int>, 7> bands = {{
        {70, 56}, {80, 72}, {90, 88}, {110, 104}, {120, 120}, {130, 136}, {200, 152},
    }};
    for (const auto &[upTo, top] : bands)
        if (iqValue <= upTo)
            return top;
    return std::nullopt;
}

QString ageText(int age)
{
    return age == 16 ? QStringLiteral("16 ou mais") : QString::number(age);
}

} // namespace Scoring
