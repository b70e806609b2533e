#pragma once

#include "screen/Game.h"

namespace zarvane {

void PlayersPicClick(Game& g);
void ViewPicClick(Game& g);
void EraseSelectedHandDomino(Game& g);

}  // namespace zarvane
