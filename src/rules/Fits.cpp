/*
 * Reads the open ends from column 3 of each chain's last row. It tells whether any player row fits
 * them, by the same FittingPlacements rule the computer uses.
 */
#include "rules/Fits.h"

namespace zarvane {

std::optional<OpenEnds> OpenEndsOf(const GamePosition& s) {
  // A count of 0 means the set domino's rows are not written yet.
  if (s.leftChainRows < 1 || s.rightChainRows < 1) return std::nullopt;
  return OpenEnds{s.leftChain(s.leftChainRows, 3), s.rightChain(s.rightChainRows, 3)};
}

bool PlayersHandPlayable(const GamePosition& s) {
  const std::optional<OpenEnds> ends = OpenEndsOf(s);
  if (!ends) return false;
  for (int row = 1; row <= s.playerHandRows; ++row) {
    Placement fits[4];
    if (FittingPlacements(s.playerHand(row, 1), s.playerHand(row, 2), *ends, fits) > 0) return true;
  }
  return false;
}

}  // namespace zarvane
