#pragma once

#include "controls/Accessibility.h"
#include "questions/QuestionBank.h"

#include <QWidget>

class TLMDRadioButton;

// One question: a white strip with the number badge, the prompt lines, the
// figure elements in paint order and, above them all, the options. Screen
// readers meet it as a group named after its number, described by the prompt
// read with its figures in order; what that description says is not offered
// again as items of its own, and nothing of a covered question is shown.
//
// Once the questions are open to the keyboard, an unanswered panel is itself
// a tab stop, so that Tab reaches every question without answering it; an
// arrow key then moves into its options. Once answered, its checked option
// is the stop instead.
class QuestionPanel : public QWidget, public AccessibleControl
{
    Q_OBJECT

public:
    static constexpr int panelWidth = BankQuestion::panelWidth;

    QuestionPanel(const BankQuestion &question, QWidget *parent = nullptr);

    int number() const { return m_number; }
    int tabPosition() const { return m_tab; }
    // The options in their tab ranks.
    const QList<TLMDRadioButton *> &options() const { return m_options; }
    // The record the panel was made from; its options are counted in its order.
    const BankQuestion &question() const { return m_question; }
    TLMDRadioButton *optionAt(int index) const { return m_inBankOrder.value(index); }

    // Whether an unanswered panel takes the focus by Tab and is shown to
    // screen readers; off while the questions are covered.
    void setOpenToKeyboard(bool open);
    bool isOpenToKeyboard() const { return m_open; }

    // "Questão <number>".
    QString spokenName() const;
    // The prompt, the line texts and the figures above the options, in words.
    QString description() const;
    // The prompt labels and figure elements that description reads.
    const QList<QWidget *> &readInDescription() const { return m_readInDescription; }

    QAccessibleInterface *createAccessibleInterface() override;

signals:
    // One of its options was checked: its index in the record's order.
    void answered(int option);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QWidget *addText(const BankText &text);
    void addFigure(const BankFigure &figure, bool readInDescription);
    // `place` counts from 1 in reading order, among `count` options.
    void addOption(const BankOption &option, int place, int count);
    void updateFocusPolicy();

    int m_number;
    int m_tab;
    BankQuestion m_question; // its texts shared with the bank, read when spoken
    bool m_open = false;
    QList<TLMDRadioButton *> m_options;
    QList<TLMDRadioButton *> m_inBankOrder;
    QList<QWidget *> m_readInDescription;
};
