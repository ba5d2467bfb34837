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
class Sitting;
class TFlatHint;

// The test window: the welcome panel, the 60 questions under a 45-minute
// countdown, and the end of the test. What the sitting is (its phase, time,
// answers, who sits and the result) is held by Sitting; the window shows it
// and hands the user's acts to it. The public handlers of the form's
// controls are named after the control and its event (LMDShapeButton2Click,
// tempoClick), so the form and the code read together; ContaTempoTimer
// answers each second the sitting's countdown takes off.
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
    Sitting &sitting() const { return *m_sitting; }
    TFlatHint *FlatHint1 = nullptr;

    // Ends the test: scores it, shows the results modally and, once they are
    // closed, ends the program. Acts once per run; `instant` shows the top result.
    void Concluir(bool instant);
    bool concluded() const;

    // "Iniciar Teste"
    void LMDShapeButton2Click();
    // "Finalizar o Teste"
    void finalizatesteClick();
    // "Próxima sem resposta" (F3)
    void proximasemrespostaClick();
    // "Sair"
    void LMDShapeButton1Click();
    // The title strip's close button
    void SairbtClick();
    // Decides a close request: true lets the window (and the program) go.
    bool FormClose();
    // Each second the countdown takes off: the chronometer shows what is left.
    void ContaTempoTimer();
    // The chronometer, "Tempo Restante:" or the time: hides the chronometer
    void tempoClick();
    // "Clique aqui para exibir novamente o cronômetro"
    void ocultacronoClick();
    // Sees every character typed in the window before the focused control.
    // Enter checks the characters typed since the last Enter against the
    // codes of this window (resulta/TypedCodes) and is swallowed.
    void FormKeyPress(QChar &key);
    QString digitado() const { return m_typed.typed(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void bindEvents();
    void bindAgeChoices();
    void nameForScreenReaders();
    void swapChronometer(QWidget *from, QWidget *to);
    void takeWelcomeEntries();
    void showResults();
    void showAnswered(int count);
    void showAnswers();

    std::unique_ptr<Ui::TTeste> ui;
    QuestionArea *m_area = nullptr;
    Sitting *m_sitting = nullptr;
    // The side column's buttons hidden until the start, with the focus policy they then take.
    QList<std::pair<QWidget *, Qt::FocusPolicy>> m_shownAtStart;
    TypedBuffer m_typed;
};
