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

std::string PlayText(const Game& g) { return text::ClickOnYourDominoAfterComputersTurn(g.session.playerName); }

// The computer's slot cursor computerRowCursor, saved with a game, stays where a search
// of its hand stopped: on the row chosen, or one past the hand.
void KeepSearchEnd(Game& g, const std::optional<ComputerMove>& move) {
  g.position.computerRowCursor = move ? move->row : g.position.computerHandRows + 1;
}

Sequence Lay(Game& g, const ComputerMove& move) {
  const Placement& p = move.placement;
  AppendChainRow(g.position, p.chain, p.touching, p.open);

  const int a = g.position.computerHand(move.row, 1), b = g.position.computerHand(move.row, 2);
  SetComputerPlayed(g, DominoText(a, b));
  g.position.computerScore -= a + b;
  ShowComputerScore(g);
  g.position.computerHand(move.row, 1) = kEmptied;
  g.position.computerHand(move.row, 2) = kEmptied;

  co_await PlaceOnChain(g, p.chain);
  EraseComputerBack(g, move.row);
  TrimComputerHandRows(g.position);
  co_await CheckEndOfGame(g);
  if (NextOpeningAwaited(g.position.phase)) {
    EnableGameMenus(g);
    co_return;
  }
  g.position.phase = kPlayersTurn;
  g.ui.main.SetMessage(PlayText(g));
  EnableGameMenus(g);
}

Sequence HandLimitReached(Game& g, int slot) {
  FillBoneYardSlot(g, slot, g.BoneYardPicture().ForeColour());
  // Named before the wait: a lambda kept in the sequence's frame would have no linkage.
  const Arrange show = [&g](std::function<void()> closed) {
    return g.ui.dialogs.ShowMessage(text::ComputerExceededTheHandLimit(g.session.playerName),
                                    text::ComputerExceededTheHandLimitTitle(), kMessageStop, std::move(closed));
  };
  co_await UntilClosed(g, show);
  g.position.phase = kPlayersTurn;
  // The move hands the game back in working order itself.
  ShowNormalPointers(g);
  EnableGameMenus(g);
  g.ui.main.SetMessage(PlayText(g));
}

// Draws until a drawn domino fits; passes when the boneyard runs out.
Sequence DrawUntilItFits(Game& g, const OpenEnds& ends) {
  for (;;) {
    if (!BoneYardHoldsADomino(g.position)) {
      g.position.computerPassed = true;
      g.ui.main.SetMessage(text::ComputerCantPlayYourTurn(g.session.playerName));
      g.position.phase = kPlayersTurn;
      co_await CheckEndOfGame(g);
      EnableGameMenus(g);
      co_return;
    }

    const int slot = RandomFullSlot(g.position, g.ui.random);
    FillBoneYardSlot(g, slot, g.BoneYardPicture().BackColour());

    // The slot cursor follows the drawn domino; it stays at 0 when the hand is full.
    const std::optional<int> drawnRow = RowForDrawnDomino(g.position);
    g.position.computerRowCursor = drawnRow.value_or(0);
    if (!drawnRow) {
      co_await HandLimitReached(g, slot);
      co_return;
    }
    const int row = *drawnRow;
    if (row > g.position.computerHandRows) g.position.computerHandRows = row;

    g.position.computerScore += TakeFromBoneYard(g.position, slot, g.position.computerHand, row);
    ShowComputerScore(g);

    DrawComputerBack(g, row);
    co_await Pause(g, 0.5);

    const std::optional<ComputerMove> move = FirstFittingMove(g.position, ends);
    KeepSearchEnd(g, move);
    if (move) {
      co_await Lay(g, *move);
      co_return;
    }
  }
}

}  // namespace

Sequence ComputerPlays(Game& g) {
  if (g.position.phase != kComputersTurn) co_return;
  g.position.computerPassed = false;
  DisableGameMenus(g);
  if (g.position.computerHandRows > 1 && g.position.computerHand(g.position.computerHandRows, 1) == kEmptied)
    --g.position.computerHandRows;
  co_await Pause(g, 1);
  g.ui.main.SetMessage(text::ComputerIsThinkingOnItsTurn(g.session.playerName));
  ShowBusyPointers(g);

  // The rules choose; this shows the choice, with its pauses.
  const std::optional<OpenEnds> ends = EndsToPlayOn(g.position);
  if (!ends) {
    EnableGameMenus(g);
    co_return;
  }
  const std::optional<ComputerMove> move = ChooseComputerMove(g.position, g.options, *ends);
  KeepSearchEnd(g, move);
  if (move) {
    co_await Lay(g, *move);
    co_return;
  }
  co_await DrawUntilItFits(g, *ends);
}

}  // namespace zarvane
