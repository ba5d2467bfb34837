#pragma once

#include "questions/BankRecords.h"

#include <QList>
#include <QString>

// The 60 question records of a bank.
class QuestionBank
{
public:
    // The bank of `language` compiled into the program (CompiledBank),
    // checked when it was built: it has no fault.
    static QuestionBank shipped(Language language = Language::Portuguese);

    // Reads a bank file whole or not at all: a file that cannot be read or
    // holds a malformed record gives an empty bank and the fault in words (see
    // BankReader), naming the question, the field and the value.
    static QuestionBank load(const QString &path);
    // The same for the bank of another language in `path`, read over the
    // Portuguese bank in `source` (BankReader::readTranslation).
    static QuestionBank load(const QString &source, const QString &path, Language language);

    const QList<BankQuestion> &questions() const { return m_questions; }
    QString error() const { return m_error; }

    // The black rule between two panels of the question area.
    static constexpr int separatorHeight = 2;

    // Top of panel i (0-based) in the stacked question area: each panel
    // follows the one above it after a separator rule.
    int panelTop(int index) const;
    // The height of the whole stack; 0 for an empty bank.
    int contentHeight() const;

private:
    QList<BankQuestion> m_questions;
    QString m_error;
};
