#pragma once

#include "frame/TypedCode.h"
#include "resulta/Scoring.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TResultados;
}

// The results window: the user's name, age group and IQ value, the bell
// curve and the classification table with the user's row highlighted.
class TResultados : public QDialog
{
    Q_OBJECT

public:
    explicit TResultados(QWidget *owner);
    ~TResultados() override;

    // The name is shown as typed: markup in it is text, never formatting.
    void setName(const QString &name);
    void setAgeText(const QString &age);
    // The age, the IQ value and the band of a finished test.
    void setResult(const Scoring::Result &result);
    void setIqValue(int value);
    // Moves the highlight bar beneath the band's row.
    void setBand(Scoring::Band band);

    int iqValue() const { return m_iq; }
    QString iqText() const;
    Scoring::Band band() const;
    // Where the bar stands, in the window.
    int highlightTop() const;

    // "Sair" and the close button: closes the window, which ends its modal
    // run, without a question.
    void LMDShapeButton1Click();

    // Sees every character typed in the window before the focused control.
    // Enter checks the characters typed since the last Enter against the
    // plus-ten code and is swallowed.
    void FormKeyPress(QChar &key);
    QString digitado() const { return m_typed.typed(); }

private:
    void addTenPoints();
    // Screen readers hear the result first, in one sentence.
    void describeResult();

    std::unique_ptr<Ui::TResultados> ui;
    TypedCode m_typed;
    // As filled in: the labels may show the name cut short, or a placeholder.
    QString m_name;
    QString m_age;
    int m_iq = 0;
};
