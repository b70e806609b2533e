#include "play/Opening.h"

#include "play/DrawingAndPassing.h"
#include "play/NewDeal.h"
#include "rules/ChainLayout.h"
#include "rules/Texts.h"
#include "screen/Faces.h"
#include "screen/Menus.h"
#include "screen/Messages.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

int FullSlots(const Game& g) {
  int full = 0;
  for (int k = 1; k <= kSetSize; ++k) full += BoneYardSlotFull(g, k) ? 1 : 0;
  return full;
}

bool AnySlotFull(const Game& g) {
  for (int k = 1; k <= kSetSize; ++k) {
    if (BoneYardSlotFull(g, k)) return true;
  }
  return false;
}

// A full slot drawn at random, every full slot equally likely; 0 when none is left.
int RandomFullSlot(Game& g) {
  if (!AnySlotFull(g)) return 0;
  for (;;) {
    const int k = static_cast<int>(28 * g.ui.random.Next()) + 1;
    if (BoneYardSlotFull(g, k)) return k;
  }
}

bool ComputerStarts(const Game& g) { return g.clae > g.plae; }
bool PlayerStarts(const Game& g) { return g.plae > g.clae; }

void TakeFromBoneYard(Game& g, int slot, Grid<int, 28, 2>& hand, int row) {
  hand(row, 1) = g.BoneYardArray(slot, 1);
  hand(row, 2) = g.BoneYardArray(slot, 2);
  g.BoneYardArray(slot, 1) = kEmptied;
  g.BoneYardArray(slot, 2) = kEmptied;
}

void PlaceSelectionLabel(Game& g, LabelId label, const std::string& caption, double top) {
  g.ui.main.SetLabelCaption(label, caption);
  g.ui.main.MoveLabel(label, g.DrawX + 150 - g.ui.main.LabelWidth(label) / 2, top);
}

// Returns true when the draw is decided and the deal is to go on in this click.
bool DrawForWhoPlaysFirst(Game& g, int k) {
  // A long run of ties could leave too few dominoes for a draw: deal afresh.
  if (FullSlots(g) < 2) NewDeal(g);

  DisableGameMenus(g);
  g.Playerdom = 1;
  g.DrawTarget = 0;

  const Colour empty = g.BoneYardPic().BackColour();
  FillBoneYardSlot(g, k, empty);
  TakeFromBoneYard(g, k, g.PlayerArray, 1);
  SetPlayerPlayed(g, DominoText(g.PlayerArray(1, 1), g.PlayerArray(1, 2)));
  g.plae = g.PlayerArray(1, 1) + g.PlayerArray(1, 2);

  g.DrawX = 3000;
  g.DrawY = 2000;
  const double labelTop = g.DrawY + 600 + 100;
  PlaceSelectionLabel(g, LabelId::PlayerSelect, g.Playername + "'s Score is " + std::to_string(g.plae), labelTop);
  g.ui.main.SetMessage(g.Playername + ", The Computer is Thinking....");
  DrawHandDomino(g);

  g.GameStatus = kShowingFirstDraw;
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, true);
  Pause(g, 1.5);

  const int a = RandomFullSlot(g);
  TakeFromBoneYard(g, a, g.PlayerArray, 1);
  SetComputerPlayed(g, DominoText(g.PlayerArray(1, 1), g.PlayerArray(1, 2)));
  g.clae = g.PlayerArray(1, 1) + g.PlayerArray(1, 2);

  g.DrawX = 6000;
  g.DrawY = 2000;
  FillBoneYardSlot(g, a, empty);
  PlaceSelectionLabel(g, LabelId::ComputersSelect, "Computer's Score is " + std::to_string(g.clae), labelTop);
  DrawHandDomino(g);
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
    if (FullSlots(g) < 2) NewDeal(g);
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

void ComputerSetsDomino(Game& g) {
  g.ui.main.SetMessage("The Computer will now select a Domino to be used as the Set Domino..");
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
  Pause(g, 0.5);

  int chosen = 0;
  for (int row = 1; row <= g.ComputerDom; ++row) {
    const int a = g.ComputerArray(row, 1);
    if (a < kEmptied && a == g.ComputerArray(row, 2) && (chosen == 0 || a > g.ComputerArray(chosen, 1))) chosen = row;
  }
  if (chosen == 0 && g.PlayAtExpertLevel) {
    // The expert looks into the player's hand for a domino the player cannot answer.
    for (int row = 1; row <= g.ComputerDom && chosen == 0; ++row) {
      const int a = g.ComputerArray(row, 1), b = g.ComputerArray(row, 2);
      bool shared = false;
      for (int p = 1; p <= g.Playerdom && !shared; ++p) {
        const int c = g.PlayerArray(p, 1), d = g.PlayerArray(p, 2);
        shared = a == c || a == d || b == c || b == d;
      }
      if (!shared) chosen = row;
    }
  }
  if (chosen == 0) chosen = static_cast<int>(g.ComputerDom * g.ui.random.Next()) + 1;

  g.Zombie = chosen;
  const int a = g.ComputerArray(chosen, 1), b = g.ComputerArray(chosen, 2);
  WriteSetDominoRows(g, a, b);

  g.ComputerScore -= a + b;
  ShowPlayerScore(g);
  ShowComputerScore(g);
  SetComputerPlayed(g, DominoText(a, b));

  g.ComputerArray(chosen, 1) = kEmptied;
  g.ComputerArray(chosen, 2) = kEmptied;
  PlaceSetDomino(g);
  EraseComputerBack(g);

  g.GameStatus = kPlayersTurn;
  g.ui.main.SetMessage(g.Playername + ", Click the Left Mouse on one of your Dominos..");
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

}  // namespace

void BoneYardClick(Game& g) {
  // A click let through by a pause in the middle of a sequence must not act.
  if (g.SequenceWaiting()) return;
  const int y = g.BoneYardMouseY;
  if (y < g.BoneYardRowY || y > g.BoneYardRowY + kBoneYardSlotSize) return;
  const int k = BoneYardSlotAt(g.BoneYardMouseX);
  if (k == 0 || !BoneYardSlotFull(g, k)) return;

  if (g.GameStatus == kWaitingForFirstDraw && !DrawForWhoPlaysFirst(g, k)) return;
  if (g.GameStatus == kDealing) {
    DealStep(g);
    return;
  }
  if (g.GameStatus == kPlayersTurn) PlayerDrawsFromBoneYard(g);
}

void PlayerDrawsForDeal(Game& g) {
  if (g.Playerdom > 7) return;
  DisableGameMenus(g);
  g.DrawTarget = 1;
  const int k = BoneYardSlotAt(g.BoneYardMouseX);
  if (k == 0) {
    g.DrawTarget = 0;
    return;
  }
  if (g.BoneYardArray(k, 1) == kEmptied) return;

  ++g.Playerdom;
  g.PlayerScore += g.BoneYardArray(k, 1) + g.BoneYardArray(k, 2);
  TakeFromBoneYard(g, k, g.PlayerArray, g.Playerdom);

  g.DrawX = HandSlotLeft(g.Playerdom);
  g.DrawY = g.HandRowY;
  DrawHandDomino(g);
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

  for (g.Zombie = 1; g.Zombie <= g.ComputerDom; ++g.Zombie) {
    const int k = RandomFullSlot(g);
    if (k == 0) break;
    FillBoneYardSlot(g, k, g.BoneYardPic().BackColour());
    g.ComputerScore += g.BoneYardArray(k, 1) + g.BoneYardArray(k, 2);
    TakeFromBoneYard(g, k, g.ComputerArray, g.Zombie);
    DrawComputerBack(g);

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
