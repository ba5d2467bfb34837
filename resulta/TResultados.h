#pragma once

#include "frame/TypedCode.h"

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
    void setIqText(const QString &iq);
    // Moves the highlight bar to a classification row top.
    void setHighlightTop(int top);

    QString iqText() const;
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
    // Screen readers learn the highlighted row from the bar's name.
    void describeHighlight();

    std::unique_ptr<Ui::TResultados> ui;
    TypedCode m_typed;
};
