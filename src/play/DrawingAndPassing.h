#pragma once

#include "screen/Game.h"

namespace zarvane {

void PlayerDrawsFromBoneYard(Game& g);
// Click on ComPlayerCantPlay.
void CantPlayClick(Game& g);

}  // namespace zarvane
