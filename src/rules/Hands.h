#pragma once

#include "rules/GameState.h"

namespace zarvane {

// True when rows 1 to `rows` of a hand hold a domino that has not been laid.
bool HandHoldsADomino(const PipTable& hand, int rows);

// How many of rows 1 to `rows` of a hand hold a domino that has not been laid.
int DominoesInHand(const PipTable& hand, int rows);

// Once the computer has laid the domino of its hand's last row, the hand's
// count drops by one: one trim only, earlier emptied rows stay counted.
void TrimComputerHandRows(GamePosition& p);

}  // namespace zarvane
