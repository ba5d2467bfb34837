#pragma once

#include "questions/BankReader.h"
#include "questions/ShapeSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Figure elements compared as drawings, whatever their place in the panel.
namespace Drawings {

// What an element draws, relative to the first element of its figure: two
// figures draw alike when their lists are equal.
inline QString drawn(const BankFigure &f, const BankFigure &head)
{
    const bool letter = f.type == BankFigure::Type::Letter;
    return QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8 %9 %10")
        .arg(BankReader::name(f.type))
        .arg(f.left - head.left)
        .arg(f.top - head.top)
        .arg(f.width)
        .arg(f.height)
        .arg(f.type == BankFigure::Type::Shape
                 ? QString::fromUtf8(QJsonDocument(ShapeSettings::stored(f.settings))
                                         .toJson(QJsonDocument::Compact))
                 : QString(),
             f.image,
             f.type == BankFigure::Type::Plain && f.outline == BankFigure::Outline::White
                 ? QStringLiteral("white")
                 : QString(),
             letter ? f.letter.text : QString(),
             letter ? BankReader::name(f.letter.style) : QString());
}

} // namespace Drawings
