#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/Game.h"

namespace zarvane {

// Menu "&Save the Present Game".
void MenuSaveGame(Game& g);
// Menu "&Open a Previous Game". Chosen while a sequence waits in a pause, it
// is kept until the sequence has ended: the entry is never greyed out, so it
// must not be silently lost either.
void MenuOpenGame(Game& g);
// Opens the game a sequence kept waiting, once no sequence is under way any
// more. The window calls it after every event it has handed to the game.
void OpenWaitingGame(Game& g);

// The saved-game file's bytes for a record; the captions of the two played
// panels come from LBLPlayerPlayed and LBLComputerPlayed. Throws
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

// A name from a file keeps only what the name entry would take: codes 65 to
// 122 without the backslash, at most 8 of them; nothing left gives "Player".
std::string CleanPlayerName(std::string_view name);

// Makes the record the game's and rebuilds the whole window from it, the way
// an opened game is shown.
void RestoreSavedGame(Game& g, const GameState& loaded);

// A saved game is a few kilobytes; anything much larger is not one.
constexpr std::size_t kSavedGameMaxBytes = 64 * 1024;

}  // namespace zarvane
