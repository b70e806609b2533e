#include "play/BoneYardClick.h"

#include "play/DrawingAndPassing.h"
#include "play/Opening.h"
#include "screen/SlotRows.h"

namespace zarvane {

void BoneYardClick(Game& g) {
  // A click let through by a pause in the middle of a sequence must not act.
  if (g.SequenceWaiting()) return;
  const int y = g.BoneYardMouseY;
  if (y < g.BoneYardRowY || y > g.BoneYardRowY + kBoneYardSlotSize) return;
  const int k = BoneYardSlotAt(g.BoneYardMouseX);
  if (k == 0 || !BoneYardSlotFull(g, k)) return;

  if (g.GameStatus == kWaitingForFirstDraw && !DrawForWhoPlaysFirst(g, k)) return;
  if (g.GameStatus == kDealing) {
    DealStep(g);
    return;
  }
  if (g.GameStatus == kPlayersTurn) PlayerDrawsFromBoneYard(g);
}

}  // namespace zarvane
