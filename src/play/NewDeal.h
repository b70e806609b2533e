#pragma once

#include "screen/Game.h"

namespace zarvane {

// Empties the play field, shuffles a fresh double-six set and lays it out in
// the 28 boneyard slots, all painted full.
void NewDeal(Game& g);

}  // namespace zarvane
