#pragma once

#include "Gpshape/TManyShape.h"

#include <QImage>
#include <QMetaEnum>
#include <QString>

// Figure controls painted over a known ground, and read back pixel by pixel.
namespace ShapeImages {

inline const QRgb kGround = qRgb(0, 200, 0); // what lay beneath the control
inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kWhite = qRgb(255, 255, 255);

// The control painted through its paint event over a known ground.
inline QImage render(TManyShape &shape, qreal dpr = 1.0, QRgb ground = kGround)
{
    QImage image(qRound(shape.width() * dpr), qRound(shape.height() * dpr), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(ground);
    shape.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

inline QRgb px(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

inline QString picture(const QImage &image)
{
    QString s;
    for (int y = 0; y < image.height(); ++y) {
        s += QLatin1Char('\n');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = px(image, x, y);
            s += c == kBlack    ? QLatin1Char('#')
                 : c == kWhite  ? QLatin1Char('.')
                 : c == kGround ? QLatin1Char(' ')
                                : QLatin1Char('?');
        }
    }
    return s;
}

inline TManyShape::TGPShapeType kindNamed(const char *name)
{
    return TManyShape::TGPShapeType(
        QMetaEnum::fromType<TManyShape::TGPShapeType>().keyToValue(name));
}

} // namespace ShapeImages
