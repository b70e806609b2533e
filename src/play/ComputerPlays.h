#pragma once

#include "screen/Game.h"

namespace zarvane {

// The computer's whole turn; acts only while phase is 4.
void ComputerPlays(Game& g);

}  // namespace zarvane
