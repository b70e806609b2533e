#pragma once

#include "screen/Game.h"

namespace zarvane {

// The game menus that a sequence greys out while it runs; Open is greyed by
// nothing but comes back with the others.
void DisableGameMenus(Game& g);
void EnableGameMenus(Game& g);

}  // namespace zarvane
