/*
 * A decorative rectangle or ellipse with an optional fill and a frame of the pen width. Each
 * setter skips equal values and repaints, and paintEvent chooses the drawing by shape.
 */
#include "controls/TShape.h"

#include "controls/Painting.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    // Decoration only: presses go to whatever the shape lies on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void TShape::setBrushColor(const QColor &color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void TShape::setFilled(bool filled)
{
    if (filled == m_filled)
        return;
    m_filled = filled;
    update();
}

void TShape::setPenColor(const QColor &color)
{
    if (color == m_penColor)
        return;
    m_penColor = color;
    update();
}

void TShape::setPenWidth(int width)
{
    // A width outside 0 to 100 is ignored.
    if (width == m_penWidth || width < 0 || width > 100)
        return;
    m_penWidth = width;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_shape == Ellipse)
        paintEllipse(painter);
    else
        paintRectangle(painter);
}

void TShape::paintRectangle(QPainter &painter)
{
    if (m_filled) {
        const int pen = m_penWidth;
        // The fill is inset by the pen width, leaving room for the frame. A 50 x 30 shape with pen
        // 2 fills 46 x 26 at (2, 2).
        painter.fillRect(rect().adjusted(pen, pen, -pen, -pen), m_brushColor);
    }
    Painting::frameRect(painter, rect(), m_penColor, m_penWidth);
}

void TShape::paintEllipse(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal half = m_penWidth / 2.0;
    // A zero-width Qt pen would still draw a one-pixel cosmetic line, so no pen is used instead.
    if (m_penWidth > 0)
        painter.setPen(QPen(m_penColor, m_penWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(m_filled ? QBrush(m_brushColor) : Qt::NoBrush);
    // The stroke is centred on the path, so an inset of half the pen keeps it inside the widget.
    // With pen 4 on 60 x 40, the ellipse is 56 x 36 at (2, 2).
    painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}
