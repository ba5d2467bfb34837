#include "questions/QuestionArea.h"

#include "controls/TShape.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"

#include <algorithm>

namespace {
constexpr int ruleHeight = 2;
}

QuestionArea::QuestionArea(const QuestionBank &bank, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QuestionArea"));
    int top = 0;
    const auto &questions = bank.questions();
    for (qsizetype i = 0; i < questions.size(); ++i) {
        if (i > 0) {
            auto *rule = new TShape(this);
            rule->setBrushColor(Qt::white);
            rule->setPenColor(Qt::black);
            rule->setGeometry(0, top, QuestionPanel::panelWidth, ruleHeight);
            top += ruleHeight;
        }
        auto *panel = new QuestionPanel(questions.at(i), this);
        panel->move(0, top);
        top += panel->height();
        m_panels.append(panel);
    }
    setFixedSize(QuestionPanel::panelWidth, top);
}

QWidget *QuestionArea::chainTabOrder(QWidget *before)
{
    QList<QuestionPanel *> byTab = m_panels;
    std::stable_sort(byTab.begin(), byTab.end(), [](const auto *a, const auto *b) {
        return a->tabPosition() < b->tabPosition();
    });
    QWidget *previous = before;
    const auto chain = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QuestionPanel *panel : std::as_const(byTab)) {
        chain(panel);
        for (TLMDRadioButton *option : panel->options())
            chain(option);
    }
    return previous;
}

void QuestionArea::setOpenToKeyboard(bool open)
{
    for (QuestionPanel *panel : std::as_const(m_panels))
        panel->setOpenToKeyboard(open);
}

void QuestionArea::focusFirstQuestion()
{
    const auto first = std::min_element(
        m_panels.cbegin(), m_panels.cend(),
        [](const auto *a, const auto *b) { return a->tabPosition() < b->tabPosition(); });
    if (first == m_panels.cend())
        return;
    QuestionPanel *panel = *first;
    for (TLMDRadioButton *option : panel->options())
        if (option->isChecked()) {
            option->setFocus(Qt::TabFocusReason);
            return;
        }
    panel->setFocus(Qt::TabFocusReason);
}
