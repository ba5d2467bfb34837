/*
 * Turns the bank's typed records back into the names bank.json uses, so the catalogue tests can
 * compare a record with the text of the file. kind, type and style map each enumerator through a
 * fixed switch. enumeration takes its names from Qt's meta-enum keys. setting reads one figure
 * property by name, and settings builds on it to produce a single line for comparing two figures.
 */
#pragma once

#include "controls/ColorRef.h"
#include "questions/BankRecords.h"

#include <QMetaEnum>
#include <QString>
#include <QStringList>

// The typed records of the bank under the names bank.json spells them with,
// so that the catalogue tests read as the file does.
namespace BankNames {

// Every Kind enumerator has a case, so the empty string after the switch is returned only for a
// value outside them.
inline QString kind(BankQuestion::Kind kind)
{
    using K = BankQuestion::Kind;
    switch (kind) {
    case K::VerbalOddOneOut:
        return QStringLiteral("verbal-odd-one-out");
    case K::VerbalAnalogy:
        return QStringLiteral("verbal-analogy");
    case K::AnagramCategory:
        return QStringLiteral("anagram-category");
    case K::SeriesOddOneOut:
        return QStringLiteral("series-odd-one-out");
    case K::Syllogism:
        return QStringLiteral("syllogism");
    case K::WordProblem:
        return QStringLiteral("word-problem");
    case K::CodeAnalogy:
        return QStringLiteral("code-analogy");
    case K::OrderDeduction:
        return QStringLiteral("order-deduction");
    case K::CodeDeduction:
        return QStringLiteral("code-deduction");
    case K::FigureAnalogy:
        return QStringLiteral("figure-analogy");
    case K::FigureOddOneOut:
        return QStringLiteral("figure-odd-one-out");
    }
    return {};
}

// The two figure kinds are the only kinds treated as figure questions.
inline bool isFigureQuestion(const BankQuestion &q)
{
    return q.kind == BankQuestion::Kind::FigureAnalogy ||
           q.kind == BankQuestion::Kind::FigureOddOneOut;
}

inline QString type(BankFigure::Type type)
{
    switch (type) {
    case BankFigure::Type::Picture:
        return QStringLiteral("picture");
    case BankFigure::Type::Plain:
        return QStringLiteral("plain");
    case BankFigure::Type::Shape:
        return QStringLiteral("shape");
    case BankFigure::Type::Letter:
        return QStringLiteral("letter");
    }
    return {};
}

inline QString style(BankText::Style style)
{
    switch (style) {
    case BankText::Style::Prompt:
        return QStringLiteral("prompt");
    case BankText::Style::Line:
        return QStringLiteral("line");
    case BankText::Style::Big:
        return QStringLiteral("big");
    case BankText::Style::Cell:
        return QStringLiteral("cell");
    }
    return {};
}

// QMetaEnum::fromType needs E to be declared with Q_ENUM or Q_ENUM_NS; a value with no key gives a
// null name and so an empty string.
template <typename E> QString enumeration(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(value));
}

// Only black and white get names; any other colour is written as its decimal number, so two
// figures compare equal only when those numbers match.
inline QString colour(quint32 ref)
{
    if (ref == ColorRef::clBlack)
        return QStringLiteral("clBlack");
    if (ref == ColorRef::clWhite)
        return QStringLiteral("clWhite");
    return QString::number(ref);
}

// A figure's setting by the control's property name, as the file spells it.
inline QString setting(const FigurePainter::Settings &s, const QString &name)
{
    // Names are compared case-sensitively, and an unknown name, or one spelled differently,
    // returns an empty string.
    if (name == u"BackColor")
        return colour(s.backColor);
    if (name == u"FillDirection")
        return enumeration(s.fillDirection);
    if (name == u"ForeColor")
        return colour(s.foreColor);
    if (name == u"GradientToColor")
        return colour(s.gradientToColor);
    if (name == u"InVectorPercent")
        return QString::number(s.inVectorPercent);
    if (name == u"OutlineColor")
        return colour(s.outlineColor);
    if (name == u"OutlineStyle")
        return enumeration(s.outlineStyle);
    if (name == u"OutlineWidth")
        return QString::number(s.outlineWidth);
    if (name == u"Pattern")
        return enumeration(s.pattern);
    if (name == u"RoundPerc")
        return QString::number(s.roundPerc);
    if (name == u"ShadowColor")
        return colour(s.shadowColor);
    if (name == u"ShadowDepth")
        return QString::number(s.shadowDepth);
    if (name == u"ShadowOrient")
        return enumeration(s.shadowOrient);
    if (name == u"ShadowFill")
        return enumeration(s.shadowFill);
    if (name == u"Shape")
        return enumeration(s.shape);
    if (name == u"StartingAngle")
        return QString::number(s.startingAngle);
    if (name == u"SurfaceType")
        return enumeration(s.surfaceType);
    if (name == u"Vectors")
        return QString::number(s.vectors);
    return {};
}

// Every setting but the picture, for comparing two figures.
inline QString settings(const FigurePainter::Settings &s)
{
    QStringList all;
    // The eighteen names come in a fixed order and leave out the picture, so equal settings always
    // produce identical text of the form BackColor=clBlack FillDirection=… and so on.
    for (const char *name : {"BackColor", "FillDirection", "ForeColor", "GradientToColor",
                             "InVectorPercent", "OutlineColor", "OutlineStyle", "OutlineWidth",
                             "Pattern", "RoundPerc", "ShadowColor", "ShadowDepth", "ShadowOrient",
                             "ShadowFill", "Shape", "StartingAngle", "SurfaceType", "Vectors"})
        all.append(QLatin1String(name) + QLatin1Char('=') + setting(s, QLatin1String(name)));
    // The name=value pairs are joined with single spaces.
    return all.join(QLatin1Char(' '));
}

} // namespace BankNames
