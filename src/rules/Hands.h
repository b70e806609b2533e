#pragma once

#include "rules/GameState.h"

namespace zarvane {

// True when rows 1 to `rows` of a hand hold a domino that has not been laid.
bool HandHoldsADomino(const PipTable& hand, int rows);

}  // namespace zarvane
