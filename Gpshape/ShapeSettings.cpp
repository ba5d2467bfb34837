/*
 * Reads a JSON object of figure settings into a TManyShape. A fixed table pairs each known key
 * with a reader for an int, enumeration, colour or image; int, enumeration and colour values reach
 * the control's setter only when they read cleanly, so a bad value keeps the current one. The
 * table's order, not the object's, decides the order of the setter calls, and keys outside the
 * table are never looked at.
 */
#include "Gpshape/ShapeSettings.h"

#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaEnum>

#include <cmath>

namespace ShapeSettings {

namespace {

// A number counts only when it is whole and fits in int, so 3.5 fails. A string is trimmed and
// parsed with base 0, which accepts "16", "0x10" and octal "020".
bool readInt(const QJsonValue &value, int *out)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            return false;
        *out = int(d);
        return true;
    }
    if (value.isString()) {
        bool ok = false;
        const int v = value.toString().trimmed().toInt(&ok, 0);
        if (ok)
            *out = v;
        return ok;
    }
    return false;
}

// The value is first tried as an enumerator name; failing that, a number or numeric string is
// accepted only when the enum declares it, so an unused ordinal fails.
template <typename E> bool readEnum(const QJsonValue &value, E *out)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    if (value.isString()) {
        bool ok = false;
        const int v = meta.keyToValue(value.toString().trimmed().toLatin1().constData(), &ok);
        if (ok) {
            *out = E(v);
            return true;
        }
    }
    int v = 0;
    if (readInt(value, &v) && meta.valueToKey(v)) {
        *out = E(v);
        return true;
    }
    return false;
}

// Names from the table match case-insensitively. Other numbers from -2^31 to 0xFFFFFFFF keep their
// 32-bit pattern, so -1 becomes 0xFFFFFFFF.
bool readColor(const QJsonValue &value, quint32 *out)
{
    if (value.isString()) {
        static const struct
        {
            const char *name;
            quint32 ref;
        } names[] = {
            {"clBlack", ColorRef::clBlack},
            {"clWhite", ColorRef::clWhite},
            {"clBlue", ColorRef::clBlue},
            {"clRed", ColorRef::clRed},
            {"clBtnFace", ColorRef::clBtnFace},
            {"clBtnShadow", ColorRef::clBtnShadow},
            {"clBtnHighlight", ColorRef::clBtnHighlight},
            {"clWindowText", ColorRef::clWindowText},
        };
        const QString s = value.toString().trimmed();
        for (const auto &n : names) {
            if (s.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
                *out = n.ref;
                return true;
            }
        }
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok, 0);
        if (ok && v >= -2147483648LL && v <= 0xFFFFFFFFLL) {
            *out = quint32(v);
            return true;
        }
        return false;
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d != std::floor(d) || d < -2147483648.0 || d > 4294967295.0)
            return false;
        *out = quint32(qint64(d));
        return true;
    }
    return false;
}

// Each apply template binds a reader to one member setter, so every table row is a plain function
// pointer, and a value that fails to read skips the setter.
template <typename E, void (TManyShape::*Set)(E)> void applyEnum(TManyShape &s, const QJsonValue &v)
{
    E value;
    if (readEnum(v, &value))
        (s.*Set)(value);
}

template <void (TManyShape::*Set)(int)> void applyInt(TManyShape &s, const QJsonValue &v)
{
    int value;
    if (readInt(v, &value))
        (s.*Set)(value);
}

template <void (TManyShape::*Set)(quint32)> void applyColor(TManyShape &s, const QJsonValue &v)
{
    quint32 value;
    if (readColor(v, &value))
        (s.*Set)(value);
}

// A string is loaded as an image path and set only if it decodes; JSON null clears the image; any
// other value is ignored.
void applyImage(TManyShape &s, const QJsonValue &v)
{
    if (v.isString()) {
        QImage picture(v.toString());
        if (!picture.isNull())
            s.setImage(picture);
    } else if (v.isNull()) {
        s.clearImage();
    }
}

using T = TManyShape;

// The control's properties in their fixed order (PopupMenu cannot be stored as data).
const struct
{
    // Key looked up in the settings object, case-sensitively.
    const char *name;
    void (*apply)(TManyShape &, const QJsonValue &);
} properties[] = {
    {"Align", applyEnum<T::TAlign, &T::setAlign>},
    {"BackColor", applyColor<&T::setBackColorRef>},
    {"FillDirection", applyEnum<T::TFillDirection, &T::setFillDirection>},
    {"ForeColor", applyColor<&T::setForeColorRef>},
    {"GradientToColor", applyColor<&T::setGradientToColorRef>},
    {"Image", applyImage},
    {"InVectorPercent", applyInt<&T::setInVectorPercent>},
    {"OutlineColor", applyColor<&T::setOutlineColorRef>},
    {"OutlineStyle", applyEnum<T::TPenStyle, &T::setOutlineStyle>},
    {"OutlineWidth", applyInt<&T::setOutlineWidth>},
    {"Pattern", applyEnum<T::TBrushStyle, &T::setPattern>},
    {"RoundPerc", applyInt<&T::setRoundPerc>},
    {"ShadowColor", applyColor<&T::setShadowColorRef>},
    {"ShadowDepth", applyInt<&T::setShadowDepth>},
    {"ShadowOrient", applyEnum<T::TShadowOrient, &T::setShadowOrient>},
    {"ShadowFill", applyEnum<T::TShadowFill, &T::setShadowFill>},
    {"Shape", applyEnum<T::TGPShapeType, &T::setShape>},
    {"StartingAngle", applyInt<&T::setStartingAngle>},
    {"SurfaceType", applyEnum<T::TSurfaceType, &T::setSurfaceType>},
    {"Vectors", applyInt<&T::setVectors>},
};

} // namespace

void apply(TManyShape &shape, const QJsonObject &settings)
{
    // Iterates the table rather than the object, so the setters run in the table's order.
    for (const auto &property : properties) {
        const auto it = settings.constFind(QLatin1String(property.name));
        if (it != settings.constEnd())
            property.apply(shape, it.value());
    }
}

} // namespace ShapeSettings
