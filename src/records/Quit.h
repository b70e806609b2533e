#pragma once

#include "screen/Game.h"

namespace zarvane {

// Menu "&Quit": records today's games in the player's history when asked to,
// then ends the program: at once, or once the message saying what became of
// the history has closed (shown without waiting for it).
void MenuQuit(Game& g);

}  // namespace zarvane
