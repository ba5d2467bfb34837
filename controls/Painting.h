#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

// Drawing helpers shared by the controls. Everything is filled as whole
// logical pixels, so edges stay sharp at any device pixel ratio.
namespace Painting {

// A frame of the given width drawn inside rect.
void frameRect(QPainter &painter, const QRect &rect, const QColor &color, int width = 1);

// A one-pixel bevel: topLeft on the top and left edges, bottomRight on the
// bottom and right edges.
void bevelRect(QPainter &painter, const QRect &rect, const QColor &topLeft,
               const QColor &bottomRight);

// The dotted frame of the control that has the keyboard focus.
void focusFrame(QPainter &painter, const QRect &rect, const QColor &color);

// The colour a windowless control shows through to: its parent's background.
QColor parentBackground(const QWidget *widget);

// The classic light and dark edge colours of raised and sunken surfaces.
QColor lightEdge();
QColor darkEdge();

} // namespace Painting
