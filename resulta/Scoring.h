#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The fixed tables that turn a finished test into what the results window shows.
namespace Scoring {

// The seven rows of the classification, lowest first.
enum class Band {
    MuitoInferior,
    Inferior,
    NormalInferior,
    Normal,
    NormalSuperior,
    Superior,
    MuitoSuperior
};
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

// The band's row in the classification: "Normal", and its range as the
// table writes it, "91-110", and as a sentence says it, "de 91 a 110".
QString bandName(Band band);
QString rangeLabel(Band band);
QString rangeWords(Band band);

// What a finished test shows.
struct Result
{
    int correctAnswers = 0;
    int age = 0;
    int iq = 0;
    Band band = Band::Normal;
    bool instant = false;
    // As typed on the welcome panel.
    QString name;
    // When the test ended, in local time.
    QDateTime endedAt;
    // The length of the test, and how much of it the countdown had counted
    // when the test ended.
    int secondsAllowed = 0;
    int secondsUsed = 0;

    friend bool operator==(const Result &, const Result &) = default;
};

// The score of the answers; the name and the times are the caller's to add.
Result score(int correctAnswers, int age, bool instant);

// What the plus-ten code makes of a result: ten more on the IQ, and the band
// of the new value while the classification goes on (past its end the band
// stays). A value above the table ("160+") stays as it is.
Result plusTen(const Result &result);

} // namespace Scoring
