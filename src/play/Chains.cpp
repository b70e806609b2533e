#include "play/Chains.h"

#include <stdexcept>
#include <string>

#include "display/Faces.h"
#include "game/StartUp.h"

namespace zarvane {

namespace {

using ChainTable = Grid<int, 28, 9>;

ChainPlacement Vertical(double x1, double y1, bool column2First, double newX, double newY) {
  return {x1, y1, x1 + 300, y1 + 600, true, column2First, newX, newY};
}

ChainPlacement Horizontal(double x1, double y1, bool column2First, double newX, double newY) {
  return {x1, y1, x1 + 600, y1 + 300, false, column2First, newX, newY};
}

// The right chain runs right along the base line, up the column at row 8,
// back left along the top line from row 13, down at row 25 and right again
// along a middle line from row 26. Only one chain can ever pass row 24 (the
// two share 29 rows), and the other then lies on the base line alone.
std::optional<ChainPlacement> RightRow(int n, bool dbl, bool prevDbl, double X, double Y) {
  if (n >= 2 && n <= 7) {
    return dbl ? Vertical(X, Y - 150, true, X + 300, Y) : Horizontal(X, Y, true, X + 600, Y);
  }
  if (n == 8) {
    return dbl ? Horizontal(X - 450, Y - 300, true, X - 300, Y - 300) : Vertical(X, Y - 300, false, X, Y - 300);
  }
  if (n >= 9 && n <= 12) {
    return dbl ? Horizontal(X - 150, Y - 300, true, X, Y - 300) : Vertical(X, Y - 600, false, X, Y - 600);
  }
  if (n == 13) {
    if (dbl) return Vertical(X - 300, Y - 150, true, X - 300, Y);
    return prevDbl ? Horizontal(X - 300, Y - 300, false, X - 300, Y - 300) : Horizontal(X - 600, Y, false, X - 600, Y);
  }
  if (n >= 14 && n <= 24) {
    return dbl ? Vertical(X - 300, Y - 150, true, X - 300, Y) : Horizontal(X - 600, Y, false, X - 600, Y);
  }
  // Row 25 turns down under the outer half of row 24, so the hook never
  // reaches further out than the top line already does. From here the attach
  // point is the left edge of that 300-wide strip and the bottom of row 25.
  if (n == 25) {
    if (dbl) return Horizontal(X, Y + 300, true, X, Y + 600);
    const double top = prevDbl ? Y + 450 : Y + 300;
    return Vertical(X, top, true, X, top + 600);
  }
  // Row 26 turns back towards the middle along a middle line: beside the lower
  // half of row 25, or underneath it when row 25 is a double lying across.
  if (n == 26) {
    if (dbl) return Vertical(X + 300, Y - 450, true, X + 600, Y - 300);
    return prevDbl ? Horizontal(X, Y, true, X + 600, Y) : Horizontal(X + 300, Y - 300, true, X + 900, Y - 300);
  }
  if (n >= 27 && n <= kSetSize) {
    return dbl ? Vertical(X, Y - 150, true, X + 300, Y) : Horizontal(X, Y, true, X + 600, Y);
  }
  return std::nullopt;
}

// The mirror image: left along the base line, up, right along the top line,
// down at row 25 and left again along a middle line.
std::optional<ChainPlacement> LeftRow(int n, bool dbl, bool prevDbl, double X, double Y) {
  if (n >= 2 && n <= 7) {
    return dbl ? Vertical(X - 300, Y - 150, true, X - 300, Y) : Horizontal(X - 600, Y, false, X - 600, Y);
  }
  if (n == 8) {
    return dbl ? Horizontal(X - 150, Y - 300, true, X, Y - 300) : Vertical(X - 300, Y - 300, false, X - 300, Y - 300);
  }
  if (n >= 9 && n <= 12) {
    return dbl ? Horizontal(X - 150, Y - 300, true, X, Y - 300) : Vertical(X, Y - 600, false, X, Y - 600);
  }
  if (n == 13) {
    if (dbl) return Vertical(X + 300, Y - 150, true, X + 600, Y);
    return prevDbl ? Horizontal(X, Y - 300, true, X + 600, Y - 300) : Horizontal(X + 300, Y, true, X + 900, Y);
  }
  if (n >= 14 && n <= 24) {
    return dbl ? Vertical(X, Y - 150, true, X + 300, Y) : Horizontal(X, Y, true, X + 600, Y);
  }
  // The top line can end a hair from the right edge, so the hook turns down
  // under row 24's outer half rather than beyond it.
  if (n == 25) {
    if (dbl) return Horizontal(X - 600, Y + 300, true, X - 300, Y + 600);
    const double top = prevDbl ? Y + 450 : Y + 300;
    return Vertical(X - 300, top, true, X - 300, top + 600);
  }
  if (n == 26) {
    if (dbl) return Vertical(X - 300, Y - 450, true, X - 300, Y - 300);
    return prevDbl ? Horizontal(X - 300, Y, false, X - 300, Y) : Horizontal(X - 600, Y - 300, false, X - 600, Y - 300);
  }
  if (n >= 27 && n <= kSetSize) {
    return dbl ? Vertical(X - 300, Y - 150, true, X - 300, Y) : Horizontal(X - 600, Y, false, X - 600, Y);
  }
  return std::nullopt;
}

bool IsDouble(const ChainTable& chain, int row) { return row >= 1 && chain(row, 2) == chain(row, 3); }

void WriteRectangle(ChainTable& chain, int row, double x1, double y1, double x2, double y2) {
  chain(row, 4) = static_cast<int>(x1);
  chain(row, 5) = static_cast<int>(y1);
  chain(row, 6) = static_cast<int>(x2);
  chain(row, 7) = static_cast<int>(y2);
}

void DrawDomino(Game& g, int first, int second, bool vertical) {
  const Orientation o = vertical ? Orientation::Vertical : Orientation::Horizontal;
  DrawHalf(g, first, o);
  if (vertical) {
    g.DrawY += 300;
  } else {
    g.DrawX += 300;
  }
  DrawHalf(g, second, o);
}

void Flash(Game& g, const ChainTable& chain, int row) {
  PictureArea& view = g.ViewPic();
  const double x1 = chain(row, 4), y1 = chain(row, 5), x2 = chain(row, 6), y2 = chain(row, 7);
  if (g.Restoring) {
    view.FilledBox(x1, y1, x2, y2, ConsoleColour(0));
    return;
  }
  for (int blink = 0; blink < 2; ++blink) {
    view.FilledBox(x1, y1, x2, y2, ConsoleColour(15));
    Pause(g, 0.05);
    view.FilledBox(x1, y1, x2, y2, ConsoleColour(8));
    Pause(g, 0.05);
  }
}

}  // namespace

void PlaceOnChain(Game& g, Chain which) {
  const bool left = which == Chain::Left;
  ChainTable& chain = left ? g.gameleftarray : g.GameRightArray;
  const int n = left ? g.Dominoleft : g.DominoRight;
  double& endX = left ? g.LeftEndX : g.RightEndX;
  int& endY = left ? g.LeftEndY : g.RightEndY;

  const auto p = LayOutChainRow(which, n, IsDouble(chain, n), IsDouble(chain, n - 1), endX, endY);
  if (!p) return;

  g.DrawTarget = 0;
  g.DrawX = p->x1;
  g.DrawY = static_cast<int>(p->y1);
  WriteRectangle(chain, n, p->x1, p->y1, p->x2, p->y2);
  endX = p->newX;
  endY = static_cast<int>(p->newY);
  if (left) {
    FlashLeftDomino(g);
  } else {
    FlashRightDomino(g);
  }
  const int touching = chain(n, 2), open = chain(n, 3);
  if (p->column2First) {
    DrawDomino(g, touching, open, p->vertical);
  } else {
    DrawDomino(g, open, touching, p->vertical);
  }
}

void WriteSetDominoRows(GameState& s, int a, int b) {
  s.Dominoleft = 1;
  s.gameleftarray(1, 1) = 1;
  s.gameleftarray(1, 2) = b;
  s.gameleftarray(1, 3) = a;
  s.DominoRight = 1;
  s.GameRightArray(1, 1) = 1;
  s.GameRightArray(1, 2) = a;
  s.GameRightArray(1, 3) = b;
}

void AppendChainRow(GameState& s, Chain which, int touching, int open) {
  const bool left = which == Chain::Left;
  auto& chain = left ? s.gameleftarray : s.GameRightArray;
  int& count = left ? s.Dominoleft : s.DominoRight;
  // The whole set fits in one chain; a longer one is a broken game.
  if (count >= kSetSize) throw std::length_error(std::string(left ? "the left" : "the right") + " chain is full");
  ++count;
  chain(count, 1) = count;
  chain(count, 2) = touching;
  chain(count, 3) = open;
}

std::optional<ChainPlacement> LayOutChainRow(Chain chain, int row, bool isDouble, bool previousIsDouble, double x,
                                             double y) {
  return chain == Chain::Right ? RightRow(row, isDouble, previousIsDouble, x, y)
                               : LeftRow(row, isDouble, previousIsDouble, x, y);
}

void PlaceSetDomino(Game& g) {
  if (g.Dominoleft != 1) return;
  g.DrawTarget = 0;
  const int touching = g.gameleftarray(1, 2), open = g.gameleftarray(1, 3);
  const bool isDouble = touching == open;
  const double x1 = 4500, y1 = isDouble ? 3500 : 3650;
  const double x2 = isDouble ? 4800 : 5100, y2 = isDouble ? 4100 : 3950;
  g.DrawX = x1;
  g.DrawY = static_cast<int>(y1);
  WriteRectangle(g.gameleftarray, 1, x1, y1, x2, y2);
  WriteRectangle(g.GameRightArray, g.DominoRight, x1, y1, x2, y2);
  g.RightEndX = x2;
  g.RightEndY = 3650;
  g.LeftEndX = 4500;
  g.LeftEndY = 3650;
  // The left open end (column 3) shows on the left half.
  if (isDouble) {
    DrawDomino(g, touching, open, true);
  } else {
    DrawDomino(g, open, touching, false);
  }
  EnableGameMenus(g);
}

void PlaceOnLeftChain(Game& g) { PlaceOnChain(g, Chain::Left); }
void PlaceOnRightChain(Game& g) { PlaceOnChain(g, Chain::Right); }
void FlashLeftDomino(Game& g) { Flash(g, g.gameleftarray, g.Dominoleft); }
void FlashRightDomino(Game& g) { Flash(g, g.GameRightArray, g.DominoRight); }

}  // namespace zarvane
