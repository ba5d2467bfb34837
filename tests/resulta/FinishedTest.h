#pragma once

#include "resulta/Scoring.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Scoring::Result)

// A test that ended on 13/12/2026 at 10:45 local time, 32:10 of its 45
// minutes used, as the test window hands it to the results window.
inline Scoring::Result finishedTest(const QString &name, int correct, int age, bool instant = false)
{
    Scoring::Result result = Scoring::score(correct, age, instant);
    result.name = name;
    result.endedAt = QDateTime(QDate(2026, 12, 13), QTime(10, 45));
    result.secondsAllowed = 2700;
    result.secondsUsed = 1930;
    return result;
}

// That test as the plus-ten code can leave it, showing `iq` with the band of
// that value (the top one past the classification's end).
inline Scoring::Result showingIq(int iq, const QString &name = QStringLiteral("Ana"))
{
    Scoring::Result result = finishedTest(name, 25, 12);
    result.iq = iq;
    result.band = Scoring::bandOf(iq).value_or(Scoring::Band::MuitoSuperior);
    return result;
}
