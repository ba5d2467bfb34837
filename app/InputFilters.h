#pragma once

#include "app/HeldKeys.h"

// The filters that must see every event of the program, installed on the
// application once and in a fixed order. Filters serving one window or one
// control watch only those (BorderlessFrame, KeyPreview, TScrollBox).
namespace InputFilters {

// Installs them, once; later calls do nothing. `keyboard` tells which keys
// are down (tests put their own keyboard in the X server's place).
void install(HeldKeys::KeyboardQuery keyboard = HeldKeys::platformKeyboard());

} // namespace InputFilters
