#pragma once

#include "questions/QuestionBank.h"

#include <QWidget>

class TLMDRadioButton;

// One question: a white strip with the number badge, the prompt lines, the
// figure elements in paint order and, above them all, the options. Screen
// readers meet it as a group named after its number and prompt.
class QuestionPanel : public QWidget
{
    Q_OBJECT
    // Worked out only when a screen reader asks.
    Q_PROPERTY(QString spokenName READ spokenName)

public:
    static constexpr int panelWidth = 457;

    QuestionPanel(const BankQuestion &question, QWidget *parent = nullptr);

    int number() const { return m_number; }
    int tabPosition() const { return m_tab; }
    // The options in their tab ranks.
    const QList<TLMDRadioButton *> &options() const { return m_options; }
    // "Questão <number>: " and the prompt and line texts in reading order.
    QString spokenName() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addText(const BankText &text);
    void addFigure(const BankFigure &figure);
    // `place` counts from 1 in reading order, among `count` options.
    void addOption(const BankOption &option, int place, int count);

    int m_number;
    int m_tab;
    QList<BankText> m_texts; // shared with the bank, read when spoken
    QList<TLMDRadioButton *> m_options;
};
