#pragma once

#include "questions/BankRecords.h"

#include <QList>
#include <QString>

class QByteArray;

// Reads the question bank's JSON (questions/bank.md) into typed records, all
// or nothing. Every field a record needs must be there with its type and
// within its range, every name must be known (a misspelt field, kind, style
// or setting would otherwise be dropped and draw or say nothing), each figure
// element and caption-less option must be described in words, and each
// picture must exist.
namespace BankReader {

// The records of `json`; on the first fault, none, and `error` says where and
// what, naming the question, the field and the value:
// questão 12, figures[3].settings.Shape: valor desconhecido "gstCirle"
// Indices in brackets count from 0, as in the file's arrays.
QList<BankQuestion> read(const QByteArray &json, QString &error);

// The bank of another language (bank.en.json): `json` holds, question by
// question, only the words of `language` and the boxes those words need; the
// rest (figures, settings, tab order, prompt phrase) is the `source` bank's,
// the Portuguese one. Refused, as above, when it disagrees with `source` in
// the number of questions, a number, a kind, the number of texts, figures or
// options, when it touches a figure's drawing, or when a figure question's
// key moves; like the Portuguese bank, every question has exactly one key.
QList<BankQuestion> readTranslation(const QList<BankQuestion> &source, const QByteArray &json,
                                    Language language, QString &error);

// The names bank.json spells these values with, from the tables the reader
// reads them by.
QString name(BankQuestion::Kind kind);
QString name(BankText::Style style);
QString name(BankFigure::Type type);

} // namespace BankReader
