#include "play/BoneYardClick.h"

#include "play/DrawingAndPassing.h"
#include "play/Opening.h"
#include "screen/Pause.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

Sequence BoneYardClicked(Game& g, int k) {
  if (g.phase == kWaitingForFirstDraw) {
    co_await DrawForWhoPlaysFirst(g, k);
  } else if (g.phase == kDealing) {
    co_await DealStep(g);
  } else if (g.phase == kPlayersTurn) {
    co_await PlayerDrawsFromBoneYard(g);
  }
}

}  // namespace

void BoneYardClick(Game& g) {
  // A click while a sequence waits in a pause must not act.
  if (g.SequenceWaiting()) return;
  const int y = g.boneYardMouseY;
  if (y < g.boneYardRowTop || y > g.boneYardRowTop + kBoneYardSlotSize) return;
  const int k = BoneYardSlotAt(g.boneYardMouseX);
  if (k == 0 || !BoneYardSlotFull(g, k)) return;
  Launch(g, BoneYardClicked(g, k));
}

}  // namespace zarvane
