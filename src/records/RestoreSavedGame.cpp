#include "records/RestoreSavedGame.h"

#include "play/GameConditions.h"
#include "records/SavedGameFile.h"
#include "rules/Chains.h"
#include "screen/ChainDrawing.h"
#include "screen/Menus.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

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
  // The parts the file holds (records/SavedGameFile.cpp lists them): the game on
  // the table, the playing conditions and the name. The screen's scratch and
  // the run's counts stay as they are.
  static_cast<GamePosition&>(g) = loaded;
  static_cast<GameOptions&>(g) = loaded;
  g.playerName = loaded.playerName;
  ++g.savedGamesOpened;
  // A hand selection made in the game being replaced selects nothing in this one.
  g.selectedHandRow = 0;
  g.restoring = true;

  g.BoneYardPicture().Clear();
  g.HandPicture().Clear();
  g.ComputersHandPicture().Clear();
  g.PlayFieldPicture().Clear();

  RepaintBoneYard(g);

  for (int i = 1; i <= g.playerHandRows; ++i) DrawHandRow(g, i);

  SetPlayerPlayed(g, loaded.playerPlayedCaption);
  SetComputerPlayed(g, loaded.computerPlayedCaption);

  for (g.computerRowCursor = 1; g.computerRowCursor <= g.computerHandRows; ++g.computerRowCursor) {
    if (g.computerHand(g.computerRowCursor, 1) < kEmptied) DrawComputerBack(g, g.computerRowCursor);
  }
  g.lastDrawArea = 0;

  // Laying every row again in order rebuilds each chain's layout and end points.
  const int leftRows = g.leftChainRows;
  for (g.leftChainRows = 1; g.leftChainRows <= leftRows; ++g.leftChainRows) {
    if (g.leftChainRows == 1) {
      LayChainRowOne(g, g.leftChain);
    } else {
      PlaceOnLeftChain(g);
    }
  }
  g.leftChainRows = leftRows;

  g.lastDrawArea = 0;
  const int rightRows = g.rightChainRows;
  for (g.rightChainRows = 1; g.rightChainRows <= rightRows; ++g.rightChainRows) {
    if (g.rightChainRows == 1) {
      // Lays the set domino a second time, in the same place, only while the
      // left chain holds nothing else.
      if (!ChainRowErased(g.rightChain, 1)) PlaceSetDomino(g);
    } else {
      PlaceOnRightChain(g);
    }
  }
  g.rightChainRows = rightRows;

  g.restoring = false;

  g.ui.main.SetMessage(text::ClickOnYourDominoAfterOpening(g.playerName));
  if (g.playerScore > 0) ShowPlayerScore(g);
  if (g.computerScore > 0) ShowComputerScore(g);

  // The history box and the recording always agree, so a game saved without
  // recording unchecks the box as well.
  SetConditionBox(g, ConditionBox::GameHistory, g.keepHistory);
  SetConditionBox(g, ConditionBox::ExpertPlayer, g.expertLevel);
  SetConditionBox(g, g.winnerStartsNext ? ConditionBox::WinnerStarts : ConditionBox::EachDraws, true);
}

}  // namespace zarvane
