#pragma once

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// The computer's whole turn; acts only while phase is 4.
Sequence ComputerPlays(Game& g);

}  // namespace zarvane
