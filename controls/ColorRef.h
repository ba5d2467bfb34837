#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are stored as 32-bit values, in the forms and in the question bank
// alike: 0x00BBGGRR, or a system colour code with the top byte set (clBtnFace
// and friends) that is resolved only when drawing, so it follows the palette.
namespace ColorRef {

inline constexpr quint32 clBlack = 0x000000;
inline constexpr quint32 clWhite = 0xFFFFFF;
inline constexpr quint32 clBlue = 0xFF0000;
inline constexpr quint32 clRed = 0x0000FF;
inline constexpr quint32 clBtnFace = 0xFF00000F;
inline constexpr quint32 clBtnShadow = 0xFF000010;
inline constexpr quint32 clBtnHighlight = 0xFF000014;
inline constexpr quint32 clWindowText = 0xFF000008;

// Turns a stored colour into RGB; system colours take their classic values.
QColor toColor(quint32 ref);
// The inverse for plain RGB colours (alpha ignored).
quint32 fromColor(const QColor &color);

} // namespace ColorRef
