/*
 * Only a plain Space reaches QAbstractButton; other keys skip it for QWidget's handling, which
 * ignores them so they pass to the parent.
 */
#include "controls/PlainButton.h"

#include <QKeyEvent>

PlainButton::PlainButton(QWidget *parent) : QAbstractButton(parent) {}

void PlainButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        QAbstractButton::keyPressEvent(event);
    else
        QWidget::keyPressEvent(event);
}
