/*
 * Builds banks either from the compiled records or by reading files through BankReader, which
 * leaves an error string in m_error. A file that fails to open gets the path and Qt's error text
 * in m_error. Each panel's offset in the stacked area is worked out from the record heights plus
 * the separator.
 */
#include "questions/QuestionBank.h"

#include "questions/BankReader.h"
#include "questions/CompiledBank.h"

#include <QFile>

QuestionBank QuestionBank::shipped(Language language)
{
    QuestionBank bank;
    bank.m_questions = CompiledBank::questions(language);
    return bank;
}

QuestionBank QuestionBank::load(const QString &path)
{
    QuestionBank bank;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        bank.m_error = path + QStringLiteral(": ") + file.errorString();
        return bank;
    }
    bank.m_questions = BankReader::read(file.readAll(), bank.m_error);
    return bank;
}

QuestionBank QuestionBank::load(const QString &source, const QString &path, Language language)
{
    QuestionBank bank = load(source);
    if (!bank.m_error.isEmpty())
        return bank;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Drops the Portuguese records so that a failed translation leaves an empty bank, as a
        // failed read does.
        bank.m_questions.clear();
        bank.m_error = path + QStringLiteral(": ") + file.errorString();
        return bank;
    }
    bank.m_questions =
        BankReader::readTranslation(bank.m_questions, file.readAll(), language, bank.m_error);
    return bank;
}

int QuestionBank::panelTop(int index) const
{
    int top = 0;
    // Stops at the end of the list: with heights 300 and 200, panelTop(2) and any larger index
    // give 504.
    for (int i = 0; i < index && i < m_questions.size(); ++i)
        top += m_questions.at(i).height + separatorHeight;
    return top;
}

int QuestionBank::contentHeight() const
{
    if (m_questions.isEmpty())
        return 0;
    // The last panel's top plus its height, with no rule after it: with heights 300 and 200 this
    // is 302 + 200 = 502.
    return panelTop(int(m_questions.size()) - 1) + m_questions.constLast().height;
}
