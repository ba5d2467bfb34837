#pragma once

#include "questions/BankRecords.h"

#include <QString>

// What a screen reader hears of a question, worked out from its record
// alone, in the record's language. The screen shows the texts as written; the
// ear gets them in the form a speech synthesizer reads as meant, since voices
// read a word of capitals as a word ("BRAMOT"), a digit string as one number,
// "9h40" as "nove agá quarenta" and "$12.00" as "dollar twelve point zero
// zero". The rules of both languages stand side by side in SpokenForm.cpp:
// - in an anagram or a code item the letters and digits are what the item
//   is about, in either language: a word of two or more capitals is spelled
//   ("B, R, A, M, O, T") and, in a code item, a number is read digit by digit
//   ("5, 1, 8");
// - abbreviations are written out: in Portuguese "9h40" as "9 horas e 40",
//   "14 pol." as "14 polegadas", "R$ 12,00" as "12 reais", "80 km/h" as "80
//   quilômetros por hora", "200 km" as "200 quilômetros"; in English "9:40"
//   as "9 40", "14 in." as "14 inches", "$12.00" as "12 dollars", "80 km/h"
//   as "80 kilometres per hour", "200 km" as "200 kilometres".
namespace SpokenForm {

// A prompt, line or caption of a question of `kind` in `language`, as spoken.
QString text(BankQuestion::Kind kind, const QString &written,
             Language language = Language::Portuguese);

// A figure letter ("E6"), one sign after another ("E, 6"), in either
// language: read whole, a Portuguese voice takes a lone "E" before a digit for
// the word "e", an English one "A" for the article.
QString letters(const QString &written);

// Whether a text is read with the prompt: prompt and line texts are, the
// letters drawn on a figure are not (they are read with their figure).
bool isReadText(const BankText &text);

// Whether a figure, by its first element, is read with the prompt: one that
// stands wholly above the options (a given term of an analogy).
bool isReadWithPrompt(const BankFigure &figure, const BankQuestion &question);

// The question's description: its prompt and line texts, with each figure
// read with the prompt in place, row by row from the top and left to right
// within a row, so that the connectives fall between the figures they join.
QString question(const BankQuestion &question);

// An option's name: its caption as spoken or, caption-less, the figure it
// chooses in words.
QString option(const BankQuestion &question, const BankOption &option);

} // namespace SpokenForm
