#include "app/BoxKeeper.h"

#include <QApplication>
#include <QWindow>

BoxKeeper::BoxKeeper(QWidget *box) : QObject(box), m_box(box)
{
    Q_ASSERT(box && box->isWindow());
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &BoxKeeper::windowActivated);
}

void BoxKeeper::windowActivated(QWindow *window)
{
    // Only the box in front blocks the others: a modal window opened over it
    // (the results, when the time runs out) blocks it in turn.
    if (!window || !m_box || !m_box->isVisible() || QApplication::activeModalWidget() != m_box)
        return;
    if (window == m_box->windowHandle())
        return;
    bringBack();
}

void BoxKeeper::bringBack()
{
    m_box->showNormal();
    m_box->raise();
    m_box->activateWindow();
}
