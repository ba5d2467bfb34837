#pragma once

#include "questions/BankRecords.h"

#include <QList>
#include <QString>

// The 60 question records, read from the bank compiled into the program.
class QuestionBank
{
public:
    static QString defaultPath() { return QStringLiteral(":/questions/bank.json"); }

    // Reads a bank whole or not at all: a file that cannot be read or holds a
    // malformed record gives an empty bank and the fault in words (see
    // BankReader), naming the question, the field and the value.
    static QuestionBank load(const QString &path = defaultPath());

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
