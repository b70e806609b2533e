#pragma once

#include "screen/Game.h"

namespace zarvane {

enum class Orientation { Vertical, Horizontal };

// One half of the given value at (DrawX, DrawY) in the area DrawTarget names.
void DrawHalf(Game& g, int value, Orientation orientation);

// Row Playerdom of PlayerArray as a vertical domino at (DrawX, DrawY).
void DrawHandDomino(Game& g);

}  // namespace zarvane
