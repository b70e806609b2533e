/*
 * Counts the dominoes a hand still holds; a row holds one while its first pip is below 7. What
 * each side shows depends on the phase: nothing before the deal.
 */
#include "rules/Hands.h"

#include <algorithm>

#include "rules/BoneYard.h"
#include "rules/Phases.h"

namespace zarvane {

bool HandHoldsADomino(const PipTable& hand, int rows) {
  for (int row = 1; row <= rows; ++row) {
    if (hand(row, 1) < kEmptied) return true;
  }
  return false;
}

int DominoesInHand(const PipTable& hand, int rows) {
  int held = 0;
  for (int row = 1; row <= rows; ++row) held += hand(row, 1) < kEmptied ? 1 : 0;
  return held;
}

int PlayersRowsOnTheTable(const GamePosition& p) {
  return BeforeTheDeal(p.phase) ? 0 : std::min(p.playerHandRows, kHandLimit);
}

int PlayersDominoesOnTheTable(const GamePosition& p) { return DominoesInHand(p.playerHand, PlayersRowsOnTheTable(p)); }

int ComputersDominoesOnTheTable(const GamePosition& p) {
  if (BeforeTheDeal(p.phase)) return 0;
  // During the deal the computer holds what is left. For example, 14 full slots and 7 player
  // dominoes leave 7; the result never drops below 0.
  if (DealUnderWay(p.phase)) return std::max(0, kSetSize - FullBoneYardSlots(p) - PlayersDominoesOnTheTable(p));
  return DominoesInHand(p.computerHand, std::min(p.computerHandRows, kHandLimit));
}

void TrimComputerHandRows(GamePosition& p) {
  // Only the last row is checked.
  if (p.computerHandRows >= 1 && p.computerHand(p.computerHandRows, 1) == kEmptied) --p.computerHandRows;
}

}  // namespace zarvane
