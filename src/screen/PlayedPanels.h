#pragma once

#include <string>

#include "screen/Game.h"

namespace zarvane {

// The panels that show the domino each side laid last; their captions are
// kept in the record, since they travel with a saved game.
void SetPlayerPlayed(Game& g, const std::string& text);
void SetComputerPlayed(Game& g, const std::string& text);

}  // namespace zarvane
