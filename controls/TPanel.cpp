#include "controls/TPanel.h"

#include "controls/Painting.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted: what lies beneath (the question area under the
    // welcome panel) need not be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    colourPanel(this, color);
    update();
}

void TPanel::setBevel(Bevel bevel)
{
    if (bevel == m_bevel)
        return;
    m_bevel = bevel;
    update();
}

void TPanel::colourPanel(QWidget *panel, const QColor &color)
{
    // Children that take their parent's colour read it from the palette.
    QPalette colors = panel->palette();
    colors.setColor(QPalette::Window, color);
    panel->setPalette(colors);
}

void TPanel::paintPanel(QPainter &painter, const QWidget *panel, const QColor &color, Bevel bevel)
{
    const QRect box = panel->rect();
    painter.fillRect(box, color.isValid() ? color : Painting::parentBackground(panel));
    if (bevel == Lowered)
        Painting::bevelRect(painter, box, Painting::darkEdge(), Painting::lightEdge());
    else if (bevel == Raised)
        Painting::bevelRect(painter, box, Painting::lightEdge(), Painting::darkEdge());
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPanel(painter, this, m_color, m_bevel);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    // A panel is a window of its own: it keeps its presses.
    event->accept();
}
