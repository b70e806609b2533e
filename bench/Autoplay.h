#pragma once

#include "play/BoneYardClick.h"
#include "play/DrawingAndPassing.h"
#include "play/NameEntry.h"
#include "play/PlayersMove.h"
#include "play/StartUp.h"
#include "screen/Game.h"
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"

namespace zarvane::bench {

// A player who always makes the first sensible move, through the same handlers
// the windows call: pointer moves, then clicks. Works with any ports.

inline void ClickBoneYardSlot(Game& g, int slot) {
  BoneYardMouseMove(g, BoneYardSlotLeft(slot) + 125, g.BoneYardRowY + 125);
  BoneYardClick(g);
}

inline void ClickHandSlot(Game& g, int slot) {
  PlayersMouseMove(g, HandSlotLeft(slot) + 150, g.HandRowY + 300);
  PlayersPicClick(g);
}

inline void ClickChainEnd(Game& g, const Grid<int, 28, 9>& chain, int row) {
  ViewMouseMove(g, (chain(row, 4) + chain(row, 6)) / 2.0, (chain(row, 5) + chain(row, 7)) / 2.0);
  ViewPicClick(g);
}

// Reads the table, which the screen agrees with, inline: the player looks
// for a slot on every draw and the search is not the game's cost.
inline int FirstFullSlot(const Game& g) {
  for (int k = 1; k <= kSetSize; ++k) {
    if (g.BoneYardArray(k, 1) < kEmptied) return k;
  }
  return 0;
}

// The player's turn: lay the first domino that fits (on the left end when it
// fits there), else draw, else pass.
inline void PlayersTurn(Game& g) {
  const int left = g.gameleftarray(g.Dominoleft, 3), right = g.GameRightArray(g.DominoRight, 3);
  for (int row = 1; row <= g.Playerdom; ++row) {
    const int a = g.PlayerArray(row, 1), b = g.PlayerArray(row, 2);
    if (a == kEmptied) continue;
    const bool leftFits = a == left || b == left;
    if (!leftFits && a != right && b != right) continue;
    ClickHandSlot(g, row);
    if (leftFits) {
      ClickChainEnd(g, g.gameleftarray, g.Dominoleft);
    } else {
      ClickChainEnd(g, g.GameRightArray, g.DominoRight);
    }
    return;
  }
  if (const int slot = FirstFullSlot(g)) return ClickBoneYardSlot(g, slot);
  CantPlayClick(g);
}

// One action of the player, chosen by the phase of play.
inline void PlayerActs(Game& g) {
  switch (g.GameStatus) {
    case kWaitingForFirstDraw:
    case kDealing:
      if (const int slot = FirstFullSlot(g)) ClickBoneYardSlot(g, slot);
      return;
    case kSetDominoAwaited:
      for (int row = 1; row <= g.Playerdom; ++row) {
        if (g.PlayerArray(row, 1) != kEmptied) return ClickHandSlot(g, row);
      }
      return;
    case kPlayersTurn: return PlayersTurn(g);
    default: return;
  }
}

// A name typed into the prompt and Enter, after the main window has loaded.
inline void StartWithName(Game& g, const char* name = "bench") {
  MainWindowLoads(g);
  for (const char* c = name; *c; ++c) NameEntryKey(g, *c);
  NameEntryKey(g, 13);
}

}  // namespace zarvane::bench
