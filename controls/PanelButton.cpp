/*
 * Paints itself through TPanel with the stored colour and bevel, then adds a dotted focus frame on
 * top; each setter skips an unchanged value, so it costs no repaint.
 */
#include "controls/PanelButton.h"

#include "controls/Painting.h"

#include <QPainter>

PanelButton::PanelButton(QWidget *parent) : PlainButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void PanelButton::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    TPanel::colourPanel(this, color);
    update();
}

void PanelButton::setBevel(TPanel::Bevel bevel)
{
    if (bevel == m_bevel)
        return;
    m_bevel = bevel;
    update();
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TPanel::paintPanel(painter, this, m_color, m_bevel);
    // Drawn after the panel so it lies on top, 2 pixels in from every edge: a 100 by 30 button
    // gets a 96 by 26 frame.
    if (hasFocus())
        Painting::focusFrame(painter, rect().adjusted(2, 2, -2, -2),
                             palette().color(QPalette::WindowText));
}
