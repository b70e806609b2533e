#pragma once

#include "screen/Game.h"

namespace zarvane {

// True when a domino of rows 1..Playerdom fits an open end.
bool PlayersHandPlayable(const GameState& s);
void PlayerDrawsFromBoneYard(Game& g);
// Click on ComPlayerCantPlay.
void CantPlayClick(Game& g);

}  // namespace zarvane
