/*
 * Maps the desktop's preferred interface language names to one of the program's two languages,
 * falling back to Portuguese, and gives the locale each language loads.
 */
#include "app/Language.h"

#include <QLatin1StringView>

#include <optional>

namespace {

// "en", "en-GB", "en_US.UTF-8" are English; "pt", "pt-BR", "pt_PT" Portuguese.
std::optional<Language> languageOf(const QString &name)
{
    // Keeps only the part before the first '-', '_' or '.', lower-cased: "pt_BR.UTF-8" becomes
    // "pt" and "EN-gb" becomes "en".
    const QString code = name.section(QLatin1Char('-'), 0, 0)
                             .section(QLatin1Char('_'), 0, 0)
                             .section(QLatin1Char('.'), 0, 0)
                             .toLower();
    if (code == QLatin1StringView("en"))
        return Language::English;
    if (code == QLatin1StringView("pt"))
        return Language::Portuguese;
    return std::nullopt;
}

} // namespace

Language Languages::chosen(const QStringList &uiLanguages)
{
    // Order decides: with "fr-FR", "en-US", "pt-BR" the first known name, English, wins.
    for (const QString &name : uiLanguages) {
        if (const auto language = languageOf(name))
            return *language;
    }
    return Language::Portuguese;
}

Language Languages::ofDesktop()
{
    return chosen(QLocale::system().uiLanguages());
}

QLocale Languages::locale(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Portuguese, QLocale::Brazil);
}
