#include "records/RestoreSavedGame.h"

#include "play/GameConditions.h"
#include "records/SavedGameFile.h"
#include "rules/Chains.h"
#include "screen/ChainDrawing.h"
#include "screen/Menus.h"
#include "screen/Pause.h"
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
  g.position = loaded;
  g.options = loaded;
  g.session.playerName = loaded.session.playerName;
  ++g.savedGamesOpened;
  // A hand selection made in the game being replaced selects nothing in this one.
  g.screen.selectedHandRow = 0;
  g.screen.restoring = true;

  g.BoneYardPicture().Clear();
  g.HandPicture().Clear();
  g.ComputersHandPicture().Clear();
  g.PlayFieldPicture().Clear();

  RepaintBoneYard(g);

  for (int i = 1; i <= g.position.playerHandRows; ++i) DrawHandRow(g, i);

  SetPlayerPlayed(g, loaded.position.playerPlayedCaption);
  SetComputerPlayed(g, loaded.position.computerPlayedCaption);

  for (g.position.computerRowCursor = 1; g.position.computerRowCursor <= g.position.computerHandRows;
       ++g.position.computerRowCursor) {
    if (g.position.computerHand(g.position.computerRowCursor, 1) < kEmptied)
      DrawComputerBack(g, g.position.computerRowCursor);
  }
  g.position.lastDrawArea = 0;

  // Laying every row again in order rebuilds each chain's layout and end points.
  const int leftRows = g.position.leftChainRows;
  for (g.position.leftChainRows = 1; g.position.leftChainRows <= leftRows; ++g.position.leftChainRows) {
    if (g.position.leftChainRows == 1) {
      LayChainRowOne(g, g.position.leftChain);
    } else {
      RunWithoutPause(PlaceOnLeftChain(g));
    }
  }
  g.position.leftChainRows = leftRows;

  g.position.lastDrawArea = 0;
  const int rightRows = g.position.rightChainRows;
  for (g.position.rightChainRows = 1; g.position.rightChainRows <= rightRows; ++g.position.rightChainRows) {
    if (g.position.rightChainRows == 1) {
      // Lays the set domino a second time, in the same place, only while the
      // left chain holds nothing else.
      if (!ChainRowErased(g.position.rightChain, 1)) PlaceSetDomino(g);
    } else {
      RunWithoutPause(PlaceOnRightChain(g));
    }
  }
  g.position.rightChainRows = rightRows;

  g.screen.restoring = false;

  g.ui.main.SetMessage(text::ClickOnYourDominoAfterOpening(g.session.playerName));
  if (g.position.playerScore > 0) ShowPlayerScore(g);
  if (g.position.computerScore > 0) ShowComputerScore(g);

  // The history box and the recording always agree, so a game saved without
  // recording unchecks the box as well.
  SetConditionBox(g, ConditionBox::GameHistory, g.options.keepHistory);
  SetConditionBox(g, ConditionBox::ExpertPlayer, g.options.expertLevel);
  SetConditionBox(g, g.options.winnerStartsNext ? ConditionBox::WinnerStarts : ConditionBox::EachDraws, true);
}

}  // namespace zarvane
