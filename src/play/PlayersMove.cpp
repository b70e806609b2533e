#include "play/PlayersMove.h"

#include "play/ComputerPlays.h"
#include "play/EndOfGame.h"
#include "rules/Chains.h"
#include "rules/Fits.h"
#include "rules/Texts.h"
#include "screen/ChainDrawing.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

bool GameEnded(const Game& g) { return g.GameStatus == kWaitingForFirstDraw || g.GameStatus == kDealing; }

void ChooseSetDomino(Game& g, int row) {
  const int a = g.PlayerArray(row, 1), b = g.PlayerArray(row, 2);
  EraseSelectedHandDomino(g);
  WriteSetDominoRows(g, a, b);
  SetPlayerPlayed(g, DominoText(a, b));
  SetComputerPlayed(g, "");
  g.PlayerScore -= a + b;
  ShowPlayerScore(g);
  g.ui.main.SetStatusPanel(2, "Computer'sScore=" + std::to_string(g.ComputerScore));
  PlaceSetDomino(g);
  g.PlayerArray(row, 1) = kEmptied;
  g.PlayerArray(row, 2) = kEmptied;
  g.GameStatus = kComputersTurn;
  ComputerPlays(g);
}

bool Inside(const ChainTable& chain, int row, int x, int y) {
  return chain(row, kChainLeftEdge) <= x && x <= chain(row, kChainRightEdge) && chain(row, kChainTopEdge) <= y &&
         y <= chain(row, kChainBottomEdge);
}

void LayOnChain(Game& g, Chain which, int touching, int open, int a, int b) {
  EraseSelectedHandDomino(g);
  AppendChainRow(g, which, touching, open);
  SetPlayerPlayed(g, DominoText(a, b));
  g.PlayerScore -= a + b;
  ShowPlayerScore(g);
  g.PlayerArray(g.PlayerClicked, 1) = kEmptied;
  g.PlayerArray(g.PlayerClicked, 2) = kEmptied;
  // Laying a domino means an earlier pass no longer counts towards a blocked game.
  g.PlayerCantPlay = false;
  PlaceOnChain(g, which);
  CheckEndOfGame(g);
  if (GameEnded(g)) return;
  g.GameStatus = kComputersTurn;
  ComputerPlays(g);
  if (!GameEnded(g)) g.GameStatus = kPlayersTurn;
}

}  // namespace

void PlayersPicClick(Game& g) {
  if (g.SequenceWaiting()) return;
  if (g.GameStatus != kSetDominoAwaited && g.GameStatus != kPlayersTurn) return;
  if (g.PlayersMouseY < g.HandRowY || g.PlayersMouseY > g.HandRowY + 600) return;

  int hit = 0;
  for (int i = 1; i <= g.Playerdom && hit == 0; ++i) {
    g.PlayerClicked = i;
    g.DrawTarget = 0;
    g.SelectedX = HandSlotLeft(i);
    if (g.SelectedX <= g.PlayersMouseX && g.PlayersMouseX <= g.SelectedX + 300) hit = i;
  }
  if (hit == 0) {
    g.PlayerClicked = g.Playerdom + 1;
    return;
  }

  if (g.GameStatus == kSetDominoAwaited) {
    // An emptied slot holds no domino to set.
    if (g.PlayerArray(hit, 1) < kEmptied) ChooseSetDomino(g, hit);
    return;
  }
  g.PlayerClicked = hit;
  g.SelectedX = HandSlotLeft(hit);
  g.ui.main.SetMessage(g.Playername + ", Click on the corresponding Domino in the Play Field..");
}

void ViewPicClick(Game& g) {
  if (g.SequenceWaiting()) return;
  if (g.GameStatus != kPlayersTurn || g.PlayerClicked < 1 || g.Dominoleft < 1 || g.DominoRight < 1) return;

  int a = kEmptied, b = kEmptied;
  if (g.PlayerClicked <= g.Playerdom) {
    a = g.PlayerArray(g.PlayerClicked, 1);
    b = g.PlayerArray(g.PlayerClicked, 2);
  }
  const bool onLeft = Inside(g.gameleftarray, g.Dominoleft, g.ViewMouseX, g.ViewMouseY);
  const bool onRight = Inside(g.GameRightArray, g.DominoRight, g.ViewMouseX, g.ViewMouseY);

  // The first way the domino fits that lies on a chain end the player clicked.
  Placement fits[4];
  const int n = FittingPlacements(a, b, *OpenEndsOf(g), fits);
  for (int i = 0; i < n; ++i) {
    const Placement& p = fits[i];
    if (p.chain == Chain::Left ? onLeft : onRight) {
      LayOnChain(g, p.chain, p.touching, p.open, a, b);
      return;
    }
  }
  if (onRight) {
    g.ui.main.SetMessage(g.Playername + ", Wrong Selection, try again......");
  } else {
    g.ui.main.SetMessage(g.Playername + ", Wrong Selection....");
  }
}

void EraseSelectedHandDomino(Game& g) {
  PictureArea& hand = g.PlayersPic();
  hand.FilledBox(g.SelectedX, g.HandRowY, g.SelectedX + 300, g.HandRowY + 600, hand.BackColour());
}

}  // namespace zarvane
