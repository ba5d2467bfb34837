/*
 * Registers free fonts that Qt uses in place of Verdana, MS Sans Serif or Tahoma when a window
 * asks for them.
 */
#include "app/Fonts.h"

#include <QFont>

void Fonts::install()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}
