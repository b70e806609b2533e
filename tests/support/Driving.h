#pragma once

#include <utility>

#include "FakePorts.h"
#include "play/BoneYardClick.h"
#include "play/NameEntry.h"
#include "play/PlayersMove.h"
#include "play/StartUp.h"
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"

namespace zarvane::testing {

// Clicks as the player makes them: the pointer moves over the area, then the click.
inline void ClickBoneYardAt(Game& g, double x, double y) {
  BoneYardMouseMove(g, x, y);
  BoneYardClick(g);
}

inline void ClickBoneYardSlot(Game& g, int slot) {
  ClickBoneYardAt(g, BoneYardSlotLeft(slot) + 125, g.BoneYardRowY + 125);
}

inline void ClickHandSlot(Game& g, int slot) {
  PlayersMouseMove(g, HandSlotLeft(slot) + 150, g.HandRowY + 300);
  PlayersPicClick(g);
}

inline std::pair<double, double> CentreOf(const Grid<int, 28, 9>& chain, int row) {
  return {(chain(row, 4) + chain(row, 6)) / 2.0, (chain(row, 5) + chain(row, 7)) / 2.0};
}

inline void ClickLeftEnd(Game& g) {
  const auto [x, y] = CentreOf(g.gameleftarray, g.Dominoleft);
  ViewMouseMove(g, x, y);
  ViewPicClick(g);
}

inline void ClickRightEnd(Game& g) {
  const auto [x, y] = CentreOf(g.GameRightArray, g.DominoRight);
  ViewMouseMove(g, x, y);
  ViewPicClick(g);
}

// A world past the name prompt: the main window loaded, a name typed and Enter.
inline void StartWithName(FakeWorld& w, const char* name = "mary") {
  MainWindowLoads(w.game);
  for (const char* c = name; *c; ++c) NameEntryKey(w.game, *c);
  NameEntryKey(w.game, 13);
}

// The first full boneyard slot, or 0.
inline int FirstFullSlot(const Game& g) {
  for (int k = 1; k <= 28; ++k) {
    if (BoneYardSlotFull(g, k)) return k;
  }
  return 0;
}

}  // namespace zarvane::testing
