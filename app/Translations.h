#pragma once

#include "app/Language.h"

// The translators of a language: the program's own catalogue (English; the
// program's texts are Portuguese already) and Qt's own texts (the name
// field's context menu, the file and print dialogs), from the distribution's
// Qt translations in Portuguese (Qt's texts are English already).
namespace Translations {
// Call once the application object exists, before any window is built.
// False when a catalogue could not be loaded; the texts then stay as written.
bool install(Language language);
} // namespace Translations
