#pragma once

#include "controls/TLabel.h"
#include "resulta/TResultados.h"
#include "support/Controls.h"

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
    // All the window was given.
    Scoring::Result result;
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
        name = control<TLabel>(*results, "Nome")->text();
        age = control<TLabel>(*results, "Iddade")->text();
        iq = results->iqText();
        rowTop = results->highlightTop();
        result = results->result();
        if (whileShown)
            whileShown(results);
        results->LMDShapeButton1Click();
    }
};
