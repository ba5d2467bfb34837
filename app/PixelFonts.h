#pragma once

#include <QObject>

class QFont;

// Forms store point sizes, but the windows are laid out for character heights
// in whole pixels at 96 dpi (10 pt is 13 px on any screen). While a PixelFonts
// lives, every font given to a widget in points is turned into its pixel
// height the moment it is set, before the widget can measure a text with it,
// and narrowed to the stretch the form keeps for it (see NarrowFit): building
// a form then loads no font at a size that is never shown.
class PixelFonts : public QObject
{
public:
    PixelFonts();
    ~PixelFonts() override;

    // `font` at its whole-pixel height; unchanged when it has no point size.
    static QFont inPixels(const QFont &font);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
