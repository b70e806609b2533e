#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarvane {

// The parts one after another, built with a single allocation: the deal's
// count-downs rewrite the message line for every domino drawn.
std::string Joined(std::initializer_list<std::string_view> parts);

// A domino as the game writes it: "5-3".
std::string DominoText(int first, int second);

}  // namespace zarvane
