#include "rules/Fits.h"

namespace zarvane {

std::optional<OpenEnds> OpenEndsOf(const GameState& s) {
  if (s.Dominoleft < 1 || s.DominoRight < 1) return std::nullopt;
  return OpenEnds{s.gameleftarray(s.Dominoleft, 3), s.GameRightArray(s.DominoRight, 3)};
}

bool PlayersHandPlayable(const GameState& s) {
  const std::optional<OpenEnds> ends = OpenEndsOf(s);
  if (!ends) return false;
  for (int row = 1; row <= s.Playerdom; ++row) {
    Placement fits[4];
    if (FittingPlacements(s.PlayerArray(row, 1), s.PlayerArray(row, 2), *ends, fits) > 0) return true;
  }
  return false;
}

}  // namespace zarvane
