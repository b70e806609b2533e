#pragma once

#include "rules/GameState.h"
#include "screen/Game.h"

namespace zarvane {

// Makes the record the game's and rebuilds the whole window from it, the way
// an opened game is shown.
void RestoreSavedGame(Game& g, const GameState& loaded);

}  // namespace zarvane
