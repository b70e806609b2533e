/*
 * Counts and draws the boneyard's full slots, where a slot counts as empty once its first pip is
 * kEmptied or more; RandomFullSlot picks a full slot and TakeFromBoneYard moves that domino into a
 * hand row.
 */
#include "rules/BoneYard.h"

namespace zarvane {

bool BoneYardSlotFull(const GamePosition& s, int slot) {
  return slot >= 1 && slot <= kSetSize && s.boneYard(slot, 1) < kEmptied;
}

bool BoneYardHoldsADomino(const GamePosition& s) { return FullBoneYardSlots(s) > 0; }

int FullBoneYardSlots(const GamePosition& s) {
  int full = 0;
  for (int k = 1; k <= kSetSize; ++k) full += BoneYardSlotFull(s, k) ? 1 : 0;
  return full;
}

int RandomFullSlot(const GamePosition& s, Random& random) {
  // Without this return the retry loop below would never end once every slot is empty.
  if (!BoneYardHoldsADomino(s)) return 0;
  for (;;) {
    const int k = static_cast<int>(kSetSize * random.Next()) + 1;
    if (BoneYardSlotFull(s, k)) return k;
  }
}

int TakeFromBoneYard(GamePosition& s, int slot, PipTable& hand, int row) {
  const int a = s.boneYard(slot, 1), b = s.boneYard(slot, 2);
  hand(row, 1) = a;
  hand(row, 2) = b;
  // Both pips become kEmptied, so the slot no longer counts as full.
  s.boneYard(slot, 1) = kEmptied;
  s.boneYard(slot, 2) = kEmptied;
  return a + b;
}

}  // namespace zarvane
