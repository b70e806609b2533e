#pragma once

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

Sequence PlayerDrawsFromBoneYard(Game& g);
// Click on cantPlayButton.
void CantPlayClick(Game& g);

}  // namespace zarvane
