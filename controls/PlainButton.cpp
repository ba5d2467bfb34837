#include "controls/PlainButton.h"

#include <QKeyEvent>

PlainButton::PlainButton(QWidget *parent) : QAbstractButton(parent) {}

void PlainButton::keepWidgetDefaults()
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    // No role of its own: a widget takes its parent's.
    setBackgroundRole(QPalette::NoRole);
    setForegroundRole(QPalette::NoRole);
}

void PlainButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        QAbstractButton::keyPressEvent(event);
    else
        QWidget::keyPressEvent(event);
}
