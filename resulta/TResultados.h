#pragma once

#include "controls/Accessibility.h"
#include "frame/TypedBuffer.h"
#include "resulta/Scoring.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TResultados;
}
class QMimeData;
class QPageLayout;
class QPrinter;

// The results window: the user's name, age group and IQ value, the bell
// curve and the classification table with the user's row highlighted, and
// three ways to keep the result: copy it, save it as PDF, print it.
//
// Everything it shows, says and keeps is drawn from one Scoring::Result;
// the plus-ten code changes that value and everything follows.
class TResultados : public QDialog, public AccessibleControl
{
    Q_OBJECT

public:
    explicit TResultados(QWidget *owner);
    ~TResultados() override;

    // A dialog whose children are read as the classification stands for them.
    QAccessibleInterface *createAccessibleInterface() override;

    // Shows `result` whole: the bar moves beneath its band's row.
    void setResult(const Scoring::Result &result);
    const Scoring::Result &result() const { return m_result; }

    // The value as shown ("160+") and the band, as the result has them.
    QString iqText() const { return Scoring::iqText(m_result.iq); }
    Scoring::Band band() const { return m_result.band; }
    // Where the bar stands, in the window.
    int highlightTop() const;

    // "Sair" and the close button: closes the window, which ends its modal
    // run, without a question. Esc does not: it would end the program.
    void LMDShapeButton1Click();

    // "Copiar resultado" (Ctrl+C): the result as text and as a small table.
    void copyResult();
    // "Salvar em PDF…" (Ctrl+S): asks where in Qt's file dialog, then saves.
    void saveAsPdf();
    // Writes the PDF page to path, replacing it only once it is whole. A
    // failure is told in a box and leaves the disk as it was.
    bool savePdfTo(const QString &path);
    // "Imprimir…" (Ctrl+P): Qt's print dialog, then the page on its printer.
    void printResult();
    // Prints the page; a print to a file is written as safely as a save.
    bool printTo(QPrinter &printer);

    // Sees every character typed in the window before the focused control.
    // Enter checks the characters typed since the last Enter against the
    // codes of this window (resulta/TypedCodes) and is swallowed.
    void FormKeyPress(QChar &key);
    QString digitado() const { return m_typed.typed(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void bindActions();
    void showValue();
    void showBand();
    void showName();
    void showAge();
    // Screen readers hear the result first, in one sentence (ResultText::spoken).
    void describeResult();
    void addTenPoints();
    void confirmCopy(bool copied);
    int runDialog(QDialog &dialog);
    // Writes the page on `layout` to path as a save does; `what` names the
    // act in the box that tells a failure.
    bool writePdf(const QString &what, const QString &path, const QPageLayout &layout);
    void tellFailure(const QString &what, const QString &where, const QString &reason);

    std::unique_ptr<Ui::TResultados> ui;
    TypedBuffer m_typed;
    Scoring::Result m_result;
    // The copy action's caption; it says "Resultado copiado" instead while
    // the clipboard holds the copy of the result shown.
    QString m_copyCaption;
    QPointer<QMimeData> m_copied;
};
