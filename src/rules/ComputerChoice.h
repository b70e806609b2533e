#pragma once

#include <optional>

#include "rules/Fits.h"
#include "rules/GameState.h"

namespace zarvane {

// A domino the computer lays: its row in computerHand and where it goes.
struct ComputerMove {
  int row;
  Placement placement;
};

// The computer's choice for its turn, both levels. Row by row through its
// hand: first a double that fits an end (the left end first); then, for the
// expert, a placement whose open pip the player holds none of; then the first
// placement that fits.
std::optional<ComputerMove> ChooseComputerMove(const GamePosition& s, const GameOptions& o, const OpenEnds& ends);

// After each domino it draws, the computer takes the first placement that fits.
std::optional<ComputerMove> FirstFittingMove(const GamePosition& s, const OpenEnds& ends);

// The open ends the computer plays on: nothing before both chains are laid,
// or while an end shows the emptied mark (7).
std::optional<OpenEnds> EndsToPlayOn(const GamePosition& s);

// The row a domino the computer draws goes into: its first emptied row, else
// a new row; nothing when a new row would pass the hand limit.
std::optional<int> RowForDrawnDomino(const GamePosition& s);

// The row of the computer's set domino: its highest double; else, for the
// expert, the first domino that shares no pip with any in the player's hand.
// Nothing when the choice is left to chance.
std::optional<int> ChooseSetDomino(const GamePosition& s, const GameOptions& o);

}  // namespace zarvane
