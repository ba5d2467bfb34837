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

void QuestionArea::chainTabOrder(QWidget *before)
{
    QList<QuestionPanel *> byTab = m_panels;
    std::stable_sort(byTab.begin(), byTab.end(), [](const auto *a, const auto *b) {
        return a->tabPosition() < b->tabPosition();
    });
    QWidget *previous = before;
    for (const QuestionPanel *panel : std::as_const(byTab)) {
        for (TLMDRadioButton *option : panel->options()) {
            if (previous)
                QWidget::setTabOrder(previous, option);
            previous = option;
        }
    }
}
