#pragma once

#include "questions/BankRecords.h"

#include <QList>

// The questions of bank.json, and of bank.en.json read over it, as the program
// carries them. When the program is built, tools/compile_bank reads the files
// with BankReader, which checks every record and that the English bank agrees
// with the Portuguese one (a fault stops the build, naming the question, the
// field and the value), and writes the records out as this function's data,
// as uic does for the forms: starting reads and parses nothing.
namespace CompiledBank {
QList<BankQuestion> questions(Language language = Language::Portuguese);
} // namespace CompiledBank
