#pragma once

#include <QString>

#include <optional>

// The fixed tables that turn a finished test into what the results window shows.
namespace Scoring {

// Age groups are 9..16, where 16 stands for "16 ou mais".
int ageAdjustment(int age);

// Correct answers plus the age adjustment.
int rawScore(int correctAnswers, int age);

// 36..161; 161 stands for anything above 160.
int iqValue(int rawScore);

// "160+" for 161, the number otherwise.
QString iqText(int iqValue);

// Top of the classification row for an IQ value; none above 200.
std::optional<int> highlightRowTop(int iqValue);

QString ageText(int age);

inline constexpr int instantRowTop = 152;
inline const QString instantIqText = QStringLiteral("248");

} // namespace Scoring
