/*
 * Draws a hint box and sizes it to its text: setText stores the text and resizes to sizeHint, and
 * painting lays the text out in textRect, which repeats the same margins.
 */
#include "controls/TFlatHintWindow.h"

#include "controls/Painting.h"

#include <QPainter>

namespace {

constexpr int frame = 1;
constexpr int paddingX = 4;
constexpr int paddingY = 2;
const QColor bandColor(255, 210, 83);

int maxTextWidth()
{
    // With the constants here, 200 - 2 - 14 - 8 leaves 176 pixels for text.
    return TFlatHintWindow::MaxWidth - 2 * frame - TFlatHintWindow::BandWidth - 2 * paddingX;
}

} // namespace

TFlatHintWindow::TFlatHintWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    // Shown without taking activation, and mouse events pass through it to whatever lies beneath.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont hintFont(QStringLiteral("MS Sans Serif"));
    hintFont.setPixelSize(11);
    hintFont.setWeight(QFont::Normal);
    setFont(hintFont);
}

int TFlatHintWindow::textFlags()
{
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

void TFlatHintWindow::setText(const QString &text)
{
    m_text = text;
    resize(sizeHint());
    update();
}

QSize TFlatHintWindow::sizeHint() const
{
    // A very tall limit, so only the width makes the text wrap.
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, maxTextWidth(), 100000), textFlags(), m_text);
    const int textWidth = std::min(bounds.width(), maxTextWidth());
    // Height is at least one line, so empty text still gives a box 24 pixels wide and one line's
    // height plus 6 tall.
    return QSize(2 * frame + BandWidth + 2 * paddingX + textWidth,
                 2 * frame + 2 * paddingY + std::max(bounds.height(), fontMetrics().height()));
}

QRect TFlatHintWindow::textRect() const
{
    const int left = frame + BandWidth + paddingX;
    return QRect(left, frame + paddingY, width() - left - paddingX - frame,
                 height() - 2 * (frame + paddingY));
}

void TFlatHintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    Painting::frameRect(painter, rect(), Qt::black);
    painter.fillRect(QRect(frame, frame, BandWidth, height() - 2 * frame), bandColor);

    // A right-pointing arrow beside the first line, built of whole-pixel columns.
    const int middle = frame + paddingY + fontMetrics().height() / 2;
    // Columns at x 5 to 8 shrink from 7 pixels tall to 1, centred on the first line's middle and
    // inside the band.
    for (int column = 0; column < 4; ++column) {
        const int half = 3 - column;
        painter.fillRect(QRect(5 + column, middle - half, 1, 2 * half + 1), Qt::black);
    }

    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(textRect(), textFlags(), m_text);
}
