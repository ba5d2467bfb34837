#include "controls/TLMDSpeedButton.h"

#include "controls/ColorRef.h"

#include <QBitmap>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <cstring>
#include <iterator>

namespace {

// '#' marks the white strokes of the cross; the rest is the glyph background.
constexpr const char *closeCross[] = {
    "..........", //
    ".##....##.", //
    "..##..##..", //
    "...####...", //
    "....##....", //
    "...####...", //
    "..##..##..", //
    ".##....##.", //
    "..........", //
};

QPixmap withTransparentCorner(const QPixmap &glyph)
{
    if (glyph.isNull())
        return glyph;
    const QImage image = glyph.toImage();
    const QColor key = image.pixelColor(0, image.height() - 1);
    QPixmap shown = glyph;
    shown.setMask(glyph.createMaskFromColor(key, Qt::MaskInColor));
    return shown;
}

} // namespace

TLMDSpeedButton::TLMDSpeedButton(QWidget *parent)
    : PlainButton(parent), m_color(ColorRef::toColor(ColorRef::clBtnFace))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setGlyph(closeGlyph());
}

QPixmap TLMDSpeedButton::closeGlyph()
{
    const int rows = int(std::size(closeCross));
    const int columns = int(std::strlen(closeCross[0]));
    QImage image(columns, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            image.setPixel(x, y, closeCross[y][x] == '#' ? qRgb(255, 255, 255) : qRgb(3, 4, 10));
    }
    return QPixmap::fromImage(image);
}

void TLMDSpeedButton::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TLMDSpeedButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    m_shownGlyph = withTransparentCorner(glyph);
    updateGeometry();
    update();
}

QSize TLMDSpeedButton::sizeHint() const
{
    return m_glyph.isNull() ? QSize(12, 11) : m_glyph.size() + QSize(2, 2);
}

bool TLMDSpeedButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        nameAfterHint();
    return PlainButton::event(event);
}

void TLMDSpeedButton::nameAfterHint()
{
    // Qt's button interface names a button by its caption; this one has only
    // its glyph, so its hint names it, unless a name was set by hand.
    if (accessibleName().isEmpty() || accessibleName() == m_hintName)
        setAccessibleName(toolTip());
    m_hintName = toolTip();
}

void TLMDSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    if (m_shownGlyph.isNull())
        return;
    // Whole-pixel placement and no smoothing: at a higher pixel ratio each
    // glyph pixel becomes a sharp square block.
    const QSize size = m_shownGlyph.size();
    const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(topLeft, size), m_shownGlyph);
    if (hasFocus()) {
        // The glyph's ink colour: the top-left pixel is its background.
        QColor ink = Qt::white;
        const QImage image = m_glyph.toImage();
        const QColor key = image.pixelColor(0, image.height() - 1);
        for (int y = 0; y < image.height() && ink == Qt::white; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != key) {
                    ink = image.pixelColor(x, y);
                    break;
                }
        QPen dotted(ink, 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
