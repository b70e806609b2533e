#include "rules/Hands.h"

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

void TrimComputerHandRows(GamePosition& p) {
  if (p.computerHandRows >= 1 && p.computerHand(p.computerHandRows, 1) == kEmptied) --p.computerHandRows;
}

}  // namespace zarvane
