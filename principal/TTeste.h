#pragma once

#include "controls/Accessibility.h"
#include "frame/TypedBuffer.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TTeste;
}
class QuestionArea;
class QuestionBank;
class TFlatHint;
class TLMDHiTimer;

// The test window: the welcome panel, the 60 questions under a 45-minute
// countdown, and the end of the test. Each handler is named after the control
// and event it answers (tempoClick, ContaTempoTimer), so the form and the code
// read together.
class TTeste : public QWidget, public AccessibleControl
{
    Q_OBJECT

public:
    // With the bank compiled into the program, or with `bank`.
    explicit TTeste(QWidget *parent = nullptr);
    explicit TTeste(const QuestionBank &bank, QWidget *parent = nullptr);
    ~TTeste() override;

    // A window that lists only what a reader should meet.
    QAccessibleInterface *createAccessibleInterface() override;

    QuestionArea *questionArea() const { return m_area; }
    TLMDHiTimer *ContaTempo = nullptr;
    TFlatHint *FlatHint1 = nullptr;

    // Ends the test: scores it, shows the results modally and, once they are
    // closed, ends the program. Acts once per run; `instant` shows the top result.
    void Concluir(bool instant);
    bool concluded() const { return m_concluded; }

    void LMDShapeButton2Click();
    void finalizatesteClick();
    void LMDShapeButton1Click();
    void SairbtClick();
    // Decides a close request: true lets the window (and the program) go.
    bool FormClose();
    void ContaTempoTimer();
    void tempoClick();
    void ocultacronoClick();
    // Sees every character typed in the window before the focused control.
    // Enter checks the characters typed since the last Enter against the
    // show-answers and instant-finish codes and is swallowed.
    void FormKeyPress(QChar &key);
    QString digitado() const { return m_typed.typed(); }

    // 9..16 for the checked age choice, 0 when none is checked.
    int chosenAge() const;

    static QString timeCaption(int seconds);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void bindEvents();
    void nameForScreenReaders();
    void announceTime();
    void startCountdown();
    void stopCountdown();
    void swapChronometer(QWidget *from, QWidget *to);
    int countCorrectAnswers() const;
    void showAnswers();

    std::unique_ptr<Ui::TTeste> ui;
    QuestionArea *m_area = nullptr;
    bool m_concluded = false;
    int m_testSeconds = 0;
    Qt::FocusPolicy m_finishFocus = Qt::TabFocus;
    TypedBuffer m_typed;
};
