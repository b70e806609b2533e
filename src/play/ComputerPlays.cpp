#include "play/ComputerPlays.h"

#include <optional>

#include "play/EndOfGame.h"
#include "rules/BoneYard.h"
#include "rules/Chains.h"
#include "rules/ComputerChoice.h"
#include "rules/Fits.h"
#include "rules/Texts.h"
#include "screen/BusyPointers.h"
#include "screen/ChainDrawing.h"
#include "screen/Menus.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

std::string PlayText(const Game& g) { return g.Playername + ", Click the Left Mouse on one of your Domios"; }

// The computer's slot cursor Zombie, saved with a game, stays where a search
// of its hand stopped: on the row chosen, or one past the hand.
void KeepSearchEnd(Game& g, const std::optional<ComputerMove>& move) {
  g.Zombie = move ? move->row : g.ComputerDom + 1;
}

void Lay(Game& g, const ComputerMove& move) {
  const Placement& p = move.placement;
  AppendChainRow(g, p.chain, p.touching, p.open);

  const int a = g.ComputerArray(move.row, 1), b = g.ComputerArray(move.row, 2);
  SetComputerPlayed(g, DominoText(a, b));
  g.ComputerScore -= a + b;
  ShowComputerScore(g);
  g.ComputerArray(move.row, 1) = kEmptied;
  g.ComputerArray(move.row, 2) = kEmptied;

  PlaceOnChain(g, p.chain);
  EraseComputerBack(g, move.row);
  CheckEndOfGame(g);
  if (g.GameStatus == kWaitingForFirstDraw || g.GameStatus == kDealing) {
    EnableGameMenus(g);
    return;
  }
  g.GameStatus = kPlayersTurn;
  g.ui.main.SetMessage(PlayText(g));
  EnableGameMenus(g);
}

void HandLimitReached(Game& g, int slot) {
  FillBoneYardSlot(g, slot, g.BoneYardPic().ForeColour());
  g.ui.dialogs.MessageBox(g.Playername +
                              "\r\rThe Computer has exceeded the mazimum of 18\r"
                              "Dominos and does not have one equal to either\r"
                              "of the two target Dominos on the Screen.  It is now\r"
                              "your turn to Play...\r",
                          "The Computer Exceeded 18 Dominos..", kMessageStop);
  g.GameStatus = kPlayersTurn;
  // The move hands the game back in working order itself.
  ShowNormalPointers(g);
  EnableGameMenus(g);
  g.ui.main.SetMessage(PlayText(g));
}

int FirstEmptiedRow(const Game& g) {
  for (int row = 1; row <= g.ComputerDom; ++row) {
    if (g.ComputerArray(row, 1) == kEmptied) return row;
  }
  return 0;
}

// Draws until a drawn domino fits; passes when the boneyard runs out.
void DrawUntilItFits(Game& g, const OpenEnds& ends) {
  for (;;) {
    if (!BoneYardHoldsADomino(g)) {
      g.ComputerCantPlay = true;
      g.ui.main.SetMessage(g.Playername + ", It's Your Turn, The Computer Can't Play..");
      g.GameStatus = kPlayersTurn;
      CheckEndOfGame(g);
      EnableGameMenus(g);
      return;
    }

    const int slot = RandomFullSlot(g, g.ui.random);
    FillBoneYardSlot(g, slot, g.BoneYardPic().BackColour());

    // The drawn domino goes into the first emptied row, else into a new one;
    // the slot cursor follows it.
    g.Zombie = FirstEmptiedRow(g);
    if (g.Zombie == 0) {
      if (g.ComputerDom + 1 > kHandLimit) {
        HandLimitReached(g, slot);
        return;
      }
      g.Zombie = ++g.ComputerDom;
    }
    const int row = g.Zombie;

    g.ComputerScore += TakeFromBoneYard(g, slot, g.ComputerArray, row);
    ShowComputerScore(g);

    DrawComputerBack(g, row);
    Pause(g, 0.5);

    const std::optional<ComputerMove> move = FirstFittingMove(g, ends);
    KeepSearchEnd(g, move);
    if (move) {
      Lay(g, *move);
      return;
    }
  }
}

}  // namespace

void ComputerPlays(Game& g) {
  if (g.GameStatus != kComputersTurn) return;
  g.ComputerCantPlay = false;
  DisableGameMenus(g);
  if (g.ComputerDom > 1 && g.ComputerArray(g.ComputerDom, 1) == kEmptied) --g.ComputerDom;
  Pause(g, 1);
  g.ui.main.SetMessage(g.Playername + ", The Computer is Thinking..");
  ShowBusyPointers(g);

  // Without both chains there are no ends to play on.
  if (g.Dominoleft < 1 || g.DominoRight < 1) {
    EnableGameMenus(g);
    return;
  }
  const OpenEnds ends{g.gameleftarray(g.Dominoleft, 3), g.GameRightArray(g.DominoRight, 3)};
  if (ends.left == kEmptied || ends.right == kEmptied) {
    EnableGameMenus(g);
    return;
  }

  const std::optional<ComputerMove> move = ChooseComputerMove(g, ends);
  KeepSearchEnd(g, move);
  if (move) {
    Lay(g, *move);
    return;
  }
  DrawUntilItFits(g, ends);
}

}  // namespace zarvane
