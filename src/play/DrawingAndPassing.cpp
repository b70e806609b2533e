#include "play/DrawingAndPassing.h"

#include "play/ComputerPlays.h"
#include "play/EndOfGame.h"
#include "rules/BoneYard.h"
#include "rules/DrawOrPass.h"
#include "screen/Faces.h"
#include "screen/Pause.h"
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

Sequence PlayerDrawsFromBoneYard(Game& g) {
  if (CanDraw(g) != DrawOrPass::Allowed) co_return;

  const int slot = BoneYardSlotAt(g.boneYardMouseX);
  if (!BoneYardSlotFull(g, slot)) co_return;
  FillBoneYardSlot(g, slot, g.BoneYardPicture().BackColour());

  for (int row = 1; row <= g.playerHandRows; ++row) {
    if (g.playerHand(row, 1) == kEmptied) {
      DrawIntoHandRow(g, slot, row);
      co_return;
    }
  }
  if (g.playerHandRows < kHandLimit) {
    ++g.playerHandRows;
    DrawIntoHandRow(g, slot, g.playerHandRows);
    co_return;
  }

  // The hand is full: the domino goes back and the turn passes to the computer.
  FillBoneYardSlot(g, slot, g.BoneYardPicture().ForeColour());
  // Named before the wait: a lambda kept in the sequence's frame would have no linkage.
  const Arrange show = [&g](std::function<void()> closed) {
    return g.ui.dialogs.ShowMessage(text::PlayerExceededTheHandLimit(g.playerName),
                                    text::PlayerExceededTheHandLimitTitle(), kMessageStop, std::move(closed));
  };
  co_await UntilClosed(g, show);
  g.phase = kComputersTurn;
  co_await ComputerPlays(g);
  if (g.phase != kWaitingForFirstDraw && g.phase != kDealing) g.phase = kPlayersTurn;
}

namespace {

Sequence PlayerPasses(Game& g) {
  g.playerPassed = true;
  if (!g.computerPassed) {
    g.phase = kComputersTurn;
    co_await ComputerPlays(g);
  } else {
    co_await CheckEndOfGame(g);
  }
}

}  // namespace

void CantPlayClick(Game& g) {
  if (g.SequenceWaiting()) return;
  const DrawOrPass pass = CanPass(g);
  if (pass == DrawOrPass::NotPlayersTurn) return;
  g.playerPassed = false;
  if (pass != DrawOrPass::Allowed) return;
  Launch(g, PlayerPasses(g));
}

}  // namespace zarvane
