#pragma once

#include "screen/Game.h"

namespace zarvane {

// The draw for who plays first, with the player's domino from boneyard slot k.
// True when a side won the draw and the deal goes on in the same click.
bool DrawForWhoPlaysFirst(Game& g, int k);

// A boneyard click during the deal: whichever side is due draws, and once both
// hold seven the set domino is awaited (or laid at once by the computer).
void DealStep(Game& g);

void PlayerDrawsForDeal(Game& g);
void ComputerDrawsSeven(Game& g);

}  // namespace zarvane
