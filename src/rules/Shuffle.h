#pragma once

#include "ports/Ports.h"
#include "rules/GameState.h"

namespace zarvane {

// A fresh double-six set in dominoSet, shuffled with 28 swaps, each with a
// partner drawn from all 28 positions, and laid out in the 28 boneyard slots.
void ShuffleIntoBoneYard(GamePosition& s, Random& random);

}  // namespace zarvane
