#pragma once

#include "screen/Game.h"

namespace zarvane {

// Status panels 1 and 2: each side's pip total.
void ShowPlayerScore(Game& g);
void ShowComputerScore(Game& g);

}  // namespace zarvane
