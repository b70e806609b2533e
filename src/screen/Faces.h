#pragma once

#include "screen/Game.h"

namespace zarvane {

enum class Orientation { Vertical, Horizontal };

// lastDrawArea's numbers for the areas a domino is drawn in.
constexpr int kDrawOnPlayField = 0;
constexpr int kDrawInPlayersHand = 1;

// One half of the value, its top-left corner at (x, y), in the area the target
// names; nothing for another target or a value outside 0..6.
void DrawHalf(Game& g, int target, double x, double y, int value, Orientation orientation);

// A domino in the area the target names: the first half at (x, y), the second
// below it (upright) or beside it (lying) when it holds a value. lastDrawArea,
// lastDrawX and lastDrawY are left on the last half drawn, as the game has always kept
// them; lastDrawArea is saved with a game.
void DrawDomino(Game& g, int target, double x, int y, int first, int second, Orientation orientation);

}  // namespace zarvane
