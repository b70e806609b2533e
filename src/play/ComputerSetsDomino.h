#pragma once

#include "screen/Game.h"

namespace zarvane {

// Once both sides hold seven and the computer starts: it lays its chosen set
// domino, or a random one, and hands the player the turn.
void ComputerSetsDomino(Game& g);

}  // namespace zarvane
