#pragma once

#include <QString>

class QJsonValue;

// A value as the question bank stores it, checked as it is read. Each reader
// of the bank names a fault the same way, with the value as the file spells
// it, so that whoever edits the bank finds it.
namespace StoredValue {

// The value as the file spells it, strings in quotes: 12, "gstCirle", true.
QString shown(const QJsonValue &value);

// A whole number within min..max into `out`. Returns what is wrong, naming
// the value, or an empty string when it was read.
QString readInteger(const QJsonValue &value, int min, int max, int &out);

} // namespace StoredValue
