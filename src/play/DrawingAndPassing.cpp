#include "play/DrawingAndPassing.h"

#include "play/ComputerPlays.h"
#include "play/EndOfGame.h"
#include "rules/BoneYard.h"
#include "rules/Fits.h"
#include "screen/Faces.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

void DrawIntoHandRow(Game& g, int slot, int row) {
  g.PlayerScore += TakeFromBoneYard(g, slot, g.PlayerArray, row);
  ShowPlayerScore(g);

  DrawHandRow(g, row);
  // DrawTarget is saved with a game; after a draw it names the play field again.
  g.DrawTarget = kDrawOnPlayField;
}

}  // namespace

void PlayerDrawsFromBoneYard(Game& g) {
  if (PlayersHandPlayable(g)) return;

  int slot = 0;
  for (int k = 1; k <= kSetSize && slot == 0; ++k) {
    const double left = BoneYardSlotLeft(k);
    if (left <= g.BoneYardMouseX && g.BoneYardMouseX <= left + kBoneYardSlotSize && BoneYardSlotFull(g, k)) slot = k;
  }
  if (slot == 0) return;
  FillBoneYardSlot(g, slot, g.BoneYardPic().BackColour());

  for (int row = 1; row <= g.Playerdom; ++row) {
    if (g.PlayerArray(row, 1) == kEmptied) {
      DrawIntoHandRow(g, slot, row);
      return;
    }
  }
  if (g.Playerdom < kHandLimit) {
    ++g.Playerdom;
    DrawIntoHandRow(g, slot, g.Playerdom);
    return;
  }

  // The hand is full: the domino goes back and the turn passes to the computer.
  FillBoneYardSlot(g, slot, g.BoneYardPic().ForeColour());
  g.ui.dialogs.MessageBox(g.Playername +
                              "\r\rYou have exceeded the maximum of 18\r"
                              "Dominos.  It is now the Computer's\r"
                              "turn to Play...\r",
                          "You are only allowed 18 Dominos", kMessageStop);
  g.GameStatus = kComputersTurn;
  ComputerPlays(g);
  if (g.GameStatus != kWaitingForFirstDraw && g.GameStatus != kDealing) g.GameStatus = kPlayersTurn;
}

void CantPlayClick(Game& g) {
  if (g.SequenceWaiting()) return;
  if (g.GameStatus != kPlayersTurn) return;
  g.PlayerCantPlay = false;
  if (PlayersHandPlayable(g)) return;
  if (BoneYardHoldsADomino(g)) return;
  g.PlayerCantPlay = true;
  if (!g.ComputerCantPlay) {
    g.GameStatus = kComputersTurn;
    ComputerPlays(g);
  } else {
    CheckEndOfGame(g);
  }
}

}  // namespace zarvane
