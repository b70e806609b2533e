#include "play/ComputerPlays.h"

#include <optional>

#include "play/EndOfGame.h"
#include "rules/BoneYard.h"
#include "rules/Chains.h"
#include "rules/ComputerChoice.h"
#include "rules/Fits.h"
#include "rules/Hands.h"
#include "rules/Texts.h"
#include "screen/BusyPointers.h"
#include "screen/ChainDrawing.h"
#include "screen/Menus.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

std::string PlayText(const Game& g) { return text::ClickOnYourDominoAfterComputersTurn(g.playerName); }

// The computer's slot cursor computerRowCursor, saved with a game, stays where a search
// of its hand stopped: on the row chosen, or one past the hand.
void KeepSearchEnd(Game& g, const std::optional<ComputerMove>& move) {
  g.computerRowCursor = move ? move->row : g.computerHandRows + 1;
}

void Lay(Game& g, const ComputerMove& move) {
  const Placement& p = move.placement;
  AppendChainRow(g, p.chain, p.touching, p.open);

  const int a = g.computerHand(move.row, 1), b = g.computerHand(move.row, 2);
  SetComputerPlayed(g, DominoText(a, b));
  g.computerScore -= a + b;
  ShowComputerScore(g);
  g.computerHand(move.row, 1) = kEmptied;
  g.computerHand(move.row, 2) = kEmptied;

  PlaceOnChain(g, p.chain);
  EraseComputerBack(g, move.row);
  TrimComputerHandRows(g);
  CheckEndOfGame(g);
  if (g.phase == kWaitingForFirstDraw || g.phase == kDealing) {
    EnableGameMenus(g);
    return;
  }
  g.phase = kPlayersTurn;
  g.ui.main.SetMessage(PlayText(g));
  EnableGameMenus(g);
}

void HandLimitReached(Game& g, int slot) {
  FillBoneYardSlot(g, slot, g.BoneYardPicture().ForeColour());
  g.ui.dialogs.MessageBox(text::ComputerExceededTheHandLimit(g.playerName), text::ComputerExceededTheHandLimitTitle(),
                          kMessageStop);
  g.phase = kPlayersTurn;
  // The move hands the game back in working order itself.
  ShowNormalPointers(g);
  EnableGameMenus(g);
  g.ui.main.SetMessage(PlayText(g));
}

int FirstEmptiedRow(const Game& g) {
  for (int row = 1; row <= g.computerHandRows; ++row) {
    if (g.computerHand(row, 1) == kEmptied) return row;
  }
  return 0;
}

// Draws until a drawn domino fits; passes when the boneyard runs out.
void DrawUntilItFits(Game& g, const OpenEnds& ends) {
  for (;;) {
    if (!BoneYardHoldsADomino(g)) {
      g.computerPassed = true;
      g.ui.main.SetMessage(text::ComputerCantPlayYourTurn(g.playerName));
      g.phase = kPlayersTurn;
      CheckEndOfGame(g);
      EnableGameMenus(g);
      return;
    }

    const int slot = RandomFullSlot(g, g.ui.random);
    FillBoneYardSlot(g, slot, g.BoneYardPicture().BackColour());

    // The drawn domino goes into the first emptied row, else into a new one;
    // the slot cursor follows it.
    g.computerRowCursor = FirstEmptiedRow(g);
    if (g.computerRowCursor == 0) {
      if (g.computerHandRows + 1 > kHandLimit) {
        HandLimitReached(g, slot);
        return;
      }
      g.computerRowCursor = ++g.computerHandRows;
    }
    const int row = g.computerRowCursor;

    g.computerScore += TakeFromBoneYard(g, slot, g.computerHand, row);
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
  if (g.phase != kComputersTurn) return;
  g.computerPassed = false;
  DisableGameMenus(g);
  if (g.computerHandRows > 1 && g.computerHand(g.computerHandRows, 1) == kEmptied) --g.computerHandRows;
  Pause(g, 1);
  g.ui.main.SetMessage(text::ComputerIsThinkingOnItsTurn(g.playerName));
  ShowBusyPointers(g);

  // Without both chains there are no ends to play on.
  if (g.leftChainRows < 1 || g.rightChainRows < 1) {
    EnableGameMenus(g);
    return;
  }
  const OpenEnds ends{g.leftChain(g.leftChainRows, 3), g.rightChain(g.rightChainRows, 3)};
  if (ends.left == kEmptied || ends.right == kEmptied) {
    EnableGameMenus(g);
    return;
  }

  const std::optional<ComputerMove> move = ChooseComputerMove(g, g, ends);
  KeepSearchEnd(g, move);
  if (move) {
    Lay(g, *move);
    return;
  }
  DrawUntilItFits(g, ends);
}

}  // namespace zarvane
