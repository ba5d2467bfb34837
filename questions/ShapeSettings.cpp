#include "questions/ShapeSettings.h"

#include "controls/ColorRef.h"
#include "questions/StoredValue.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaEnum>
#include <QSize>

#include <algorithm>

namespace ShapeSettings {

namespace {

using FigurePainter::Settings;

// What is wrong with one stored value, in words; empty when it was read.
using Fault = QString;

using StoredValue::readInteger;
using StoredValue::shown;

// An enumeration value by its exact name.
template <typename E> Fault readEnum(const QJsonValue &value, E &out)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    const QString name = value.toString();
    // The bare name only, as the bank spells it (keyToValue would also take a
    // scoped one), compared in place: the bank is read at every start.
    for (int i = 0; value.isString() && i < meta.keyCount(); ++i) {
        if (name == QLatin1String(meta.key(i))) {
            out = E(meta.value(i));
            return {};
        }
    }
    return QStringLiteral("valor desconhecido %1").arg(shown(value));
}

// The colours the bank names; any other is stored as a 0x00BBGGRR integer.
const struct
{
    const char *name;
    quint32 ref;
} colourNames[] = {
    {"clBlack", ColorRef::clBlack},
    {"clWhite", ColorRef::clWhite},
    {"clBlue", ColorRef::clBlue},
    {"clRed", ColorRef::clRed},
    {"clBtnFace", ColorRef::clBtnFace},
    {"clBtnShadow", ColorRef::clBtnShadow},
    {"clBtnHighlight", ColorRef::clBtnHighlight},
    {"clWindowText", ColorRef::clWindowText},
};

Fault readColor(const QJsonValue &value, quint32 &out)
{
    if (value.isString()) {
        const QString name = value.toString();
        const auto found =
            std::find_if(std::begin(colourNames), std::end(colourNames),
                         [&](const auto &n) { return name == QLatin1String(n.name); });
        if (found == std::end(colourNames))
            return QStringLiteral("cor desconhecida %1").arg(shown(value));
        out = found->ref;
        return {};
    }
    int rgb = 0;
    if (const Fault fault = readInteger(value, 0, 0xFFFFFF, rgb); !fault.isEmpty())
        return fault;
    out = quint32(rgb);
    return {};
}

QJsonValue colourValue(quint32 ref)
{
    const auto found = std::find_if(std::begin(colourNames), std::end(colourNames),
                                    [ref](const auto &n) { return n.ref == ref; });
    return found == std::end(colourNames) ? QJsonValue(qint64(ref))
                                          : QJsonValue(QLatin1String(found->name));
}

template <typename E> QJsonValue enumValue(E value)
{
    return QLatin1String(QMetaEnum::fromType<E>().valueToKey(value));
}

Fault readImage(const QJsonValue &value, QImage &out)
{
    const QImage picture(value.toString());
    if (!value.isString() || picture.isNull())
        return QStringLiteral("imagem ilegível %1").arg(shown(value));
    out = picture;
    return {};
}

// The control's properties that a figure in the bank can hold (Align and
// PopupMenu cannot: a panel places its figures, and a menu is no data), with
// the ranges within which the control draws what the value says.
const struct
{
    const char *name;
    Fault (*read)(const QJsonValue &, QSize, Settings &);
    // The value as the bank spells it; null for a picture, which is stored
    // by its path.
    QJsonValue (*write)(const Settings &);
} properties[] = {
    {"BackColor", [](const QJsonValue &v, QSize, Settings &s) { return readColor(v, s.backColor); },
     [](const Settings &s) { return colourValue(s.backColor); }},
    {"FillDirection",
     [](const QJsonValue &v, QSize, Settings &s) { return readEnum(v, s.fillDirection); },
     [](const Settings &s) { return enumValue(s.fillDirection); }},
    {"ForeColor", [](const QJsonValue &v, QSize, Settings &s) { return readColor(v, s.foreColor); },
     [](const Settings &s) { return colourValue(s.foreColor); }},
    {"GradientToColor",
     [](const QJsonValue &v, QSize, Settings &s) { return readColor(v, s.gradientToColor); },
     [](const Settings &s) { return colourValue(s.gradientToColor); }},
    {"Image", [](const QJsonValue &v, QSize, Settings &s) { return readImage(v, s.image); },
     [](const Settings &) { return QJsonValue(); }},
    {"InVectorPercent",
     [](const QJsonValue &v, QSize, Settings &s) {
         return readInteger(v, 0, 100, s.inVectorPercent);
     },
     [](const Settings &s) { return QJsonValue(s.inVectorPercent); }},
    {"OutlineColor",
     [](const QJsonValue &v, QSize, Settings &s) { return readColor(v, s.outlineColor); },
     [](const Settings &s) { return colourValue(s.outlineColor); }},
    {"OutlineStyle",
     [](const QJsonValue &v, QSize, Settings &s) { return readEnum(v, s.outlineStyle); },
     [](const Settings &s) { return enumValue(s.outlineStyle); }},
    // A pen wider than half the figure would swallow it.
    {"OutlineWidth",
     [](const QJsonValue &v, QSize size, Settings &s) {
         return readInteger(v, 1, std::max(1, std::min(size.width(), size.height()) / 2),
                            s.outlineWidth);
     },
     [](const Settings &s) { return QJsonValue(s.outlineWidth); }},
    {"Pattern", [](const QJsonValue &v, QSize, Settings &s) { return readEnum(v, s.pattern); },
     [](const Settings &s) { return enumValue(s.pattern); }},
    {"RoundPerc",
     [](const QJsonValue &v, QSize, Settings &s) { return readInteger(v, 0, 100, s.roundPerc); },
     [](const Settings &s) { return QJsonValue(s.roundPerc); }},
    {"ShadowColor",
     [](const QJsonValue &v, QSize, Settings &s) { return readColor(v, s.shadowColor); },
     [](const Settings &s) { return colourValue(s.shadowColor); }},
    // The control keeps its default depth on a figure of any size (a setter
    // leaves an equal value alone before it looks at the range).
    {"ShadowDepth",
     [](const QJsonValue &v, QSize size, Settings &s) {
         if (v == QJsonValue(Settings().shadowDepth))
             return Fault();
         return readInteger(v, 0, std::min(size.width(), size.height()) / 2, s.shadowDepth);
     },
     [](const Settings &s) { return QJsonValue(s.shadowDepth); }},
    {"ShadowOrient",
     [](const QJsonValue &v, QSize, Settings &s) { return readEnum(v, s.shadowOrient); },
     [](const Settings &s) { return enumValue(s.shadowOrient); }},
    {"ShadowFill",
     [](const QJsonValue &v, QSize, Settings &s) { return readEnum(v, s.shadowFill); },
     [](const Settings &s) { return enumValue(s.shadowFill); }},
    {"Shape", [](const QJsonValue &v, QSize, Settings &s) { return readEnum(v, s.shape); },
     [](const Settings &s) { return enumValue(s.shape); }},
    {"StartingAngle",
     [](const QJsonValue &v, QSize, Settings &s) {
         return readInteger(v, 0, 359, s.startingAngle);
     },
     [](const Settings &s) { return QJsonValue(s.startingAngle); }},
    {"SurfaceType",
     [](const QJsonValue &v, QSize, Settings &s) { return readEnum(v, s.surfaceType); },
     [](const Settings &s) { return enumValue(s.surfaceType); }},
    {"Vectors",
     [](const QJsonValue &v, QSize, Settings &s) { return readInteger(v, 3, 100, s.vectors); },
     [](const Settings &s) { return QJsonValue(s.vectors); }},
};

} // namespace

QJsonObject stored(const Settings &settings)
{
    QJsonObject values;
    for (const auto &property : properties)
        if (const QJsonValue value = property.write(settings); !value.isNull())
            values.insert(QLatin1String(property.name), value);
    return values;
}

QString read(const QJsonObject &stored, QSize size, Settings &settings)
{
    Settings result;
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        // Spelt once: each key() builds a new string, and the bank is read at every start.
        const QString key = it.key();
        const auto property =
            std::find_if(std::begin(properties), std::end(properties),
                         [&key](const auto &p) { return key == QLatin1String(p.name); });
        if (property == std::end(properties))
            return key + QStringLiteral(": configuração desconhecida");
        if (const Fault fault = property->read(it.value(), size, result); !fault.isEmpty())
            return key + QStringLiteral(": ") + fault;
    }
    settings = result;
    return {};
}

} // namespace ShapeSettings
