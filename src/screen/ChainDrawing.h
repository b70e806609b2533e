#pragma once

#include "rules/Chains.h"
#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// The set domino laid out in the middle of the play field and drawn; the game
// menus come back. Nothing once the left chain has grown past row 1.
void PlaceSetDomino(Game& g);

// The chain's end row laid out from the chain's attach point, blinked (one
// black box while Restoring, without a pause) and drawn.
Sequence PlaceOnChain(Game& g, Chain chain);
Sequence PlaceOnLeftChain(Game& g);
Sequence PlaceOnRightChain(Game& g);

// The blink of the chain's end row: white and grey twice, with pauses.
Sequence FlashLeftDomino(Game& g);
Sequence FlashRightDomino(Game& g);

}  // namespace zarvane
