/*
 * Runs the opening of a game as awaited sequences: the draw for who plays first, then the deal of
 * seven dominoes to each side, up to the set domino. The phase in g.position records where the
 * opening stands, so each boneyard click resumes it at the right step, and the flags
 * playerHasSeven and computerHasSeven steer DealStep. Pauses let the player read each message
 * before the next step.
 */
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

bool ComputerStarts(const Game& g) { return WhoStarts(g.position) == Starter::Computer; }
bool PlayerStarts(const Game& g) { return WhoStarts(g.position) == Starter::Player; }

// The drawn dominoes stand upright in the play field, each with its label
// centred under it.
constexpr double kDrawnDominoTop = 2000;
constexpr double kPlayersDrawnLeft = 3000;
constexpr double kComputersDrawnLeft = 6000;
// Labels sit 100 below the 600-tall upright domino: 2000 + 600 + 100 = 2700.
constexpr double kDrawnLabelTop = kDrawnDominoTop + 600 + 100;

void PlaceSelectionLabel(Game& g, LabelId label, const std::string& caption, double dominoLeft) {
  g.ui.main.SetLabelCaption(label, caption);
  // Adding 150, half a domino's width of 300, centres the label under the domino: a label 800 wide
  // over a domino at 3000 is placed at 3000 + 150 - 400 = 2750.
  g.ui.main.MoveLabel(label, dominoLeft + 150 - g.ui.main.LabelWidth(label) / 2, kDrawnLabelTop);
}

void ShowDrawnDomino(Game& g, double left) {
  // Both draws go through hand row 1, so this draws whichever domino was taken last.
  DrawDomino(g, kDrawOnPlayField, left, kDrawnDominoTop, g.position.playerHand(1, 1), g.position.playerHand(1, 2),
             Orientation::Vertical);
}

}  // namespace

Sequence DrawForWhoPlaysFirst(Game& g, int k) {
  // A long run of ties could leave too few dominoes for a draw: deal afresh.
  if (FullBoneYardSlots(g.position) < 2) NewDeal(g);

  DisableGameMenus(g);
  // The drawn domino goes into row 1 of the player's hand.
  g.position.playerHandRows = 1;

  const Colour empty = g.BoneYardPicture().BackColour();
  FillBoneYardSlot(g, k, empty);
  TakeFromBoneYard(g.position, k, g.position.playerHand, 1);
  SetPlayerPlayed(g, DominoText(g.position.playerHand(1, 1), g.position.playerHand(1, 2)));
  g.position.playerClaim = g.position.playerHand(1, 1) + g.position.playerHand(1, 2);

  PlaceSelectionLabel(g, LabelId::PlayerSelect, text::PlayersDrawScore(g.session.playerName, g.position.playerClaim),
                      kPlayersDrawnLeft);
  g.ui.main.SetMessage(text::ComputerIsThinkingAboutItsDraw(g.session.playerName));
  ShowDrawnDomino(g, kPlayersDrawnLeft);

  // The phase shows the draw is on display while the pause runs.
  g.position.phase = kShowingFirstDraw;
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, true);
  co_await Pause(g, 1.5);

  const int a = RandomFullSlot(g.position, g.ui.random);
  // The computer's draw also lands in hand row 1, over the player's, which is why the player's
  // claim was taken beforehand.
  TakeFromBoneYard(g.position, a, g.position.playerHand, 1);
  SetComputerPlayed(g, DominoText(g.position.playerHand(1, 1), g.position.playerHand(1, 2)));
  g.position.computerClaim = g.position.playerHand(1, 1) + g.position.playerHand(1, 2);

  FillBoneYardSlot(g, a, empty);
  PlaceSelectionLabel(g, LabelId::ComputersSelect, text::ComputersDrawScore(g.position.computerClaim),
                      kComputersDrawnLeft);
  ShowDrawnDomino(g, kComputersDrawnLeft);
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, true);

  if (ComputerStarts(g)) {
    g.ui.main.SetMessage(text::ComputerHasTheHighestDomino());
  } else if (PlayerStarts(g)) {
    g.ui.main.SetMessage(text::PlayerHasTheHighestDomino(g.session.playerName));
  }

  // A tie clears the field and goes back to waiting for a fresh draw, with no hand rows.
  if (WhoStarts(g.position) == Starter::Neither) {
    g.ui.main.SetMessage(text::TiedReselectAnotherDomino(g.session.playerName));
    co_await Pause(g, 1.5);
    g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);
    g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
    g.PlayFieldPicture().Clear();
    SetPlayerPlayed(g, "");
    SetComputerPlayed(g, "");
    g.ui.main.SetMessage(WhoPlaysFirstPrompt(g.session));
    g.position.phase = kWaitingForFirstDraw;
    g.position.playerHandRows = 0;
    // Both drawn dominoes stay out for the next try, unless that leaves too few to draw.
    if (FullBoneYardSlots(g.position) < 2) NewDeal(g);
    co_return;
  }

  co_await Pause(g, 1.5);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  if (PlayerStarts(g)) g.ui.main.SetMessage(text::ClickOnSevenInTheBoneYard(g.session.playerName));
  g.PlayFieldPicture().Clear();

  g.position.phase = kDealing;
  // The new deal puts both drawn dominoes back and reshuffles; the hand count is reset after it
  // because NewDeal does not touch it.
  NewDeal(g);
  g.position.playerHandRows = 0;
  // The deal goes on in the same click: the computer draws first when it starts.
  if (ComputerStarts(g)) co_await DealStep(g);
}

Sequence DealStep(Game& g) {
  DisableGameMenus(g);
  // Who starts is read once, before any draw this click makes.
  const bool computerStarts = ComputerStarts(g), playerStarts = PlayerStarts(g);
  // A computer that starts draws its seven at once; the player then draws one domino per click,
  // and on the seventh the same call sets the phase and lays the computer's set domino. When the
  // player starts, the seventh click also runs the computer's draw of seven, then asks the player
  // for the set domino.
  if (computerStarts && !g.position.playerHasSeven && !g.position.computerHasSeven) {
    co_await ComputerDrawsSeven(g);
    co_return;
  }
  if (computerStarts && g.position.computerHasSeven && !g.position.playerHasSeven) PlayerDrawsForDeal(g);
  if (playerStarts && !g.position.playerHasSeven && !g.position.computerHasSeven) PlayerDrawsForDeal(g);
  if (playerStarts && g.position.playerHasSeven && !g.position.computerHasSeven) co_await ComputerDrawsSeven(g);
  if (computerStarts && g.position.playerHasSeven && g.position.computerHasSeven) g.position.phase = kSetDominoAwaited;
  if (playerStarts && g.position.playerHasSeven && g.position.computerHasSeven) {
    g.ui.main.SetMessage(text::ClickOnTheSetDomino(g.session.playerName));
    g.position.phase = kSetDominoAwaited;
    co_return;
  }
  if (g.position.phase == kSetDominoAwaited && computerStarts && g.position.playerHasSeven &&
      g.position.computerHasSeven) {
    co_await ComputerSetsDomino(g);
  }
}

void PlayerDrawsForDeal(Game& g) {
  // A hand past seven rows takes no more.
  if (g.position.playerHandRows > 7) return;
  DisableGameMenus(g);
  // lastDrawArea is saved with a game: a deal click names the hand even when it
  // finds only an emptied slot, and the play field when it misses the row.
  g.position.lastDrawArea = kDrawInPlayersHand;
  // A slot number of 0 means the click missed the row.
  const int k = BoneYardSlotAt(g.screen.boneYardMouseX);
  if (k == 0) {
    g.position.lastDrawArea = kDrawOnPlayField;
    return;
  }
  if (g.position.boneYard(k, 1) == kEmptied) return;

  // The row count rises before the take, so the domino fills the next free row: the third click
  // fills row 3.
  ++g.position.playerHandRows;
  g.position.playerScore += TakeFromBoneYard(g.position, k, g.position.playerHand, g.position.playerHandRows);

  DrawHandRow(g, g.position.playerHandRows);
  FillBoneYardSlot(g, k, g.BoneYardPicture().BackColour());

  if (g.position.playerHandRows == 7) g.position.playerHasSeven = true;
  g.position.phase = kDealing;

  // n counts the dominoes still to draw: after the fifth, two remain.
  const int n = 7 - g.position.playerHandRows;
  if (n >= 2) {
    g.ui.main.SetMessage(text::ClickOnMoreDominos(g.session.playerName, n));
  } else if (n == 1) {
    g.ui.main.SetMessage(text::ClickOnMoreDominos(g.session.playerName, n));
  } else if (n == 0) {
    g.ui.main.SetMessage(text::ComputersTurnToPlay());
  }
}

Sequence ComputerDrawsSeven(Game& g) {
  g.position.phase = kComputerDrawingSeven;
  DisableGameMenus(g);
  g.ui.main.SetMessage(text::ComputerWillSelectSeven());
  co_await Pause(g, 1);

  // The computer's slot cursor computerRowCursor runs over the rows it fills; it is saved
  // with a game.
  for (g.position.computerRowCursor = 1; g.position.computerRowCursor <= g.position.computerHandRows;
       ++g.position.computerRowCursor) {
    // A slot of 0 from RandomFullSlot stops the draw before the hand is full.
    const int k = RandomFullSlot(g.position, g.ui.random);
    if (k == 0) break;
    FillBoneYardSlot(g, k, g.BoneYardPicture().BackColour());
    g.position.computerScore += TakeFromBoneYard(g.position, k, g.position.computerHand, g.position.computerRowCursor);
    DrawComputerBack(g, g.position.computerRowCursor);

    // r counts the draws still to come; a pause follows every draw but the last, after which the
    // message is cleared.
    const int r = g.position.computerHandRows - g.position.computerRowCursor;
    if (r >= 2) {
      g.ui.main.SetMessage(text::ComputerWillDrawMoreDominos(r));
      co_await Pause(g, 0.5);
    } else if (r == 1) {
      g.ui.main.SetMessage(text::ComputerWillDrawMoreDominos(r));
      co_await Pause(g, 0.5);
    } else {
      g.ui.main.SetMessage("");
    }
  }

  g.position.computerHasSeven = true;
  // When the computer started, the player draws next and is told so.
  if (ComputerStarts(g)) g.ui.main.SetMessage(text::ClickOnSevenInTheBoneYard(g.session.playerName));
  g.position.phase = kDealing;
}

}  // namespace zarvane
