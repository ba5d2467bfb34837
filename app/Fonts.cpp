#include "app/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <limits>

void Fonts::install()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

void Fonts::usePixelHeights(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        QFont font = widget->font();
        if (!(font.resolveMask() & QFont::SizeResolved) || font.pointSizeF() <= 0)
            continue;
        font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
        widget->setFont(font);
    }
}

void Fonts::condense(const QList<QWidget *> &widgets, const FitTest &fits)
{
    const auto allFit = [&](int stretch) {
        return std::all_of(widgets.begin(), widgets.end(), [&](const QWidget *widget) {
            QFont font = widget->font();
            font.setStretch(stretch);
            return fits(widget, font);
        });
    };
    if (allFit(QFont::Unstretched))
        return;
    // Halving the range: each width tried loads a font, which is slow to do
    // dozens of times while a window is being built.
    int fitting = QFont::UltraCondensed;
    int tooWide = QFont::Unstretched;
    while (tooWide - fitting > 1) {
        const int middle = (fitting + tooWide) / 2;
        (allFit(middle) ? fitting : tooWide) = middle;
    }
    for (QWidget *widget : widgets) {
        QFont font = widget->font();
        font.setStretch(fitting);
        widget->setFont(font);
    }
}

bool Fonts::wrapsWithinHeight(const QWidget *widget, const QFont &font)
{
    const auto *label = static_cast<const QLabel *>(widget);
    const QRect room(0, 0, label->width(), std::numeric_limits<int>::max() / 2);
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    return QFontMetrics(font).boundingRect(room, flags, label->text()).height() <= label->height();
}

void Fonts::condenseToWidth(QWidget *widget, const QString &text, int width)
{
    condense({widget}, [&](const QWidget *, const QFont &font) {
        return QFontMetrics(font).horizontalAdvance(text) <= width;
    });
}
