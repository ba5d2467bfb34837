#pragma once

#include "Gpshape/FigurePainter.h"

#include <QString>

class QJsonObject;
class QSize;

// Figure settings as the question bank stores them (questions/bank.md,
// "Shape settings"): the control's property names, enumerations by name
// ("gstCircle"), colours by name ("clBlack") or as a 0x00BBGGRR integer, and
// Image as a file or resource path. TManyShape::apply gives what is read to
// the control.
namespace ShapeSettings {

// Reads stored settings over the control's defaults, for a figure of `size`,
// which bounds ShadowDepth and OutlineWidth. Anything the control would
// ignore or could not draw as meant is refused: an unknown name, a value of
// the wrong form, an unknown enumeration value or colour, a number out of
// range, a picture that cannot be read. Returns the first fault as
// "<setting>: <what is wrong>", naming the value, or an empty string.
QString read(const QJsonObject &stored, QSize size, FigurePainter::Settings &settings);

// The settings as the bank stores them, every one but the picture: what read
// would take back.
QJsonObject stored(const FigurePainter::Settings &settings);

} // namespace ShapeSettings
