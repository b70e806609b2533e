#include "play/Opening.h"

#include "play/ComputerSetsDomino.h"
#include "play/NewDeal.h"
#include "rules/BoneYard.h"
#include "rules/Texts.h"
#include "rules/WhoStarts.h"
#include "screen/Faces.h"
#include "screen/Menus.h"
#include "screen/Messages.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

bool ComputerStarts(const Game& g) { return WhoStarts(g) == Starter::Computer; }
bool PlayerStarts(const Game& g) { return WhoStarts(g) == Starter::Player; }

// The drawn dominoes stand upright in the play field, each with its label
// centred under it.
constexpr double kDrawnDominoTop = 2000;
constexpr double kPlayersDrawnLeft = 3000;
constexpr double kComputersDrawnLeft = 6000;
constexpr double kDrawnLabelTop = kDrawnDominoTop + 600 + 100;

void PlaceSelectionLabel(Game& g, LabelId label, const std::string& caption, double dominoLeft) {
  g.ui.main.SetLabelCaption(label, caption);
  g.ui.main.MoveLabel(label, dominoLeft + 150 - g.ui.main.LabelWidth(label) / 2, kDrawnLabelTop);
}

void ShowDrawnDomino(Game& g, double left) {
  DrawDomino(g, kDrawOnPlayField, left, kDrawnDominoTop, g.playerHand(1, 1), g.playerHand(1, 2), Orientation::Vertical);
}

}  // namespace

bool DrawForWhoPlaysFirst(Game& g, int k) {
  // A long run of ties could leave too few dominoes for a draw: deal afresh.
  if (FullBoneYardSlots(g) < 2) NewDeal(g);

  DisableGameMenus(g);
  g.playerHandRows = 1;

  const Colour empty = g.BoneYardPicture().BackColour();
  FillBoneYardSlot(g, k, empty);
  TakeFromBoneYard(g, k, g.playerHand, 1);
  SetPlayerPlayed(g, DominoText(g.playerHand(1, 1), g.playerHand(1, 2)));
  g.playerClaim = g.playerHand(1, 1) + g.playerHand(1, 2);

  PlaceSelectionLabel(g, LabelId::PlayerSelect, text::PlayersDrawScore(g.playerName, g.playerClaim), kPlayersDrawnLeft);
  g.ui.main.SetMessage(text::ComputerIsThinkingAboutItsDraw(g.playerName));
  ShowDrawnDomino(g, kPlayersDrawnLeft);

  g.phase = kShowingFirstDraw;
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, true);
  Pause(g, 1.5);

  const int a = RandomFullSlot(g, g.ui.random);
  TakeFromBoneYard(g, a, g.playerHand, 1);
  SetComputerPlayed(g, DominoText(g.playerHand(1, 1), g.playerHand(1, 2)));
  g.computerClaim = g.playerHand(1, 1) + g.playerHand(1, 2);

  FillBoneYardSlot(g, a, empty);
  PlaceSelectionLabel(g, LabelId::ComputersSelect, text::ComputersDrawScore(g.computerClaim), kComputersDrawnLeft);
  ShowDrawnDomino(g, kComputersDrawnLeft);
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, true);

  if (ComputerStarts(g)) {
    g.ui.main.SetMessage(text::ComputerHasTheHighestDomino());
  } else if (PlayerStarts(g)) {
    g.ui.main.SetMessage(text::PlayerHasTheHighestDomino(g.playerName));
  }

  if (WhoStarts(g) == Starter::Neither) {
    g.ui.main.SetMessage(text::TiedReselectAnotherDomino(g.playerName));
    Pause(g, 1.5);
    g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);
    g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
    g.PlayFieldPicture().Clear();
    SetPlayerPlayed(g, "");
    SetComputerPlayed(g, "");
    g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
    g.phase = kWaitingForFirstDraw;
    g.playerHandRows = 0;
    // Both drawn dominoes stay out for the next try, unless that leaves too few to draw.
    if (FullBoneYardSlots(g) < 2) NewDeal(g);
    return false;
  }

  Pause(g, 1.5);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  if (PlayerStarts(g)) g.ui.main.SetMessage(text::ClickOnSevenInTheBoneYard(g.playerName));
  g.PlayFieldPicture().Clear();

  g.phase = kDealing;
  NewDeal(g);
  g.playerHandRows = 0;
  return ComputerStarts(g);
}

void DealStep(Game& g) {
  DisableGameMenus(g);
  const bool computerStarts = ComputerStarts(g), playerStarts = PlayerStarts(g);
  if (computerStarts && !g.playerHasSeven && !g.computerHasSeven) {
    ComputerDrawsSeven(g);
    return;
  }
  if (computerStarts && g.computerHasSeven && !g.playerHasSeven) PlayerDrawsForDeal(g);
  if (playerStarts && !g.playerHasSeven && !g.computerHasSeven) PlayerDrawsForDeal(g);
  if (playerStarts && g.playerHasSeven && !g.computerHasSeven) ComputerDrawsSeven(g);
  if (computerStarts && g.playerHasSeven && g.computerHasSeven) g.phase = kSetDominoAwaited;
  if (playerStarts && g.playerHasSeven && g.computerHasSeven) {
    g.ui.main.SetMessage(text::ClickOnTheSetDomino(g.playerName));
    g.phase = kSetDominoAwaited;
    return;
  }
  if (g.phase == kSetDominoAwaited && computerStarts && g.playerHasSeven && g.computerHasSeven) {
    ComputerSetsDomino(g);
  }
}

void PlayerDrawsForDeal(Game& g) {
  if (g.playerHandRows > 7) return;
  DisableGameMenus(g);
  // lastDrawArea is saved with a game: a deal click names the hand even when it
  // finds only an emptied slot, and the play field when it misses the row.
  g.lastDrawArea = kDrawInPlayersHand;
  const int k = BoneYardSlotAt(g.boneYardMouseX);
  if (k == 0) {
    g.lastDrawArea = kDrawOnPlayField;
    return;
  }
  if (g.boneYard(k, 1) == kEmptied) return;

  ++g.playerHandRows;
  g.playerScore += TakeFromBoneYard(g, k, g.playerHand, g.playerHandRows);

  DrawHandRow(g, g.playerHandRows);
  FillBoneYardSlot(g, k, g.BoneYardPicture().BackColour());

  if (g.playerHandRows == 7) g.playerHasSeven = true;
  g.phase = kDealing;

  const int n = 7 - g.playerHandRows;
  if (n >= 2) {
    g.ui.main.SetMessage(text::ClickOnMoreDominos(g.playerName, n));
  } else if (n == 1) {
    g.ui.main.SetMessage(text::ClickOnMoreDominos(g.playerName, n));
  } else if (n == 0) {
    g.ui.main.SetMessage(text::ComputersTurnToPlay());
  }
}

void ComputerDrawsSeven(Game& g) {
  g.phase = kComputerDrawingSeven;
  DisableGameMenus(g);
  g.ui.main.SetMessage(text::ComputerWillSelectSeven());
  Pause(g, 1);

  // The computer's slot cursor computerRowCursor runs over the rows it fills; it is saved
  // with a game.
  for (g.computerRowCursor = 1; g.computerRowCursor <= g.computerHandRows; ++g.computerRowCursor) {
    const int k = RandomFullSlot(g, g.ui.random);
    if (k == 0) break;
    FillBoneYardSlot(g, k, g.BoneYardPicture().BackColour());
    g.computerScore += TakeFromBoneYard(g, k, g.computerHand, g.computerRowCursor);
    DrawComputerBack(g, g.computerRowCursor);

    const int r = g.computerHandRows - g.computerRowCursor;
    if (r >= 2) {
      g.ui.main.SetMessage(text::ComputerWillDrawMoreDominos(r));
      Pause(g, 0.5);
    } else if (r == 1) {
      g.ui.main.SetMessage(text::ComputerWillDrawMoreDominos(r));
      Pause(g, 0.5);
    } else {
      g.ui.main.SetMessage("");
    }
  }

  g.computerHasSeven = true;
  if (ComputerStarts(g)) g.ui.main.SetMessage(text::ClickOnSevenInTheBoneYard(g.playerName));
  g.phase = kDealing;
}

}  // namespace zarvane
