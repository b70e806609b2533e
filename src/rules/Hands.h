#pragma once

#include "rules/GameState.h"

namespace zarvane {

// True when rows 1 to `rows` of a hand hold a domino that has not been laid.
bool HandHoldsADomino(const PipTable& hand, int rows);

// How many of rows 1 to `rows` of a hand hold a domino that has not been laid.
int DominoesInHand(const PipTable& hand, int rows);

// What lies on the table, as a player sees it: the player's hand rows (none
// before the deal), the dominoes in them, and the computer's. While the deal
// goes on the computer's rows may still be those of the game before, so it
// holds what neither the boneyard nor the player holds: nothing is laid yet.
int PlayersRowsOnTheTable(const GamePosition& p);
int PlayersDominoesOnTheTable(const GamePosition& p);
int ComputersDominoesOnTheTable(const GamePosition& p);

// Once the computer has laid the domino of its hand's last row, the hand's
// count drops by one: one trim only, earlier emptied rows stay counted.
void TrimComputerHandRows(GamePosition& p);

}  // namespace zarvane
