#pragma once

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// Once both sides hold seven and the computer starts: it lays its chosen set
// domino, or a random one, and hands the player the turn.
Sequence ComputerSetsDomino(Game& g);

}  // namespace zarvane
