/*
 * Drawing helpers shared by the hand-drawn controls: a dotted focus frame, solid and bevelled
 * borders, and palette lookups for a widget's text colour and its parent's background. The classic
 * edge colours come from ColorRef's system codes.
 */
#include "controls/Painting.h"

#include "controls/ColorRef.h"

#include <QPainter>
#include <QWidget>

namespace Painting {

void focusFrame(QPainter &painter, const QRect &rect, const QColor &color)
{
    // Save and restore keep the caller's pen and hints; the cosmetic pen stays one pixel wide
    // under any transform.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen dotted(color, 1, Qt::DotLine);
    dotted.setCosmetic(true);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // An aliased one-pixel outline covers one pixel beyond the rectangle, so it is shrunk by one
    // to stay inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void frameRect(QPainter &painter, const QRect &rect, const QColor &color, int width)
{
    if (width <= 0 || rect.isEmpty())
        return;
    // When the borders would meet, the whole box is filled: width 3 on a 6-pixel-high box leaves
    // no inside.
    if (2 * width >= rect.width() || 2 * width >= rect.height()) {
        painter.fillRect(rect, color);
        return;
    }
    // The top and bottom strips span the full width; the sides fill only between them, so nothing
    // is painted twice.
    const int innerHeight = rect.height() - 2 * width;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.top() + width, width, innerHeight), color);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, innerHeight),
                     color);
}

void bevelRect(QPainter &painter, const QRect &rect, const QColor &topLeft,
               const QColor &bottomRight)
{
    if (rect.isEmpty())
        return;
    // Later fills win the shared corners, so the top-right and bottom-left pixels take the
    // bottom-right colour.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

QColor parentBackground(const QWidget *widget)
{
    // A widget without a parent uses its own window colour.
    if (const QWidget *parent = widget->parentWidget())
        return parent->palette().color(parent->backgroundRole());
    return widget->palette().color(QPalette::Window);
}

QColor textColor(const QWidget *widget)
{
    return widget->palette().color(widget->foregroundRole());
}

void setTextColor(QWidget *widget, const QColor &color)
{
    if (color == textColor(widget))
        return;
    QPalette colors = widget->palette();
    colors.setColor(widget->foregroundRole(), color);
    widget->setPalette(colors);
}

void setTransparent(QWidget *widget, bool transparent)
{
    if (transparent == !widget->autoFillBackground())
        return;
    widget->setAutoFillBackground(!transparent);
    widget->update();
}

QColor lightEdge()
{
    return ColorRef::toColor(ColorRef::clBtnHighlight);
}

QColor darkEdge()
{
    return ColorRef::toColor(ColorRef::clBtnShadow);
}

} // namespace Painting
