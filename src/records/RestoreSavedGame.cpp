#include "records/RestoreSavedGame.h"

#include "play/GameConditions.h"
#include "records/SavedGameFile.h"
#include "rules/Chains.h"
#include "screen/ChainDrawing.h"
#include "screen/Menus.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

// Row 1 of a chain lays the set domino; an erased row holds none, and drawing
// it would put a double blank on an empty play field.
void LayChainRowOne(Game& g, const ChainTable& chain) {
  if (ChainRowErased(chain, 1)) {
    EnableGameMenus(g);
  } else {
    PlaceSetDomino(g);
  }
}

}  // namespace

void RestoreSavedGame(Game& g, const GameState& loaded) {
  static_cast<GameState&>(g) = loaded;
  ++g.SavedGamesOpened;
  // A hand selection made in the game being replaced selects nothing in this one.
  g.PlayerClicked = 0;
  g.Restoring = true;

  g.BoneYardPic().Clear();
  g.PlayersPic().Clear();
  g.ComputersPic().Clear();
  g.ViewPic().Clear();

  RepaintBoneYard(g);

  for (int i = 1; i <= g.Playerdom; ++i) DrawHandRow(g, i);

  SetPlayerPlayed(g, loaded.LBLPlayerPlayed);
  SetComputerPlayed(g, loaded.LBLComputerPlayed);

  for (g.Zombie = 1; g.Zombie <= g.ComputerDom; ++g.Zombie) {
    if (g.ComputerArray(g.Zombie, 1) < kEmptied) DrawComputerBack(g, g.Zombie);
  }
  g.DrawTarget = 0;

  // Laying every row again in order rebuilds each chain's layout and end points.
  const int leftRows = g.Dominoleft;
  for (g.Dominoleft = 1; g.Dominoleft <= leftRows; ++g.Dominoleft) {
    if (g.Dominoleft == 1) {
      LayChainRowOne(g, g.gameleftarray);
    } else {
      PlaceOnLeftChain(g);
    }
  }
  g.Dominoleft = leftRows;

  g.DrawTarget = 0;
  const int rightRows = g.DominoRight;
  for (g.DominoRight = 1; g.DominoRight <= rightRows; ++g.DominoRight) {
    if (g.DominoRight == 1) {
      // Lays the set domino a second time, in the same place, only while the
      // left chain holds nothing else.
      if (!ChainRowErased(g.GameRightArray, 1)) PlaceSetDomino(g);
    } else {
      PlaceOnRightChain(g);
    }
  }
  g.DominoRight = rightRows;

  g.Restoring = false;

  g.ui.main.SetMessage(g.Playername + ",  Click the Left Mouse on one of your Dominos...");
  if (g.PlayerScore > 0) ShowPlayerScore(g);
  if (g.ComputerScore > 0) ShowComputerScore(g);

  // The history box and the recording always agree, so a game saved without
  // recording unchecks the box as well.
  SetConditionBox(g, ConditionBox::GameHistory, g.RecordHistory);
  SetConditionBox(g, ConditionBox::ExpertPlayer, g.PlayAtExpertLevel);
  SetConditionBox(g, g.WinnerReStartsGame ? ConditionBox::WinnerStarts : ConditionBox::EachDraws, true);
}

}  // namespace zarvane
