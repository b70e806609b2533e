#include "rules/Fits.h"

namespace zarvane {

bool PlayersHandPlayable(const GameState& s) {
  if (s.Dominoleft < 1 || s.DominoRight < 1) return false;
  const int left = s.gameleftarray(s.Dominoleft, 3), right = s.GameRightArray(s.DominoRight, 3);
  for (int row = 1; row <= s.Playerdom; ++row) {
    const int a = s.PlayerArray(row, 1), b = s.PlayerArray(row, 2);
    if (a == kEmptied) continue;
    if (a == left || a == right || b == left || b == right) return true;
  }
  return false;
}

bool BoneYardHoldsADomino(const GameState& s) {
  for (int k = 1; k <= kSetSize; ++k) {
    if (s.BoneYardArray(k, 1) < kEmptied) return true;
  }
  return false;
}

}  // namespace zarvane
