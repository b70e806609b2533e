/*
 * Player clicks on the hand and play field, and hand erasing.
 */
#pragma once

#include "screen/Game.h"

namespace zarvane {

void HandClick(Game& g);
void PlayFieldClick(Game& g);
void EraseSelectedHandDomino(Game& g);

}  // namespace zarvane
