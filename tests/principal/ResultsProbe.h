#pragma once

#include "resulta/TResultados.h"
#include "ui_TResultados.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// Reads the results window while its modal run is up, then closes it the way
// the user would, through "Sair".
struct ResultsProbe
{
    QString name;
    QString age;
    QString iq;
    int rowTop = -1;
    int windowsSeen = 0;
    std::function<void(TResultados *)> whileShown;

    void armFor(QObject *context)
    {
        QTimer::singleShot(0, context, [this] { readAndClose(); });
    }

private:
    void readAndClose()
    {
        auto *results = qobject_cast<TResultados *>(QApplication::activeModalWidget());
        if (!results)
            return;
        ++windowsSeen;
        name = results->form()->Nome->text();
        age = results->form()->Iddade->text();
        iq = results->iqText();
        rowTop = results->highlightTop();
        if (whileShown)
            whileShown(results);
        results->LMDShapeButton1Click();
    }
};
