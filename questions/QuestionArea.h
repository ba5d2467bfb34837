#pragma once

#include <QWidget>

class QuestionBank;
class QuestionPanel;
class TLMDRadioButton;

// The content of the question area: the panels of the bank stacked top to
// bottom, each followed by a 2 px black rule except the last.
class QuestionArea : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionArea(const QuestionBank &bank, QWidget *parent = nullptr);

    const QList<QuestionPanel *> &panels() const { return m_panels; }

    // Chains the options into the window's Tab order: panels by their tab
    // position, options by their tab rank, after `before`.
    void chainTabOrder(QWidget *before);

private:
    QList<QuestionPanel *> m_panels;
};
