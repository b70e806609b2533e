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
  g.position.playerScore += TakeFromBoneYard(g.position, slot, g.position.playerHand, row);
  ShowPlayerScore(g);

  DrawHandRow(g, row);
  // lastDrawArea is saved with a game; after a draw it names the play field again.
  g.position.lastDrawArea = kDrawOnPlayField;
}

}  // namespace

Sequence PlayerDrawsFromBoneYard(Game& g) {
  if (CanDraw(g.position) != DrawOrPass::Allowed) co_return;

  const int slot = BoneYardSlotAt(g.screen.boneYardMouseX);
  if (!BoneYardSlotFull(g.position, slot)) co_return;
  FillBoneYardSlot(g, slot, g.BoneYardPicture().BackColour());

  for (int row = 1; row <= g.position.playerHandRows; ++row) {
    if (g.position.playerHand(row, 1) == kEmptied) {
      DrawIntoHandRow(g, slot, row);
      co_return;
    }
  }
  if (g.position.playerHandRows < kHandLimit) {
    ++g.position.playerHandRows;
    DrawIntoHandRow(g, slot, g.position.playerHandRows);
    co_return;
  }

  // The hand is full: the domino goes back and the turn passes to the computer.
  FillBoneYardSlot(g, slot, g.BoneYardPicture().ForeColour());
  // Named before the wait: a lambda kept in the sequence's frame would have no linkage.
  const Arrange show = [&g](std::function<void()> closed) {
    return g.ui.dialogs.ShowMessage(text::PlayerExceededTheHandLimit(g.session.playerName),
                                    text::PlayerExceededTheHandLimitTitle(), kMessageStop, std::move(closed));
  };
  co_await UntilClosed(g, show);
  g.position.phase = kComputersTurn;
  co_await ComputerPlays(g);
  if (g.position.phase != kWaitingForFirstDraw && g.position.phase != kDealing) g.position.phase = kPlayersTurn;
}

namespace {

Sequence PlayerPasses(Game& g) {
  g.position.playerPassed = true;
  if (!g.position.computerPassed) {
    g.position.phase = kComputersTurn;
    co_await ComputerPlays(g);
  } else {
    co_await CheckEndOfGame(g);
  }
}

}  // namespace

void CantPlayClick(Game& g) {
  if (g.SequenceWaiting()) return;
  const DrawOrPass pass = CanPass(g.position);
  if (pass == DrawOrPass::NotPlayersTurn) return;
  g.position.playerPassed = false;
  if (pass != DrawOrPass::Allowed) return;
  Launch(g, PlayerPasses(g));
}

}  // namespace zarvane
