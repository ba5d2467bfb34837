#pragma once

// Qt's own texts (the name field's context menu, the standard dialogs) in
// Brazilian Portuguese, from the distribution's Qt translations. The
// program's own texts are Portuguese already and are not translated.
namespace Translations {
// Call once the application object exists. False when the translations are
// not installed; Qt then keeps its English texts.
bool install();
} // namespace Translations
