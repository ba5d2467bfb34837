#pragma once

#include "Gpshape/FigurePainter.h"
#include "app/Language.h"

#include <QList>
#include <QString>

// The question records of the bank, typed as BankReader reads them from
// bank.json, and from bank.en.json over it for English (documented in
// questions/bank.md). Plain data: QuestionPanel builds the widgets from it and
// SpokenForm the words a listener hears.

struct BankText
{
    enum class Style {
        Prompt, // "MS Sans Serif" 11 px bold, wraps inside its width
        Line,   // "MS Sans Serif" 11 px regular, one line
        Big,    // "Verdana" 16 px bold, a letter drawn on a figure
        Cell    // "Verdana" 13 px bold, centred in a 10 x 16 cell of a figure
    };

    Style style = Style::Line;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;
    bool wrap = false; // a line that wraps inside its width like a prompt

    bool operator==(const BankText &) const = default;
};

struct BankFigure
{
    enum class Type { Picture, Plain, Shape, Letter };
    // A plain rectangle's outline; a white one hides a piece of an outline drawn before it.
    enum class Outline { Black, White };

    Type type = Type::Shape;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString image;                    // picture: file under assets/questions
    Outline outline = Outline::Black; // plain
    FigurePainter::Settings settings; // shape: the figure control's settings
    BankText letter;                  // letter: its text, style Big or Cell
    QString description;              // what it shows, in words, for screen readers
    bool part = false;                // continues the figure of the element before it

    bool operator==(const BankFigure &) const = default;
};

struct BankOption
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption;
    // The answer key: correctMark on the question's one correct option, 0 on the others.
    static constexpr int correctMark = 1;
    int mark = 0;
    int tab = 0;
    QString description; // a caption-less option's figure, in words

    bool operator==(const BankOption &) const = default;
};

struct BankQuestion
{
    // Every question's panel is this wide; its texts, figures and options
    // stay within it.
    static constexpr int panelWidth = 457;

    enum class Kind {
        VerbalOddOneOut,
        VerbalAnalogy,
        AnagramCategory,
        SeriesOddOneOut,
        Syllogism,
        WordProblem,
        CodeAnalogy,
        OrderDeduction,
        CodeDeduction,
        FigureAnalogy,
        FigureOddOneOut
    };

    int number = 0;
    Kind kind = Kind::VerbalOddOneOut;
    QString prompt; // the recurring phrase, "P1" to "P11", or "own"
    int height = 0;
    int tab = 0;
    QList<BankText> texts;
    QList<BankFigure> figures;
    QList<BankOption> options;
    // The language its words are in: what a listener hears of them follows it.
    Language language = Language::Portuguese;

    bool operator==(const BankQuestion &) const = default;

    bool isFigureQuestion() const
    {
        return kind == Kind::FigureAnalogy || kind == Kind::FigureOddOneOut;
    }

    // The index in `options` of the one correct option; -1 when none is marked.
    int keyedOption() const
    {
        for (qsizetype i = 0; i < options.size(); ++i)
            if (options.at(i).mark == BankOption::correctMark)
                return int(i);
        return -1;
    }
};
