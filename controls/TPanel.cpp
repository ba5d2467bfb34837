#include "controls/TPanel.h"

#include "controls/Painting.h"

#include <QKeyEvent>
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

// Space clicks on release, as on a button; any other key goes to the parent.
void TPanel::keyPressEvent(QKeyEvent *event)
{
    if (!m_space.press(event))
        QWidget::keyPressEvent(event);
}

void TPanel::keyReleaseEvent(QKeyEvent *event)
{
    bool completed = false;
    if (!m_space.release(event, &completed)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (completed)
        emit clicked();
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    m_space.cancel();
    update();
    QWidget::focusOutEvent(event);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    // A panel is a window of its own: it keeps its presses, bound or not.
    m_click.press(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, rect().contains(event->position().toPoint())))
        emit clicked();
}
