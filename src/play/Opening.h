#pragma once

#include "screen/Game.h"

namespace zarvane {

// Click on BoneYardPic: the draw for who plays first, the deal, or a draw during play.
void BoneYardClick(Game& g);
void PlayerDrawsForDeal(Game& g);
void ComputerDrawsSeven(Game& g);

}  // namespace zarvane
