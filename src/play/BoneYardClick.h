#pragma once

#include "screen/Game.h"

namespace zarvane {

// Click on BoneYardPicture: the draw for who plays first, the deal, or a draw
// during play, by the phase of the game.
void BoneYardClick(Game& g);

}  // namespace zarvane
