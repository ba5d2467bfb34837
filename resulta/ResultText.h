#pragma once

#include "resulta/Scoring.h"

#include <QList>
#include <QString>

// A finished test in words, as it is copied and printed: the values the
// results window shows, each under its caption.
namespace ResultText {

// "Raciomar — resultado do teste"
QString title();

// The notice at the foot of the window and of the page: the program may be
// passed on freely. The form holds it too, as it holds the band names.
QString notice();

// A typed or pasted name on one line: each run of line breaks, tabs and
// other control characters reads as a single space.
QString oneLine(const QString &name);

struct Fact
{
    QString caption;
    QString value;

    friend bool operator==(const Fact &, const Fact &) = default;
};

// Name, age, date and time used, in that order; a part with nothing to say
// (no name typed, no age chosen) is left out.
QList<Fact> details(const Scoring::Result &result);
// The IQ value as shown ("160+") and the classification with its range,
// "Normal (Q.I. de 91 a 110)".
Fact value(const Scoring::Result &result);
Fact classification(const Scoring::Result &result);
// The details, then the value and the classification.
QList<Fact> facts(const Scoring::Result &result);

// What a screen reader hears of the results window first, in one sentence:
// the name, the age, the value and the band, each after the window's own
// caption for it ("Nome: Ana. Idade: 12. Seu Q.I.: 104. Classificação:
// Normal."); a blank one is left out.
QString spoken(const Scoring::Result &result);

// The title and one "caption: value" line per fact.
QString plainText(const Scoring::Result &result);
// The same as a small table, for programs that paste formatted text.
QString html(const Scoring::Result &result);

} // namespace ResultText
