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

    // Chains the questions into the window's Tab order after `before`: panels
    // by their tab position, each panel followed by its options in their tab
    // ranks. Returns the last widget chained.
    QWidget *chainTabOrder(QWidget *before);
    // Lets Tab reach the unanswered questions (off while they are covered).
    void setOpenToKeyboard(bool open);
    // Gives the keyboard focus to the first question in Tab order, or to its
    // checked option once it is answered.
    void focusFirstQuestion();

private:
    QList<QuestionPanel *> m_panels;
};
