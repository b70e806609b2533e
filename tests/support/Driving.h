#pragma once

#include <utility>

#include "FakePorts.h"
#include "play/BoneYardClick.h"
#include "play/DrawingAndPassing.h"
#include "play/NameEntry.h"
#include "play/PlayersMove.h"
#include "play/StartUp.h"
#include "rules/Chains.h"
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"

// The automatic player, for the tests and the benchmarks alike: clicks made as
// the player makes them, through the same handlers the windows call (the
// pointer moves over the area, then the click), and a player who always makes
// the first sensible move. Works with any ports, the real windows included.

namespace zarvane::testing {

inline void ClickBoneYardAt(Game& g, double x, double y) {
  BoneYardMouseMove(g, x, y);
  BoneYardClick(g);
}

inline void ClickBoneYardSlot(Game& g, int slot) {
  ClickBoneYardAt(g, BoneYardSlotLeft(slot) + 125, g.screen.boneYardRowTop + 125);
}

inline void ClickHandSlot(Game& g, int slot) {
  HandMouseMove(g, HandSlotLeft(slot) + 150, g.screen.handRowTop + 300);
  HandClick(g);
}

inline std::pair<double, double> CentreOf(const ChainTable& chain, int row) {
  return {(chain(row, 4) + chain(row, 6)) / 2.0, (chain(row, 5) + chain(row, 7)) / 2.0};
}

inline void ClickChainEnd(Game& g, Chain which) {
  const auto [x, y] = CentreOf(ChainRows(g.position, which), ChainCount(g.position, which));
  PlayFieldMouseMove(g, x, y);
  PlayFieldClick(g);
}

inline void ClickLeftEnd(Game& g) { ClickChainEnd(g, Chain::Left); }
inline void ClickRightEnd(Game& g) { ClickChainEnd(g, Chain::Right); }

// A name typed into the prompt and Enter, after the main window has loaded.
inline void StartWithName(Game& g, const char* name) {
  MainWindowLoads(g);
  for (const char* c = name; *c; ++c) NameEntryKey(g, *c);
  NameEntryKey(g, 13);
}

// A world past the name prompt.
inline void StartWithName(FakeWorld& w, const char* name = "mary") { StartWithName(w.game, name); }

// The first full boneyard slot, or 0. It reads the table, which the screen
// agrees with, inline: the player looks for a slot on every draw, and in a
// benchmark that search is not the game's cost.
inline int FirstFullSlot(const Game& g) {
  for (int k = 1; k <= kSetSize; ++k) {
    if (g.position.boneYard(k, 1) < kEmptied) return k;
  }
  return 0;
}

// The player's turn: lay the first domino that fits (on the left end when it
// fits there), else draw, else pass.
inline void PlayersTurn(Game& g) {
  const int left = g.position.leftChain(g.position.leftChainRows, 3),
            right = g.position.rightChain(g.position.rightChainRows, 3);
  for (int row = 1; row <= g.position.playerHandRows; ++row) {
    const int a = g.position.playerHand(row, 1), b = g.position.playerHand(row, 2);
    if (a == kEmptied) continue;
    const bool leftFits = a == left || b == left;
    if (!leftFits && a != right && b != right) continue;
    ClickHandSlot(g, row);
    ClickChainEnd(g, leftFits ? Chain::Left : Chain::Right);
    return;
  }
  if (const int slot = FirstFullSlot(g)) return ClickBoneYardSlot(g, slot);
  CantPlayClick(g);
}

// Whether the game waits for the player: the handlers have all returned.
inline bool PlayerCanAct(const Game& g) {
  return g.position.phase == kWaitingForFirstDraw || g.position.phase == kDealing ||
         g.position.phase == kSetDominoAwaited || g.position.phase == kPlayersTurn;
}

// One action of the player, chosen by the phase of play: a move, a draw or a
// pass, a click in the boneyard during the opening, or the first domino held
// as the set domino.
inline void PlayerActs(Game& g) {
  switch (g.position.phase) {
    case kWaitingForFirstDraw:
    case kDealing:
      if (const int slot = FirstFullSlot(g)) ClickBoneYardSlot(g, slot);
      return;
    case kSetDominoAwaited:
      for (int row = 1; row <= g.position.playerHandRows; ++row) {
        if (g.position.playerHand(row, 1) != kEmptied) return ClickHandSlot(g, row);
      }
      return;
    case kPlayersTurn: return PlayersTurn(g);
    default: return;
  }
}

}  // namespace zarvane::testing
