#pragma once

#include <optional>

#include "ports/Ports.h"
#include "rules/GameState.h"

namespace zarvane {

enum class Ending { Won, Lost, Tied };

// How a game ended, from the player's side, and the result window that says so.
struct GameEnd {
  Ending ending;
  ResultWindow window;
};

// A game is over when a side holds no domino (the player is asked first), or
// when both sides have passed in turn: then the lower pip total wins and equal
// totals tie. Nothing while the game goes on.
std::optional<GameEnd> GameEndOf(const GamePosition& s);

}  // namespace zarvane
