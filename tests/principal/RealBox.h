#pragma once

#include "app/TypeAheadGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Answers the next real message box with Esc as soon as it is up, noting what
// it showed; for the cases that must go through the desktop's own boxes.
struct RealBox
{
    bool seen = false;
    QString title;
    QString text;

    void pressEscWhenUp(QObject *context, int triesLeft = 500)
    {
        QTimer::singleShot(triesLeft == 500 ? 0 : 10, context, [this, context, triesLeft] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Right behind another box's answer, keys are not taken yet.
            if (!box || TypeAheadGuard::holding()) {
                if (triesLeft > 0)
                    pressEscWhenUp(context, triesLeft - 1);
                return;
            }
            seen = true;
            title = box->windowTitle();
            text = box->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    }
};
