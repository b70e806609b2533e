#include "play/BoneYardClick.h"

#include "play/DrawingAndPassing.h"
#include "play/Opening.h"
#include "screen/SlotRows.h"

namespace zarvane {

void BoneYardClick(Game& g) {
  // A click let through by a pause in the middle of a sequence must not act.
  if (g.SequenceWaiting()) return;
  const int y = g.boneYardMouseY;
  if (y < g.boneYardRowTop || y > g.boneYardRowTop + kBoneYardSlotSize) return;
  const int k = BoneYardSlotAt(g.boneYardMouseX);
  if (k == 0 || !BoneYardSlotFull(g, k)) return;

  if (g.phase == kWaitingForFirstDraw && !DrawForWhoPlaysFirst(g, k)) return;
  if (g.phase == kDealing) {
    DealStep(g);
    return;
  }
  if (g.phase == kPlayersTurn) PlayerDrawsFromBoneYard(g);
}

}  // namespace zarvane
