#pragma once

#include "game/Game.h"

namespace zarvane {

// Menu "&Save the Present Game".
void MenuSaveGame(Game& g);
// Menu "&Open a Previous Game".
void MenuOpenGame(Game& g);

}  // namespace zarvane
