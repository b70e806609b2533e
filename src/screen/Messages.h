#pragma once

#include <string>

#include "rules/GameState.h"

namespace zarvane {

// The message line's prompt that opens every game with the draw for who plays
// first: the start-up, a tie in that draw and a restart all show it.
std::string WhoPlaysFirstPrompt(const GameSession& s);

}  // namespace zarvane
