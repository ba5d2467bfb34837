#pragma once

class QJsonObject;
class TManyShape;

// Figure settings stored with a question in the bank (questions/bank.md,
// "Shape settings").
namespace ShapeSettings {

// Applies settings to shape through its setters, always in the order of the
// control's properties whatever the order of the keys, because some setters
// depend on others (Shape adjusts the star's values; ShadowDepth is bounded
// by the size, which the caller applies first). Absent keys keep their
// values. Enumerations by name ("gstCircle") or ordinal, colours as "clBlack",
// "clWhite" (or another cl name of controls/ColorRef.h) or a 0x00BBGGRR
// integer, Image as a file or resource path. Unknown keys and unreadable
// values are ignored.
void apply(TManyShape &shape, const QJsonObject &settings);

} // namespace ShapeSettings
