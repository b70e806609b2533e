#include "play/DrawingAndPassing.h"

#include "play/ComputerPlays.h"
#include "play/EndOfGame.h"
#include "rules/BoneYard.h"
#include "rules/DrawOrPass.h"
#include "screen/Faces.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

void DrawIntoHandRow(Game& g, int slot, int row) {
  g.playerScore += TakeFromBoneYard(g, slot, g.playerHand, row);
  ShowPlayerScore(g);

  DrawHandRow(g, row);
  // lastDrawArea is saved with a game; after a draw it names the play field again.
  g.lastDrawArea = kDrawOnPlayField;
}

}  // namespace

void PlayerDrawsFromBoneYard(Game& g) {
  if (CanDraw(g) != DrawOrPass::Allowed) return;

  const int slot = BoneYardSlotAt(g.boneYardMouseX);
  if (!BoneYardSlotFull(g, slot)) return;
  FillBoneYardSlot(g, slot, g.BoneYardPicture().BackColour());

  for (int row = 1; row <= g.playerHandRows; ++row) {
    if (g.playerHand(row, 1) == kEmptied) {
      DrawIntoHandRow(g, slot, row);
      return;
    }
  }
  if (g.playerHandRows < kHandLimit) {
    ++g.playerHandRows;
    DrawIntoHandRow(g, slot, g.playerHandRows);
    return;
  }

  // The hand is full: the domino goes back and the turn passes to the computer.
  FillBoneYardSlot(g, slot, g.BoneYardPicture().ForeColour());
  g.ui.dialogs.MessageBox(text::PlayerExceededTheHandLimit(g.playerName), text::PlayerExceededTheHandLimitTitle(),
                          kMessageStop);
  g.phase = kComputersTurn;
  ComputerPlays(g);
  if (g.phase != kWaitingForFirstDraw && g.phase != kDealing) g.phase = kPlayersTurn;
}

void CantPlayClick(Game& g) {
  if (g.SequenceWaiting()) return;
  const DrawOrPass pass = CanPass(g);
  if (pass == DrawOrPass::NotPlayersTurn) return;
  g.playerPassed = false;
  if (pass != DrawOrPass::Allowed) return;
  g.playerPassed = true;
  if (!g.computerPassed) {
    g.phase = kComputersTurn;
    ComputerPlays(g);
  } else {
    CheckEndOfGame(g);
  }
}

}  // namespace zarvane
