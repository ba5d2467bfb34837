/*
 * Fills the widget with horizontal bands that step from a start colour to an end colour, top to
 * bottom. It then adds an optional bevel on the bottom and right edges and any text, centred.
 */
#include "controls/TLMDFill.h"

#include "controls/Painting.h"

#include <QPainter>
#include <cmath>

namespace {

int lerpChannel(int from, int to, int step, int steps)
{
    // Rounded to nearest: from 0 to 255 at step 1 of 3 gives 85.
    return int(std::lround(from + double(to - from) * step / steps));
}

} // namespace

TLMDFill::TLMDFill(QWidget *parent) : QWidget(parent), m_bevelColor(Painting::darkEdge()) {}

void TLMDFill::setStartColor(const QColor &color)
{
    if (color == m_start)
        return;
    m_start = color;
    update();
}

void TLMDFill::setEndColor(const QColor &color)
{
    if (color == m_end)
        return;
    m_end = color;
    update();
}

void TLMDFill::setColorCount(int count)
{
    if (count == m_colorCount || count < 2 || count > MaxColorCount)
        return;
    m_colorCount = count;
    update();
}

void TLMDFill::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TLMDFill::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
}

void TLMDFill::setBevel(bool on)
{
    if (on == m_bevel)
        return;
    m_bevel = on;
    update();
}

void TLMDFill::setBevelColor(const QColor &color)
{
    if (color == m_bevelColor)
        return;
    m_bevelColor = color;
    update();
}

QColor TLMDFill::bandColor(int band) const
{
    // Band 0 takes the start colour and the last band the end colour; setColorCount refuses counts
    // below 2, which would make last 0.
    const int last = m_colorCount - 1;
    return QColor(lerpChannel(m_start.red(), m_end.red(), band, last),
                  lerpChannel(m_start.green(), m_end.green(), band, last),
                  lerpChannel(m_start.blue(), m_end.blue(), band, last));
}

int TLMDFill::bandTop(int band) const
{
    // Each band's bottom is the next band's top, so the bands tile the height: 100 pixels in 3
    // bands split at 0, 33, 67 and 100.
    return int(std::lround(double(band) * height() / m_colorCount));
}

void TLMDFill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int band = 0; band < m_colorCount; ++band) {
        const int top = bandTop(band);
        const int bottom = bandTop(band + 1);
        // With more bands than pixels, some bands round to zero height and are skipped.
        if (bottom > top)
            painter.fillRect(QRect(0, top, width(), bottom - top), bandColor(band));
    }
    if (m_bevel) {
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_bevelColor);
        painter.fillRect(QRect(width() - 1, 0, 1, height()), m_bevelColor);
    }
    if (!m_text.isEmpty()) {
        painter.setPen(m_textColor);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }
}
