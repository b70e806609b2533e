#pragma once

#include "records/SavedGameFile.h"
#include "screen/Game.h"

namespace zarvane {

// Makes the parts a saved game holds the game's (its position, its playing
// conditions and the player's name) and rebuilds the whole window from them,
// the way an opened game is shown.
void RestoreSavedGame(Game& g, const SavedGameParts& loaded);

}  // namespace zarvane
