#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/GameState.h"

namespace zarvane {

// The saved-game file: its bytes for a record, and a record from its bytes
// with every check a file must pass before it may replace the game.

// The saved-game file's bytes for a record; the captions of the two played
// panels come from playerPlayedCaption and computerPlayedCaption. Throws
// std::length_error when a value does not fit in its print zone.
std::string WriteSavedGame(const GameState& s);

struct SavedGameRead {
  std::optional<GameState> game;  // set only when the whole file is good
  std::string problem;            // otherwise what is wrong with it, with its line
};

// Reads a saved game into a copy of base: the fields the file does not hold
// (games won and lost, layout values, ...) keep base's values. Every value is
// checked; one bad value and nothing is returned.
SavedGameRead ReadSavedGame(std::string_view bytes, const GameState& base);

// A saved game is a few kilobytes; anything much larger is not one.
constexpr std::size_t kSavedGameMaxBytes = 64 * 1024;

// A chain row the deal has erased: what an ended game leaves in row 1 of both
// chains until the next set domino is laid.
// Waiting for the draw for who plays first with fewer than two dominoes left
// to draw: ties have drawn the boneyard away, and nothing can be clicked.
// Such a game is dealt afresh when it is opened.
bool BoneYardDrawnAway(const GameState& s);

bool ChainRowErased(const ChainTable& chain, int row);

}  // namespace zarvane
