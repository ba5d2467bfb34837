#pragma once

#include "controls/Accessibility.h"

#include <QWidget>

class QuestionBank;
class QuestionPanel;
class TLMDRadioButton;

// The content of the question area: the panels of the bank stacked top to
// bottom, each followed by a separator rule except the last, and the
// answers given on them. While covered, screen readers find nothing in it.
class QuestionArea : public QWidget, public AccessibleControl
{
    Q_OBJECT

public:
    explicit QuestionArea(const QuestionBank &bank, QWidget *parent = nullptr);

    const QList<QuestionPanel *> &panels() const { return m_panels; }

    // Shows the key: the correct option of every question, as its record
    // marks it, takes the colour.
    void colourCorrectOptions(const QColor &colour);

    // Chains the questions into the window's Tab order after `before`: panels
    // by their tab position, each panel followed by its options in their tab
    // ranks. Returns the last widget chained.
    QWidget *chainTabOrder(QWidget *before);
    // Lets Tab reach the unanswered questions and screen readers see them
    // (off while they are covered).
    void setOpenToKeyboard(bool open);
    bool isOpenToKeyboard() const { return m_open; }
    // Gives the keyboard focus to the first question in Tab order, or to its
    // checked option once it is answered.
    void focusFirstQuestion();
    // Gives question `index` (in bank order) the keyboard as Tab does: its
    // panel while unanswered, so that nothing is answered, else its checked
    // option. The area glides it into view.
    void focusQuestion(int index);
    // The question whose panel or option has the keyboard, -1 for none.
    int questionWithFocus() const;
    // The first question from the top with some part in view, -1 for none.
    int topmostInView() const;

    QAccessibleInterface *createAccessibleInterface() override;

signals:
    // An option was checked: the question's index in the bank and the
    // option's index in its record.
    void answered(int question, int option);

private:
    static void giveKeyboard(QuestionPanel *panel);

    QList<QuestionPanel *> m_panels;
    bool m_open = false;
};
