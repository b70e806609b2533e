#pragma once

#include <cstdint>

namespace zarvane {

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

// A stored window colour such as &H00C0C0C0& keeps its bytes as blue, green, red.
constexpr Colour FromStored(std::uint32_t blueGreenRed) {
  return ((blueGreenRed & 0xFF) << 16) | (blueGreenRed & 0xFF00) | ((blueGreenRed >> 16) & 0xFF);
}

// The sixteen console colours (0 black, 6 brown, 8 dark grey, 15 bright white).
constexpr Colour ConsoleColour(int n) {
  constexpr Colour palette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                  0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  return (n >= 0 && n < 16) ? palette[n] : palette[0];
}

// The design's palette, one name per colour, for every window. A window file never defines a
// colour of its own: two files that did under one name broke the unity build as soon as a
// CMake version put them into one batch.
constexpr Colour kBlack = ConsoleColour(0);
constexpr Colour kBrown = ConsoleColour(6);
constexpr Colour kDarkGrey = ConsoleColour(8);
constexpr Colour kBrightWhite = ConsoleColour(15);
constexpr Colour kLightGrey = FromStored(0x00C0C0C0);
constexpr Colour kGreen = FromStored(0x0000FF00);
constexpr Colour kBlue = FromStored(0x00FF0000);
constexpr Colour kRed = FromStored(0x000000FF);
constexpr Colour kLightRed = FromStored(0x008080FF);
constexpr Colour kOrange = FromStored(0x000080FF);
constexpr Colour kLightOrange = FromStored(0x0080C0FF);
constexpr Colour kMagenta = FromStored(0x00FF00FF);
constexpr Colour kLightMagenta = FromStored(0x00FF80FF);
constexpr Colour kLightCyan = FromStored(0x00FFFF80);

}  // namespace zarvane
