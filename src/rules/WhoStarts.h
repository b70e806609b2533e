#pragma once

#include "rules/GameState.h"

namespace zarvane {

enum class Starter { Player, Computer, Neither };

// Who starts the deal: the side whose domino drawn for it has the more pips
// (playerClaim, computerClaim); a tie starts neither, and both draw again.
Starter WhoStarts(const GamePosition& p);

}  // namespace zarvane
