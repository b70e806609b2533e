/*
 * Turns a click on the boneyard picture into one launched sequence. The click counts only inside
 * the slot row's height and on a full slot. The game phase then picks the draw for who plays
 * first, a deal step or a draw during play.
 */
#include "play/BoneYardClick.h"

#include "play/DrawingAndPassing.h"
#include "play/Opening.h"
#include "screen/Pause.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

Sequence BoneYardClicked(Game& g, int k) {
  if (g.position.phase == kWaitingForFirstDraw) {
    co_await DrawForWhoPlaysFirst(g, k);
  } else if (g.position.phase == kDealing) {
    co_await DealStep(g);
  } else if (g.position.phase == kPlayersTurn) {
    co_await PlayerDrawsFromBoneYard(g);
  }
}

}  // namespace

void BoneYardClick(Game& g) {
  // A click while a sequence waits in a pause must not act.
  if (g.SequenceWaiting()) return;
  const int y = g.screen.boneYardMouseY;
  if (y < g.screen.boneYardRowTop || y > g.screen.boneYardRowTop + kBoneYardSlotSize) return;
  const int k = BoneYardSlotAt(g.screen.boneYardMouseX);
  // Slot 0 means the x position falls on no slot.
  if (k == 0 || !BoneYardSlotFull(g.position, k)) return;
  Launch(g, BoneYardClicked(g, k));
}

}  // namespace zarvane
