#include "app/PixelFonts.h"

#include "app/NarrowFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>

PixelFonts::PixelFonts()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PixelFonts::~PixelFonts()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

QFont PixelFonts::inPixels(const QFont &font)
{
    if (font.pointSizeF() <= 0)
        return font;
    QFont pixels = font;
    pixels.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
    return pixels;
}

bool PixelFonts::eventFilter(QObject *watched, QEvent *event)
{
    // A widget hears of its new font before it lays out anything with it.
    if (event->type() != QEvent::FontChange || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QFont font = widget->font();
    if (!(font.resolveMask() & QFont::SizeResolved) || font.pointSizeF() <= 0)
        return false;
    // A point size passed down from a parent is not measured either: the
    // parent turns it into pixels next, and passes those down in their turn.
    if (!widget->testAttribute(Qt::WA_SetFont))
        return true;
    QFont shown = inPixels(font);
    // A text the form narrows is measured narrowed from the start.
    const int stretch = widget->property(NarrowFit::storedProperty).toInt();
    if (stretch >= QFont::UltraCondensed && stretch < QFont::Unstretched)
        shown.setStretch(stretch);
    // Announces the font as shown in its turn; this announcement of the
    // point size goes no further.
    widget->setFont(shown);
    return true;
}
