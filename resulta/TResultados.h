#pragma once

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

    Ui::TResultados *form() const { return ui.get(); }

    void setName(const QString &name);
    void setAgeText(const QString &age);
    void setIqText(const QString &iq);
    void setHighlightTop(int top);

    QString iqText() const;
    int highlightTop() const;

    // "Sair" and the close button: ends the modal run without a question.
    void LMDShapeButton1Click();

private:
    std::unique_ptr<Ui::TResultados> ui;
};
