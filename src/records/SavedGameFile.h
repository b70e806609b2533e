#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/GameState.h"

namespace zarvane {

// The saved-game file: its bytes for a record, and a record from its bytes
// with every check a file must pass before it may replace the game.

// What a saved game holds: the game on the table, the playing conditions and
// the player's name.
struct SavedGameParts {
  GamePosition position;
  GameOptions options;
  std::string playerName;
  bool operator==(const SavedGameParts&) const = default;
};

// The saved-game file's bytes for the parts it holds; the captions of the two
// played panels come from playerPlayedCaption and computerPlayedCaption.
// Throws std::length_error when a value does not fit in its print zone.
std::string WriteSavedGame(const GamePosition& position, const GameOptions& options, const std::string& playerName);
std::string WriteSavedGame(const SavedGameParts& saved);

struct SavedGameRead {
  std::optional<SavedGameParts> game;  // set only when the whole file is good
  std::string problem;                 // otherwise what is wrong with it, with its line
};

// Reads a saved game over a copy of base: the position's tables the file does
// not hold (dominoSet and shuffleOrder) keep base's values. Every value is
// checked; one bad value and nothing is returned.
SavedGameRead ReadSavedGame(std::string_view bytes, const GamePosition& base);

// A saved game is a few kilobytes; anything much larger is not one.
constexpr std::size_t kSavedGameMaxBytes = 64 * 1024;

// A chain row the deal has erased: what an ended game leaves in row 1 of both
// chains until the next set domino is laid.
// Waiting for the draw for who plays first with fewer than two dominoes left
// to draw: ties have drawn the boneyard away, and nothing can be clicked.
// Such a game is dealt afresh when it is opened.
bool BoneYardDrawnAway(const GamePosition& s);

bool ChainRowErased(const ChainTable& chain, int row);

}  // namespace zarvane
