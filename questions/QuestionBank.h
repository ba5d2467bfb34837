#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The 60 question records, read from the bank compiled into the program.
// Plain data: the widgets are built from it by QuestionPanel.

struct BankText
{
    QString style; // "prompt", "line", "big" or "cell"
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;
    bool wrap = false;
};

struct BankFigure
{
    QString type; // "picture", "plain", "shape" or "letter"
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString image;        // picture: file under assets/questions
    QString outline;      // plain: "black" or "white"
    QJsonObject settings; // shape: TManyShape properties by name
    BankText letter;      // letter: its text, style "big" or "cell"
    QString description;  // what it shows, in words, for screen readers
    bool part = false;    // continues the figure of the element before it
};

struct BankOption
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption;
    int mark = 0;
    int tab = 0;
    QString description; // a caption-less option's figure, in words
};

struct BankQuestion
{
    int number = 0;
    QString kind;
    QString prompt;
    int height = 0;
    int tab = 0;
    QList<BankText> texts;
    QList<BankFigure> figures;
    QList<BankOption> options;
};

class QuestionBank
{
public:
    static QString defaultPath() { return QStringLiteral(":/questions/bank.json"); }

    // Reads a bank; a missing or malformed file gives an empty bank and an error text.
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
