#pragma once

#include <QString>

#include <optional>

// The fixed tables that turn a finished test into what the results window shows.
namespace Scoring {

// The seven rows of the classification, lowest first.
enum class Band { MuitoInferior, Inferior, NormalInferior, Normal, NormalSuperior, Superior,
                  MuitoSuperior };
inline constexpr int bandCount = 7;

// 161 stands for anything above 160 and is shown as "160+".
inline constexpr int aboveTheTable = 161;
// The instant finish shows this whatever the answers were.
inline constexpr int instantValue = 248;

// Age groups are 9..16, where 16 stands for "16 ou mais"; 0 when none was chosen.
int ageAdjustment(int age);

// Correct answers plus the age adjustment.
int rawScore(int correctAnswers, int age);

// 36..161; 161 stands for anything above 160.
int iqValue(int rawScore);

// "160+" for 161, the number otherwise.
QString iqText(int iqValue);

// The band of an IQ value; none above 200, where the classification ends.
std::optional<Band> bandOf(int iqValue);

// The plus-ten code remarks on a value that has just run past the
// classification, within about one step of ten; further up it stays silent.
bool carriedAway(int iqValue);

// "16 ou mais" for 16, the number otherwise, nothing when no age was chosen.
QString ageText(int age);

// What a finished test shows.
struct Result
{
    int correctAnswers = 0;
    int age = 0;
    int iq = 0;
    Band band = Band::Normal;
    bool instant = false;

    friend bool operator==(const Result &, const Result &) = default;
};

Result score(int correctAnswers, int age, bool instant);

} // namespace Scoring
