#include "play/Opening.h"

#include "play/ComputerSetsDomino.h"
#include "play/NewDeal.h"
#include "rules/BoneYard.h"
#include "rules/Texts.h"
#include "screen/Faces.h"
#include "screen/Menus.h"
#include "screen/Messages.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

bool ComputerStarts(const Game& g) { return g.clae > g.plae; }
bool PlayerStarts(const Game& g) { return g.plae > g.clae; }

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
  DrawDomino(g, kDrawOnPlayField, left, kDrawnDominoTop, g.PlayerArray(1, 1), g.PlayerArray(1, 2),
             Orientation::Vertical);
}

}  // namespace

bool DrawForWhoPlaysFirst(Game& g, int k) {
  // A long run of ties could leave too few dominoes for a draw: deal afresh.
  if (FullBoneYardSlots(g) < 2) NewDeal(g);

  DisableGameMenus(g);
  g.Playerdom = 1;

  const Colour empty = g.BoneYardPic().BackColour();
  FillBoneYardSlot(g, k, empty);
  TakeFromBoneYard(g, k, g.PlayerArray, 1);
  SetPlayerPlayed(g, DominoText(g.PlayerArray(1, 1), g.PlayerArray(1, 2)));
  g.plae = g.PlayerArray(1, 1) + g.PlayerArray(1, 2);

  PlaceSelectionLabel(g, LabelId::PlayerSelect, g.Playername + "'s Score is " + std::to_string(g.plae),
                      kPlayersDrawnLeft);
  g.ui.main.SetMessage(g.Playername + ", The Computer is Thinking....");
  ShowDrawnDomino(g, kPlayersDrawnLeft);

  g.GameStatus = kShowingFirstDraw;
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, true);
  Pause(g, 1.5);

  const int a = RandomFullSlot(g, g.ui.random);
  TakeFromBoneYard(g, a, g.PlayerArray, 1);
  SetComputerPlayed(g, DominoText(g.PlayerArray(1, 1), g.PlayerArray(1, 2)));
  g.clae = g.PlayerArray(1, 1) + g.PlayerArray(1, 2);

  FillBoneYardSlot(g, a, empty);
  PlaceSelectionLabel(g, LabelId::ComputersSelect, "Computer's Score is " + std::to_string(g.clae),
                      kComputersDrawnLeft);
  ShowDrawnDomino(g, kComputersDrawnLeft);
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, true);

  if (ComputerStarts(g)) {
    g.ui.main.SetMessage("The Computer has the Highest Domino, and will Start the Game..");
  } else if (PlayerStarts(g)) {
    g.ui.main.SetMessage(g.Playername + " has the Highest Domino, and will Start the Game..");
  }

  if (g.plae == g.clae) {
    g.ui.main.SetMessage(g.Playername + ", You Tied with the Computer, Reselect another Domino");
    Pause(g, 1.5);
    g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);
    g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
    g.ViewPic().Clear();
    SetPlayerPlayed(g, "");
    SetComputerPlayed(g, "");
    g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
    g.GameStatus = kWaitingForFirstDraw;
    g.Playerdom = 0;
    // Both drawn dominoes stay out for the next try, unless that leaves too few to draw.
    if (FullBoneYardSlots(g) < 2) NewDeal(g);
    return false;
  }

  Pause(g, 1.5);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  if (PlayerStarts(g)) g.ui.main.SetMessage(g.Playername + ", Click on 7 Dominos in the BoneYard..");
  g.ViewPic().Clear();

  g.GameStatus = kDealing;
  NewDeal(g);
  g.Playerdom = 0;
  return ComputerStarts(g);
}

void DealStep(Game& g) {
  DisableGameMenus(g);
  const bool computerStarts = ComputerStarts(g), playerStarts = PlayerStarts(g);
  if (computerStarts && !g.PlayerHasSeven && !g.ComputerHasSeven) {
    ComputerDrawsSeven(g);
    return;
  }
  if (computerStarts && g.ComputerHasSeven && !g.PlayerHasSeven) PlayerDrawsForDeal(g);
  if (playerStarts && !g.PlayerHasSeven && !g.ComputerHasSeven) PlayerDrawsForDeal(g);
  if (playerStarts && g.PlayerHasSeven && !g.ComputerHasSeven) ComputerDrawsSeven(g);
  if (computerStarts && g.PlayerHasSeven && g.ComputerHasSeven) g.GameStatus = kSetDominoAwaited;
  if (playerStarts && g.PlayerHasSeven && g.ComputerHasSeven) {
    g.ui.main.SetMessage(g.Playername + ", Click on any Domino you wish to be played as the Set Domino..");
    g.GameStatus = kSetDominoAwaited;
    return;
  }
  if (g.GameStatus == kSetDominoAwaited && computerStarts && g.PlayerHasSeven && g.ComputerHasSeven) {
    ComputerSetsDomino(g);
  }
}

void PlayerDrawsForDeal(Game& g) {
  if (g.Playerdom > 7) return;
  DisableGameMenus(g);
  // DrawTarget is saved with a game: a deal click names the hand even when it
  // finds only an emptied slot, and the play field when it misses the row.
  g.DrawTarget = kDrawInPlayersHand;
  const int k = BoneYardSlotAt(g.BoneYardMouseX);
  if (k == 0) {
    g.DrawTarget = kDrawOnPlayField;
    return;
  }
  if (g.BoneYardArray(k, 1) == kEmptied) return;

  ++g.Playerdom;
  g.PlayerScore += TakeFromBoneYard(g, k, g.PlayerArray, g.Playerdom);

  DrawHandRow(g, g.Playerdom);
  FillBoneYardSlot(g, k, g.BoneYardPic().BackColour());

  if (g.Playerdom == 7) g.PlayerHasSeven = true;
  g.GameStatus = kDealing;

  const int n = 7 - g.Playerdom;
  if (n >= 2) {
    g.ui.main.SetMessage(Joined({g.Playername, ", Click on ", std::to_string(n), " more Dominos in the BoneYard.."}));
  } else if (n == 1) {
    g.ui.main.SetMessage(Joined({g.Playername, ", Click on ", std::to_string(n), " more Domino in the BoneYard.."}));
  } else if (n == 0) {
    g.ui.main.SetMessage("The Computer's Turn to Play....");
  }
}

void ComputerDrawsSeven(Game& g) {
  g.GameStatus = kComputerDrawingSeven;
  DisableGameMenus(g);
  g.ui.main.SetMessage("The Computer will Select 7 Dominos from the BoneYard");
  Pause(g, 1);

  // The computer's slot cursor Zombie runs over the rows it fills; it is saved
  // with a game.
  for (g.Zombie = 1; g.Zombie <= g.ComputerDom; ++g.Zombie) {
    const int k = RandomFullSlot(g, g.ui.random);
    if (k == 0) break;
    FillBoneYardSlot(g, k, g.BoneYardPic().BackColour());
    g.ComputerScore += TakeFromBoneYard(g, k, g.ComputerArray, g.Zombie);
    DrawComputerBack(g, g.Zombie);

    const int r = g.ComputerDom - g.Zombie;
    if (r >= 2) {
      g.ui.main.SetMessage(Joined({"The Computer will Draw ", std::to_string(r), " more Dominos from the BoneYard"}));
      Pause(g, 0.5);
    } else if (r == 1) {
      g.ui.main.SetMessage(Joined({"The Computer will Draw ", std::to_string(r), " more Domino from the BoneYard"}));
      Pause(g, 0.5);
    } else {
      g.ui.main.SetMessage("");
    }
  }

  g.ComputerHasSeven = true;
  if (ComputerStarts(g)) g.ui.main.SetMessage(g.Playername + ", Click on 7 Dominos in the BoneYard..");
  g.GameStatus = kDealing;
}

}  // namespace zarvane
