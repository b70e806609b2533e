/*
 * Draws one domino half into the picture area that g.DrawTarget names (0 the view, 1 the player's
 * picture), at g.DrawX, g.DrawY, as a 300-square outlined box with white pip circles. PipsFor
 * gives pip centres as offsets from the half's corner. DrawHandDomino stacks a hand row's two
 * halves by moving DrawY down 300 between them. Callers set DrawTarget and the position before
 * each call.
 */
#include "display/Faces.h"

#include <array>
#include <utility>

namespace zarvane {

namespace {

using Pips = std::array<std::pair<int, int>, 6>;

struct PipLayout {
  int count;
  Pips centres;
};

// Pip centres from the half's top-left corner, in drawing order.
PipLayout PipsFor(int value, Orientation orientation) {
  switch (value) {
    case 1: return {1, {{{150, 150}}}};
    case 2: return {2, {{{75, 75}, {225, 225}}}};
    case 3: return {3, {{{75, 75}, {225, 225}, {150, 150}}}};
    case 4: return {4, {{{75, 75}, {225, 75}, {75, 225}, {225, 225}}}};
    case 5: return {5, {{{75, 75}, {225, 75}, {75, 225}, {225, 225}, {150, 150}}}};
    case 6:
      // The six's two lines of three run along the domino's long side.
      if (orientation == Orientation::Vertical) {
        return {6, {{{75, 75}, {75, 150}, {75, 225}, {225, 75}, {225, 150}, {225, 225}}}};
      }
      return {6, {{{75, 75}, {150, 75}, {225, 75}, {75, 225}, {150, 225}, {225, 225}}}};
    // Values outside 1 to 6 get no pips; DrawHalf already returns for those and for 0 before
    // asking.
    default: return {0, {}};
  }
}

}  // namespace

void DrawHalf(Game& g, int value, Orientation orientation) {
  PictureArea* area = nullptr;
  if (g.DrawTarget == 0) area = &g.ViewPic();
  if (g.DrawTarget == 1) area = &g.PlayersPic();
  // Any other DrawTarget, or a value outside 0 to 6, draws nothing at all.
  if (area == nullptr || value < 0 || value > 6) return;

  area->SetFillColour(ConsoleColour(0));
  area->OutlinedBox(g.DrawX, g.DrawY, g.DrawX + 300, g.DrawY + 300, ConsoleColour(6));
  if (value == 0) return;
  area->SetFillColour(ConsoleColour(15));
  const PipLayout pips = PipsFor(value, orientation);
  for (int i = 0; i < pips.count; ++i) {
    area->Circle(g.DrawX + pips.centres[i].first, g.DrawY + pips.centres[i].second, 13, ConsoleColour(15));
  }
}

void DrawHandDomino(Game& g) {
  DrawHalf(g, g.PlayerArray(g.Playerdom, 1), Orientation::Vertical);
  const int lower = g.PlayerArray(g.Playerdom, 2);
  // DrawY moves down only when the lower half can be drawn, so an invalid lower value leaves the
  // position on the upper half.
  if (lower >= 0 && lower <= 6) {
    g.DrawY += 300;
    DrawHalf(g, lower, Orientation::Vertical);
  }
}

}  // namespace zarvane
