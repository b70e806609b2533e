#pragma once

#include <string>

namespace zarvane {

// A domino as the game writes it: "5-3".
std::string DominoText(int first, int second);

// A day of play as the history file holds it, written and read the same in
// every locale: ASCII digits and the game's own month names, "13-Dec-2026".
// Never empty, and always shorter than a print zone.
std::string DayOfPlayText(int year, int month, int day);

}  // namespace zarvane
