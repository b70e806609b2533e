#include "play/ComputerPlays.h"

#include <optional>

#include "play/EndOfGame.h"
#include "rules/ChainLayout.h"
#include "rules/Texts.h"
#include "screen/BusyPointers.h"
#include "screen/Menus.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane {

namespace {

struct Placement {
  Chain chain;
  int touching;
  int open;
};

struct Ends {
  int left;
  int right;
};

// The four ways a hand row (a, b) can fit, in the order they are tried.
int FittingPlacements(int a, int b, const Ends& ends, Placement out[4]) {
  int n = 0;
  if (a == ends.left) out[n++] = {Chain::Left, a, b};
  if (b == ends.left) out[n++] = {Chain::Left, b, a};
  if (a == ends.right) out[n++] = {Chain::Right, a, b};
  if (b == ends.right) out[n++] = {Chain::Right, b, a};
  return n;
}

bool PlayerHoldsPip(const Game& g, int pip) {
  for (int row = 1; row <= g.Playerdom; ++row) {
    if (g.PlayerArray(row, 1) == pip || g.PlayerArray(row, 2) == pip) return true;
  }
  return false;
}

std::optional<Placement> DoublesPass(Game& g, const Ends& ends) {
  for (g.Zombie = 1; g.Zombie <= g.ComputerDom; ++g.Zombie) {
    const int a = g.ComputerArray(g.Zombie, 1);
    if (a == kEmptied || a != g.ComputerArray(g.Zombie, 2)) continue;
    if (a == ends.left) return Placement{Chain::Left, a, a};
    if (a == ends.right) return Placement{Chain::Right, a, a};
  }
  return std::nullopt;
}

// Each placement is judged by its own look into the player's hand.
std::optional<Placement> ExpertPass(Game& g, const Ends& ends) {
  for (g.Zombie = 1; g.Zombie <= g.ComputerDom; ++g.Zombie) {
    Placement fits[4];
    const int n = FittingPlacements(g.ComputerArray(g.Zombie, 1), g.ComputerArray(g.Zombie, 2), ends, fits);
    for (int i = 0; i < n; ++i) {
      if (!PlayerHoldsPip(g, fits[i].open)) return fits[i];
    }
  }
  return std::nullopt;
}

std::optional<Placement> FirstFitPass(Game& g, const Ends& ends) {
  for (g.Zombie = 1; g.Zombie <= g.ComputerDom; ++g.Zombie) {
    Placement fits[4];
    if (FittingPlacements(g.ComputerArray(g.Zombie, 1), g.ComputerArray(g.Zombie, 2), ends, fits) > 0) {
      return fits[0];
    }
  }
  return std::nullopt;
}

std::string PlayText(const Game& g) { return g.Playername + ", Click the Left Mouse on one of your Domios"; }

void Lay(Game& g, const Placement& p) {
  AppendChainRow(g, p.chain, p.touching, p.open);

  const int a = g.ComputerArray(g.Zombie, 1), b = g.ComputerArray(g.Zombie, 2);
  SetComputerPlayed(g, DominoText(a, b));
  g.ComputerScore -= a + b;
  ShowComputerScore(g);
  g.ComputerArray(g.Zombie, 1) = kEmptied;
  g.ComputerArray(g.Zombie, 2) = kEmptied;

  PlaceOnChain(g, p.chain);
  EraseComputerBack(g);
  CheckEndOfGame(g);
  if (g.GameStatus == kWaitingForFirstDraw || g.GameStatus == kDealing) {
    EnableGameMenus(g);
    return;
  }
  g.GameStatus = kPlayersTurn;
  g.ui.main.SetMessage(PlayText(g));
  EnableGameMenus(g);
}

bool BoneYardEmpty(const Game& g) {
  for (int k = 1; k <= kSetSize; ++k) {
    if (g.BoneYardArray(k, 1) < kEmptied) return false;
  }
  return true;
}

void HandLimitReached(Game& g, int slot) {
  FillBoneYardSlot(g, slot, g.BoneYardPic().ForeColour());
  g.ui.dialogs.MessageBox(g.Playername +
                              "\r\rThe Computer has exceeded the mazimum of 18\r"
                              "Dominos and does not have one equal to either\r"
                              "of the two target Dominos on the Screen.  It is now\r"
                              "your turn to Play...\r",
                          "The Computer Exceeded 18 Dominos..", kMessageStop);
  g.GameStatus = kPlayersTurn;
  // The move hands the game back in working order itself.
  ShowNormalPointers(g);
  EnableGameMenus(g);
  g.ui.main.SetMessage(PlayText(g));
}

// Draws until a drawn domino fits; passes when the boneyard runs out.
void DrawUntilItFits(Game& g, const Ends& ends) {
  for (;;) {
    if (BoneYardEmpty(g)) {
      g.ComputerCantPlay = true;
      g.ui.main.SetMessage(g.Playername + ", It's Your Turn, The Computer Can't Play..");
      g.GameStatus = kPlayersTurn;
      CheckEndOfGame(g);
      EnableGameMenus(g);
      return;
    }

    int slot = 0;
    do {
      slot = static_cast<int>(28 * g.ui.random.Next()) + 1;
    } while (!BoneYardSlotFull(g, slot));
    FillBoneYardSlot(g, slot, g.BoneYardPic().BackColour());

    g.Zombie = 0;
    for (int row = 1; row <= g.ComputerDom && g.Zombie == 0; ++row) {
      if (g.ComputerArray(row, 1) == kEmptied) g.Zombie = row;
    }
    if (g.Zombie == 0) {
      if (g.ComputerDom + 1 > kHandLimit) {
        HandLimitReached(g, slot);
        return;
      }
      g.Zombie = ++g.ComputerDom;
    }

    g.ComputerArray(g.Zombie, 1) = g.BoneYardArray(slot, 1);
    g.ComputerArray(g.Zombie, 2) = g.BoneYardArray(slot, 2);
    g.ComputerScore += g.BoneYardArray(slot, 1) + g.BoneYardArray(slot, 2);
    ShowComputerScore(g);
    g.BoneYardArray(slot, 1) = kEmptied;
    g.BoneYardArray(slot, 2) = kEmptied;

    DrawComputerBack(g);
    Pause(g, 0.5);

    if (const auto p = FirstFitPass(g, ends)) {
      Lay(g, *p);
      return;
    }
  }
}

}  // namespace

void ComputerPlays(Game& g) {
  if (g.GameStatus != kComputersTurn) return;
  g.ComputerCantPlay = false;
  DisableGameMenus(g);
  if (g.ComputerDom > 1 && g.ComputerArray(g.ComputerDom, 1) == kEmptied) --g.ComputerDom;
  Pause(g, 1);
  g.ui.main.SetMessage(g.Playername + ", The Computer is Thinking..");
  ShowBusyPointers(g);

  // Without both chains there are no ends to play on.
  if (g.Dominoleft < 1 || g.DominoRight < 1) {
    EnableGameMenus(g);
    return;
  }
  const Ends ends{g.gameleftarray(g.Dominoleft, 3), g.GameRightArray(g.DominoRight, 3)};
  if (ends.left == kEmptied || ends.right == kEmptied) {
    EnableGameMenus(g);
    return;
  }

  std::optional<Placement> p = DoublesPass(g, ends);
  if (!p && g.PlayAtExpertLevel) p = ExpertPass(g, ends);
  if (!p) p = FirstFitPass(g, ends);
  if (p) {
    Lay(g, *p);
    return;
  }
  DrawUntilItFits(g, ends);
}

}  // namespace zarvane
