/*
 * Handles the player's moves: a click in the hand picks a domino (or, while the set domino is
 * awaited, lays it at once), and a click on a chain end lays the picked domino there. The picked
 * row and its x position live in g.screen between the two clicks. Each laying sequence erases the
 * domino from the hand, marks its row emptied, lowers the player's score by its pips and hands
 * play to the computer.
 */
#include "play/PlayersMove.h"

#include "play/ComputerPlays.h"
#include "play/EndOfGame.h"
#include "rules/Chains.h"
#include "rules/Fits.h"
#include "rules/Texts.h"
#include "screen/ChainDrawing.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

// CheckEndOfGame leaves the phase at one that awaits the next opening when the game is over.
bool GameEnded(const Game& g) { return NextOpeningAwaited(g.position.phase); }

Sequence LayPlayersSetDomino(Game& g, int row) {
  const int a = g.position.playerHand(row, 1), b = g.position.playerHand(row, 2);
  EraseSelectedHandDomino(g);
  WriteSetDominoRows(g.position, a, b);
  SetPlayerPlayed(g, DominoText(a, b));
  SetComputerPlayed(g, "");
  g.position.playerScore -= a + b;
  ShowPlayerScore(g);
  g.ui.main.SetStatusPanel(2, text::ComputerScorePanelAfterPlayersMove(g.position.computerScore));
  PlaceSetDomino(g);
  g.position.playerHand(row, 1) = kEmptied;
  g.position.playerHand(row, 2) = kEmptied;
  g.position.phase = kComputersTurn;
  co_await ComputerPlays(g);
}

bool Inside(const ChainTable& chain, int row, int x, int y) {
  // Bounds are inclusive, and only the row passed, the chain's last, is tested.
  return chain(row, kChainLeftEdge) <= x && x <= chain(row, kChainRightEdge) && chain(row, kChainTopEdge) <= y &&
         y <= chain(row, kChainBottomEdge);
}

Sequence LayOnChain(Game& g, Chain which, int touching, int open, int a, int b) {
  EraseSelectedHandDomino(g);
  AppendChainRow(g.position, which, touching, open);
  SetPlayerPlayed(g, DominoText(a, b));
  g.position.playerScore -= a + b;
  ShowPlayerScore(g);
  g.position.playerHand(g.screen.selectedHandRow, 1) = kEmptied;
  g.position.playerHand(g.screen.selectedHandRow, 2) = kEmptied;
  // Laying a domino means an earlier pass no longer counts towards a blocked game.
  g.position.playerPassed = false;
  // The domino is drawn on the chain before the end check, and the computer plays only if the game
  // goes on.
  co_await PlaceOnChain(g, which);
  co_await CheckEndOfGame(g);
  if (GameEnded(g)) co_return;
  g.position.phase = kComputersTurn;
  co_await ComputerPlays(g);
  if (!GameEnded(g)) g.position.phase = kPlayersTurn;
}

}  // namespace

void HandClick(Game& g) {
  if (g.SequenceWaiting()) return;
  if (g.position.phase != kSetDominoAwaited && g.position.phase != kPlayersTurn) return;
  // Only clicks within the 600-high band of the hand row count.
  if (g.screen.handMouseY < g.screen.handRowTop || g.screen.handMouseY > g.screen.handRowTop + 600) return;

  int hit = 0;
  // Each slot tried becomes the selection as the loop goes, and lastDrawArea is cleared; a hit on
  // row 3 of 5 stops the loop with row 3 selected.
  for (int i = 1; i <= g.position.playerHandRows && hit == 0; ++i) {
    g.screen.selectedHandRow = i;
    g.position.lastDrawArea = 0;
    g.screen.selectedHandX = HandSlotLeft(i);
    if (g.screen.selectedHandX <= g.screen.handMouseX && g.screen.handMouseX <= g.screen.selectedHandX + 300) hit = i;
  }
  if (hit == 0) {
    // A miss leaves the selection one past the last row, which PlayFieldClick reads as no domino.
    g.screen.selectedHandRow = g.position.playerHandRows + 1;
    return;
  }

  if (g.position.phase == kSetDominoAwaited) {
    // An emptied slot holds no domino to set.
    if (g.position.playerHand(hit, 1) < kEmptied) Launch(g, LayPlayersSetDomino(g, hit));
    return;
  }
  g.screen.selectedHandRow = hit;
  g.screen.selectedHandX = HandSlotLeft(hit);
  g.ui.main.SetMessage(text::ClickOnTheCorrespondingDomino(g.session.playerName));
}

void PlayFieldClick(Game& g) {
  if (g.SequenceWaiting()) return;
  // Both chains need a row, so nothing is laid before the set domino.
  if (g.position.phase != kPlayersTurn || g.screen.selectedHandRow < 1 || g.position.leftChainRows < 1 ||
      g.position.rightChainRows < 1)
    return;

  int a = kEmptied, b = kEmptied;
  // With no hand row selected, a and b stay kEmptied.
  if (g.screen.selectedHandRow <= g.position.playerHandRows) {
    a = g.position.playerHand(g.screen.selectedHandRow, 1);
    b = g.position.playerHand(g.screen.selectedHandRow, 2);
  }
  const bool onLeft =
      Inside(g.position.leftChain, g.position.leftChainRows, g.screen.playFieldMouseX, g.screen.playFieldMouseY);
  const bool onRight =
      Inside(g.position.rightChain, g.position.rightChainRows, g.screen.playFieldMouseX, g.screen.playFieldMouseY);

  // The first way the domino fits that lies on a chain end the player clicked.
  Placement fits[4];
  const int n = FittingPlacements(a, b, *OpenEndsOf(g.position), fits);
  for (int i = 0; i < n; ++i) {
    const Placement& p = fits[i];
    if (p.chain == Chain::Left ? onLeft : onRight) {
      Launch(g, LayOnChain(g, p.chain, p.touching, p.open, a, b));
      return;
    }
  }
  // The message differs for a right-end click from any other miss.
  if (onRight) {
    g.ui.main.SetMessage(text::WrongSelectionTryAgain(g.session.playerName));
  } else {
    g.ui.main.SetMessage(text::WrongSelection(g.session.playerName));
  }
}

// Covers the 300 by 600 slot at the selected x with the hand's background.
void EraseSelectedHandDomino(Game& g) {
  PictureArea& hand = g.HandPicture();
  hand.FilledBox(g.screen.selectedHandX, g.screen.handRowTop, g.screen.selectedHandX + 300, g.screen.handRowTop + 600,
                 hand.BackColour());
}

}  // namespace zarvane
