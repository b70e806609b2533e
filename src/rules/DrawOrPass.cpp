/*
 * Decides whether the player may draw or pass. CanPass first returns any refusal CanDraw gives,
 * and then refuses while the boneyard still holds a domino.
 */
#include "rules/DrawOrPass.h"

#include "rules/BoneYard.h"
#include "rules/Fits.h"

namespace zarvane {

DrawOrPass CanDraw(const GamePosition& p) {
  if (p.phase != kPlayersTurn) return DrawOrPass::NotPlayersTurn;
  if (PlayersHandPlayable(p)) return DrawOrPass::DominoFits;
  return DrawOrPass::Allowed;
}

DrawOrPass CanPass(const GamePosition& p) {
  const DrawOrPass draw = CanDraw(p);
  if (draw != DrawOrPass::Allowed) return draw;
  if (BoneYardHoldsADomino(p)) return DrawOrPass::BoneYardHolds;
  return DrawOrPass::Allowed;
}

}  // namespace zarvane
