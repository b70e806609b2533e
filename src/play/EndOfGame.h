#pragma once

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// Ends the game when a side is out or both have passed; leaves phase at 0
// or 1 then, and as it was when the game goes on.
Sequence CheckEndOfGame(Game& g);

// Menu "&Restart The Game".
void RestartTheGame(Game& g);

// After a fault that stopped a handler half-way: a clean board and a fresh
// deal waiting for the draw for who plays first, whatever state the fault left.
void DealAfreshAfterFault(Game& g);

}  // namespace zarvane
