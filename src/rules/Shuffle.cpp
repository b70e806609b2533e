#include "rules/Shuffle.h"

#include <utility>

namespace zarvane {

void ShuffleIntoBoneYard(GamePosition& s, Random& random) {
  int first = 0, second = 0;
  for (int i = 1; i <= kSetSize; ++i) {
    s.dominoSet(i, 2) = first;
    s.dominoSet(i, 3) = second;
    if (second == 6) {
      ++first;
      second = first;
    } else {
      ++second;
    }
  }

  for (int k = 1; k <= kSetSize; ++k) s.shuffleOrder(k) = k;

  for (int k = 1; k <= kSetSize; ++k) {
    const int r = static_cast<int>(28 * random.Next()) + 1;
    std::swap(s.shuffleOrder(k), s.shuffleOrder(r));
  }

  for (int k = 1; k <= kSetSize; ++k) s.dominoSet(k, 1) = s.shuffleOrder(k);

  // The shuffle is a permutation, so each slot is named by exactly one domino:
  // one pass puts every domino in its slot.
  for (int d = 1; d <= kSetSize; ++d) {
    const int slot = s.dominoSet(d, 1);
    s.boneYard(slot, 1) = s.dominoSet(d, 2);
    s.boneYard(slot, 2) = s.dominoSet(d, 3);
  }
}

}  // namespace zarvane
