#pragma once

#include <string>
#include <string_view>

namespace zarvane {

// The longest name a player has.
constexpr std::size_t kPlayerNameLength = 8;

// A character a player's name may hold: codes 65 to 122, the letters and the
// few signs between them, but the backslash, since the name becomes part of
// a file name.
bool NameCharacter(int code);

// The name as the game keeps it: its name characters only, the first
// kPlayerNameLength of them, and "Player" when none is left.
std::string CleanPlayerName(std::string_view name);

}  // namespace zarvane
