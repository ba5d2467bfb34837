#pragma once

#include "questions/BankRecords.h"

#include <QList>

// The questions of bank.json as the program carries them. When the program is
// built, tools/compile_bank reads the file with BankReader, which checks every
// record (a fault stops the build, naming the question, the field and the
// value), and writes the records out as this function's data, as uic does for
// the forms: starting reads and parses nothing.
namespace CompiledBank {
QList<BankQuestion> questions();
} // namespace CompiledBank
