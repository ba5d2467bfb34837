#pragma once

// Qt's own dialogs keep what they learn in the user's settings: the file
// dialog writes its last folder, its history and its layout there as it
// closes. The program keeps nothing between runs, so Qt's settings lead
// nowhere: nothing is read from them and nothing is written. Call before
// the first dialog.
namespace NoSettings {
void install();
} // namespace NoSettings
