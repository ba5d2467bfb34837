/*
 * Installs a single Qt translator for the chosen language: for English, the program's own
 * catalogue from the compiled-in resource folder; for every other language, Qt's base catalogue
 * from the folder where Qt keeps its translations.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool installCatalogue(const QString &name, const QString &folder, Language language)
{
    // Parented to the application object, so it lives as long as the application; it is deleted
    // right away if loading fails.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Looks in `folder` for files named `name`, then "_", then a form of the language's locale,
    // ending in ".qm".
    if (!translator->load(Languages::locale(language), name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

bool Translations::install(Language language)
{
    if (language == Language::English) {
        // Compiled in by qt_add_translations (app/CMakeLists.txt).
        return installCatalogue(QStringLiteral("raciomar"), QStringLiteral(":/i18n"), language);
    }
    return installCatalogue(QStringLiteral("qtbase"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath), language);
}
