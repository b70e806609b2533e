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

bool GameEnded(const Game& g) { return NextOpeningAwaited(g.phase); }

Sequence LayPlayersSetDomino(Game& g, int row) {
  const int a = g.playerHand(row, 1), b = g.playerHand(row, 2);
  EraseSelectedHandDomino(g);
  WriteSetDominoRows(g, a, b);
  SetPlayerPlayed(g, DominoText(a, b));
  SetComputerPlayed(g, "");
  g.playerScore -= a + b;
  ShowPlayerScore(g);
  g.ui.main.SetStatusPanel(StatusPanel::ComputerScore, text::ComputerScorePanelAfterPlayersMove(g.computerScore));
  PlaceSetDomino(g);
  g.playerHand(row, 1) = kEmptied;
  g.playerHand(row, 2) = kEmptied;
  g.phase = kComputersTurn;
  co_await ComputerPlays(g);
}

bool Inside(const ChainTable& chain, int row, int x, int y) {
  return chain(row, kChainLeftEdge) <= x && x <= chain(row, kChainRightEdge) && chain(row, kChainTopEdge) <= y &&
         y <= chain(row, kChainBottomEdge);
}

Sequence LayOnChain(Game& g, Chain which, int touching, int open, int a, int b) {
  EraseSelectedHandDomino(g);
  AppendChainRow(g, which, touching, open);
  SetPlayerPlayed(g, DominoText(a, b));
  g.playerScore -= a + b;
  ShowPlayerScore(g);
  g.playerHand(g.selectedHandRow, 1) = kEmptied;
  g.playerHand(g.selectedHandRow, 2) = kEmptied;
  // Laying a domino means an earlier pass no longer counts towards a blocked game.
  g.playerPassed = false;
  co_await PlaceOnChain(g, which);
  co_await CheckEndOfGame(g);
  if (GameEnded(g)) co_return;
  g.phase = kComputersTurn;
  co_await ComputerPlays(g);
  if (!GameEnded(g)) g.phase = kPlayersTurn;
}

}  // namespace

void HandClick(Game& g) {
  if (g.SequenceWaiting()) return;
  if (g.phase != kSetDominoAwaited && g.phase != kPlayersTurn) return;
  if (g.handMouseY < g.handRowTop || g.handMouseY > g.handRowTop + 600) return;

  int hit = 0;
  for (int i = 1; i <= g.playerHandRows && hit == 0; ++i) {
    g.selectedHandRow = i;
    g.lastDrawArea = 0;
    g.selectedHandX = HandSlotLeft(i);
    if (g.selectedHandX <= g.handMouseX && g.handMouseX <= g.selectedHandX + 300) hit = i;
  }
  if (hit == 0) {
    g.selectedHandRow = g.playerHandRows + 1;
    return;
  }

  if (g.phase == kSetDominoAwaited) {
    // An emptied slot holds no domino to set.
    if (g.playerHand(hit, 1) < kEmptied) Launch(g, LayPlayersSetDomino(g, hit));
    return;
  }
  g.selectedHandRow = hit;
  g.selectedHandX = HandSlotLeft(hit);
  g.ui.main.SetMessage(text::ClickOnTheCorrespondingDomino(g.playerName));
}

void PlayFieldClick(Game& g) {
  if (g.SequenceWaiting()) return;
  if (g.phase != kPlayersTurn || g.selectedHandRow < 1 || g.leftChainRows < 1 || g.rightChainRows < 1) return;

  int a = kEmptied, b = kEmptied;
  if (g.selectedHandRow <= g.playerHandRows) {
    a = g.playerHand(g.selectedHandRow, 1);
    b = g.playerHand(g.selectedHandRow, 2);
  }
  const bool onLeft = Inside(g.leftChain, g.leftChainRows, g.playFieldMouseX, g.playFieldMouseY);
  const bool onRight = Inside(g.rightChain, g.rightChainRows, g.playFieldMouseX, g.playFieldMouseY);

  // The first way the domino fits that lies on a chain end the player clicked.
  Placement fits[4];
  const int n = FittingPlacements(a, b, *OpenEndsOf(g), fits);
  for (int i = 0; i < n; ++i) {
    const Placement& p = fits[i];
    if (p.chain == Chain::Left ? onLeft : onRight) {
      Launch(g, LayOnChain(g, p.chain, p.touching, p.open, a, b));
      return;
    }
  }
  if (onRight) {
    g.ui.main.SetMessage(text::WrongSelectionTryAgain(g.playerName));
  } else {
    g.ui.main.SetMessage(text::WrongSelection(g.playerName));
  }
}

void EraseSelectedHandDomino(Game& g) {
  PictureArea& hand = g.HandPicture();
  hand.FilledBox(g.selectedHandX, g.handRowTop, g.selectedHandX + 300, g.handRowTop + 600, hand.BackColour());
}

}  // namespace zarvane
