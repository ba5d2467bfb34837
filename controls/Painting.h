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

// A caption's settings, kept where Qt's painting reads them: the text colour
// in the palette's foreground role, and the box filled with the background
// unless the caption is transparent.
QColor textColor(const QWidget *widget);
void setTextColor(QWidget *widget, const QColor &color);
void setTransparent(QWidget *widget, bool transparent);

// The classic light and dark edge colours of raised and sunken surfaces.
QColor lightEdge();
QColor darkEdge();

} // namespace Painting
