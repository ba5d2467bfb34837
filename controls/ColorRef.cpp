/*
 * Converts stored 32-bit colours to QColor and back; a set top byte marks a system colour with a
 * fixed RGB.
 */
#include "controls/ColorRef.h"

namespace ColorRef {

QColor toColor(quint32 ref)
{
    if (ref & 0xFF000000u) {
        switch (ref) {
        case clBtnFace: return QColor(240, 240, 240);
        case clBtnShadow: return QColor(160, 160, 160);
        case clBtnHighlight: return QColor(255, 255, 255);
        case clWindowText: return QColor(0, 0, 0);
        // Any other system code draws black.
        default: return QColor(0, 0, 0);
        }
    }
    // Red is the low byte: 0x00804020 gives red 0x20, green 0x40, blue 0x80.
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

quint32 fromColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace ColorRef
