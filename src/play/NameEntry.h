#pragma once

#include "screen/Game.h"

namespace zarvane {

// Name prompt: a key pressed in the name box with its character code. Returns true
// when the key ended the entry (Enter): the main window is then up.
bool NameEntryKey(Game& g, int charCode);

}  // namespace zarvane
