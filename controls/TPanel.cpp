#include "controls/TPanel.h"

#include "controls/Painting.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent) : PlainButton(parent)
{
    keepWidgetDefaults();
    // Every pixel is painted: what lies beneath (the question area under the
    // welcome panel) need not be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TPanel::event(QEvent *event)
{
    const bool handled = PlainButton::event(event);
    // The style's polish takes a button's opaque painting away; the panel
    // still paints every pixel, and a shown welcome panel spares the first
    // frame the questions under it.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void TPanel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // Children that take their parent's colour read it from the palette.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    update();
}

void TPanel::setBevel(Bevel bevel)
{
    if (bevel == m_bevel)
        return;
    m_bevel = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color.isValid() ? m_color : Painting::parentBackground(this));
    if (m_bevel == Lowered)
        Painting::bevelRect(painter, rect(), Painting::darkEdge(), Painting::lightEdge());
    else if (m_bevel == Raised)
        Painting::bevelRect(painter, rect(), Painting::lightEdge(), Painting::darkEdge());
    if (hasFocus())
        Painting::focusFrame(painter, rect().adjusted(2, 2, -2, -2),
                             palette().color(QPalette::WindowText));
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    // A panel is a window of its own: it keeps its presses, bound or not.
    PlainButton::mousePressEvent(event);
    event->accept();
}
