#include "screen/Faces.h"

#include <array>
#include <utility>

namespace zarvane {

namespace {

using Pips = std::array<std::pair<int, int>, 6>;

struct PipLayout {
  int count;
  Pips centres;
};

// Pip centres from the half's top-left corner, in drawing order; one table,
// since every half drawn looks its value up here.
constexpr PipLayout kPipLayouts[] = {
    {0, {}},
    {1, {{{150, 150}}}},
    {2, {{{75, 75}, {225, 225}}}},
    {3, {{{75, 75}, {225, 225}, {150, 150}}}},
    {4, {{{75, 75}, {225, 75}, {75, 225}, {225, 225}}}},
    {5, {{{75, 75}, {225, 75}, {75, 225}, {225, 225}, {150, 150}}}},
    // The six's two lines of three run along the domino's long side.
    {6, {{{75, 75}, {75, 150}, {75, 225}, {225, 75}, {225, 150}, {225, 225}}}},  // vertical
    {6, {{{75, 75}, {150, 75}, {225, 75}, {75, 225}, {150, 225}, {225, 225}}}},  // horizontal
};

const PipLayout& PipsFor(int value, Orientation orientation) {
  if (value == 6 && orientation == Orientation::Horizontal) return kPipLayouts[7];
  if (value >= 1 && value <= 6) return kPipLayouts[value];
  return kPipLayouts[0];
}

// The area lastDrawArea's number names; nothing for another number.
PictureArea* AreaFor(Game& g, int target) {
  if (target == kDrawOnPlayField) return &g.PlayFieldPicture();
  if (target == kDrawInPlayersHand) return &g.HandPicture();
  return nullptr;
}

// Inline, so that a domino's two halves are painted without a call each.
inline void PaintHalf(PictureArea& area, double x, double y, int value, Orientation orientation) {
  if (value < 0 || value > 6) return;
  area.SetFillColour(ConsoleColour(0));
  area.OutlinedBox(x, y, x + 300, y + 300, ConsoleColour(6));
  if (value == 0) return;
  area.SetFillColour(ConsoleColour(15));
  const PipLayout& pips = PipsFor(value, orientation);
  for (int i = 0; i < pips.count; ++i) {
    area.Circle(x + pips.centres[i].first, y + pips.centres[i].second, 13, ConsoleColour(15));
  }
}

}  // namespace

void DrawHalf(Game& g, int target, double x, double y, int value, Orientation orientation) {
  if (PictureArea* area = AreaFor(g, target)) PaintHalf(*area, x, y, value, orientation);
}

void DrawDomino(Game& g, int target, double x, int y, int first, int second, Orientation orientation) {
  PictureArea* area = AreaFor(g, target);
  if (area != nullptr) PaintHalf(*area, x, y, first, orientation);
  if (second >= 0 && second <= 6) {
    if (orientation == Orientation::Vertical) {
      y += 300;
    } else {
      x += 300;
    }
    if (area != nullptr) PaintHalf(*area, x, y, second, orientation);
  }
  g.position.lastDrawArea = target;
  g.screen.lastDrawX = x;
  g.screen.lastDrawY = y;
}

}  // namespace zarvane
