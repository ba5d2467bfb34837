#pragma once

#include <QLocale>
#include <QStringList>

// The languages Raciomar speaks. Portuguese is its own: the texts in the code
// and the forms are Portuguese, and English comes from a translation
// catalogue (translations/) and a question bank of its own.
enum class Language { Portuguese, English };

namespace Languages {

// The first of `uiLanguages` (most wanted first, as QLocale::uiLanguages
// gives them: "en-US", "pt_BR", "en") that the program has; Portuguese when
// the desktop asks for none of them (French, "C", nothing at all).
Language chosen(const QStringList &uiLanguages);

// The desktop's choice: QLocale::system().uiLanguages(), which honours
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
Language ofDesktop();

// The locale whose catalogues a language loads: pt_BR or en_US.
QLocale locale(Language language);

} // namespace Languages
