#pragma once

#include "screen/Game.h"

namespace zarvane {

// Menu "&Quit": records today's games in the player's history when asked to,
// then ends the program.
void MenuQuit(Game& g);

}  // namespace zarvane
