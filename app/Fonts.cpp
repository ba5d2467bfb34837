#include "app/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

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

void Fonts::condenseToWidth(QWidget *widget, const QString &text, int width)
{
    QFont font = widget->font();
    font.setStretch(QFont::Unstretched);
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width)
        return;
    font.setStretch(qMax(int(QFont::UltraCondensed), 100 * width / natural));
    widget->setFont(font);
}
