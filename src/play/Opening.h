#pragma once

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// The draw for who plays first, with the player's domino from boneyard slot k.
// When the computer wins it, the deal goes on in the same click (DealStep).
Sequence DrawForWhoPlaysFirst(Game& g, int k);

// A boneyard click during the deal: whichever side is due draws, and once both
// hold seven the set domino is awaited (or laid at once by the computer).
Sequence DealStep(Game& g);

void PlayerDrawsForDeal(Game& g);
Sequence ComputerDrawsSeven(Game& g);

}  // namespace zarvane
