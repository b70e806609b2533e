#include "rules/Shuffle.h"

#include <utility>

namespace zarvane {

void ShuffleIntoBoneYard(GameState& s, Random& random) {
  int first = 0, second = 0;
  for (int i = 1; i <= kSetSize; ++i) {
    s.DominoSet(i, 2) = first;
    s.DominoSet(i, 3) = second;
    if (second == 6) {
      ++first;
      second = first;
    } else {
      ++second;
    }
  }

  for (int k = 1; k <= kSetSize; ++k) s.ShuffleOrder(k) = k;

  for (int k = 1; k <= kSetSize; ++k) {
    const int r = static_cast<int>(28 * random.Next()) + 1;
    std::swap(s.ShuffleOrder(k), s.ShuffleOrder(r));
  }

  for (int k = 1; k <= kSetSize; ++k) s.DominoSet(k, 1) = s.ShuffleOrder(k);

  // The shuffle is a permutation, so each slot is named by exactly one domino:
  // one pass puts every domino in its slot.
  for (int d = 1; d <= kSetSize; ++d) {
    const int slot = s.DominoSet(d, 1);
    s.BoneYardArray(slot, 1) = s.DominoSet(d, 2);
    s.BoneYardArray(slot, 2) = s.DominoSet(d, 3);
  }
}

}  // namespace zarvane
