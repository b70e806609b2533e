#include "rules/Hands.h"

namespace zarvane {

bool HandHoldsADomino(const PipTable& hand, int rows) {
  for (int row = 1; row <= rows; ++row) {
    if (hand(row, 1) < kEmptied) return true;
  }
  return false;
}

}  // namespace zarvane
