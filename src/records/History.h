#pragma once

#include "game/Game.h"

namespace zarvane {

// Menu "&Quit": records the history when asked to, then ends the program.
void MenuQuit(Game& g);
// Menu "Game &History".
void MenuGameHistory(Game& g);

}  // namespace zarvane
