#include "play/DrawingAndPassing.h"

#include "play/ComputerPlays.h"
#include "play/EndOfGame.h"
#include "rules/BoneYard.h"
#include "rules/Fits.h"
#include "screen/Faces.h"
#include "screen/Pause.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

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
  if (PlayersHandPlayable(g)) co_return;

  int slot = 0;
  for (int k = 1; k <= kSetSize && slot == 0; ++k) {
    const double left = BoneYardSlotLeft(k);
    if (left <= g.boneYardMouseX && g.boneYardMouseX <= left + kBoneYardSlotSize && BoneYardSlotFull(g, k)) slot = k;
  }
  if (slot == 0) co_return;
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
  const std::string text = g.playerName +
                           "\r\rYou have exceeded the maximum of 18\r"
                           "Dominos.  It is now the Computer's\r"
                           "turn to Play...\r";
  co_await UntilClosed(g, [&g, &text](std::function<void()> closed) {
    return g.ui.dialogs.ShowMessage(text, "You are only allowed 18 Dominos", kMessageStop, std::move(closed));
  });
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
  if (g.phase != kPlayersTurn) return;
  g.playerPassed = false;
  if (PlayersHandPlayable(g)) return;
  if (BoneYardHoldsADomino(g)) return;
  Launch(g, PlayerPasses(g));
}

}  // namespace zarvane
