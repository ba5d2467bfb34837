#pragma once

#include <QImage>
#include <QWidget>

// Paints a control, without any background of its own beyond what it draws,
// over a solid backdrop so that see-through parts show the backdrop.
inline QImage renderOver(QWidget &widget, const QColor &backdrop, qreal pixelRatio = 1.0)
{
    QImage image(widget.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(backdrop);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline QColor pixelAt(const QImage &image, int x, int y)
{
    return QColor::fromRgb(image.pixel(x, y));
}
