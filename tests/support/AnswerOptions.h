#pragma once

#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"

#include <QList>

#include <algorithm>

// The answer options of the questions, in the orders tests look at them.
namespace AnswerOptions {

// Every option the question area made, question by question in tab ranks.
inline QList<TLMDRadioButton *> all(const QuestionArea *area)
{
    QList<TLMDRadioButton *> options;
    for (const QuestionPanel *panel : area->panels())
        options += panel->options();
    return options;
}

// The option the question's record keys as correct.
inline TLMDRadioButton *keyed(const QuestionPanel *panel)
{
    return panel->optionAt(panel->question().keyedOption());
}

// A panel's options as they are read: by top, then left.
inline QList<TLMDRadioButton *> readingOrder(const QuestionPanel *panel)
{
    QList<TLMDRadioButton *> options = panel->options();
    std::stable_sort(options.begin(), options.end(), [](const auto *a, const auto *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return options;
}

// A question's options in the bank as they are read: by top, then left.
inline QList<BankOption> inReadingOrder(QList<BankOption> options)
{
    std::stable_sort(options.begin(), options.end(), [](const auto &a, const auto &b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return options;
}

} // namespace AnswerOptions
