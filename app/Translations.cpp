#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Translations::install()
{
    // The program speaks Brazilian Portuguese whatever the desktop's language.
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}
