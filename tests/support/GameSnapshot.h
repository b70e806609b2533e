#pragma once

#include "rules/GameState.h"
#include "screen/Game.h"

namespace zarvane::testing {

// All that a game keeps between two inputs: its record and the screen's
// scratch (the selection, the places drawn, the pointer), for the tests that
// check an input changed nothing.
struct GameSnapshot {
  GameState record;
  ScreenScratch screen;
  bool operator==(const GameSnapshot&) const = default;
};

inline GameSnapshot SnapshotOf(const Game& g) { return {g.record(), g.screen}; }

}  // namespace zarvane::testing
