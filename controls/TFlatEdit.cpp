/*
 * A frameless QLineEdit that fills its own white background, lets QLineEdit draw the text, then
 * draws a flat frame line over its edge.
 */
#include "controls/TFlatEdit.h"

#include "controls/Painting.h"

#include <QPainter>
#include <limits>

TFlatEdit::TFlatEdit(QWidget *parent) : QLineEdit(parent), m_frameColor(DefaultFrameColor)
{
    setFrame(false);
    // QLineEdit caps text at 32767 characters by default; the largest int lifts that cap.
    setMaxLength(std::numeric_limits<int>::max());
    // Room for the frame line and a pixel of air on either side of the text.
    setTextMargins(2, 1, 2, 1);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    setPalette(colors);
    setAutoFillBackground(false);
}

void TFlatEdit::setFrameColor(const QColor &color)
{
    if (color == m_frameColor)
        return;
    m_frameColor = color;
    update();
}

void TFlatEdit::paintEvent(QPaintEvent *event)
{
    {
        // The fill's painter is closed in its own scope before QLineEdit::paintEvent opens one,
        // since a widget can have only one active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    Painting::frameRect(painter, rect(), m_frameColor);
}
