#include "rules/ChainLayout.h"

namespace zarvane {

namespace {

ChainPlacement Vertical(double x1, double y1, bool column2First, double newX, double newY) {
  return {{x1, y1, x1 + 300, y1 + 600, true, column2First}, newX, newY};
}

ChainPlacement Horizontal(double x1, double y1, bool column2First, double newX, double newY) {
  return {{x1, y1, x1 + 600, y1 + 300, false, column2First}, newX, newY};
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

void WriteRectangle(ChainTable& chain, int row, const DominoPlace& place) {
  chain(row, kChainLeftEdge) = static_cast<int>(place.x1);
  chain(row, kChainTopEdge) = static_cast<int>(place.y1);
  chain(row, kChainRightEdge) = static_cast<int>(place.x2);
  chain(row, kChainBottomEdge) = static_cast<int>(place.y2);
}

}  // namespace

std::optional<ChainPlacement> LayOutChainRow(Chain chain, int row, bool isDouble, bool previousIsDouble, double x,
                                             double y) {
  return chain == Chain::Right ? RightRow(row, isDouble, previousIsDouble, x, y)
                               : LeftRow(row, isDouble, previousIsDouble, x, y);
}

std::optional<DominoPlace> LayOutSetDomino(GamePosition& s) {
  if (s.leftChainRows != 1) return std::nullopt;
  const bool isDouble = s.leftChain(1, 2) == s.leftChain(1, 3);
  // The left open end (column 3) shows on the left half.
  const DominoPlace place{
      4500, isDouble ? 3500.0 : 3650.0, isDouble ? 4800.0 : 5100.0, isDouble ? 4100.0 : 3950.0, isDouble, isDouble};
  WriteRectangle(s.leftChain, 1, place);
  WriteRectangle(s.rightChain, s.rightChainRows, place);
  s.rightAttachX = place.x2;
  s.rightAttachY = 3650;
  s.leftAttachX = 4500;
  s.leftAttachY = 3650;
  return place;
}

std::optional<ChainPlacement> LayOutChainEnd(GamePosition& s, Chain which) {
  ChainTable& chain = ChainRows(s, which);
  const int n = ChainCount(s, which);
  double& endX = which == Chain::Left ? s.leftAttachX : s.rightAttachX;
  int& endY = which == Chain::Left ? s.leftAttachY : s.rightAttachY;

  const auto p = LayOutChainRow(which, n, IsDouble(chain, n), IsDouble(chain, n - 1), endX, endY);
  if (!p) return std::nullopt;
  WriteRectangle(chain, n, *p);
  endX = p->newX;
  endY = static_cast<int>(p->newY);
  return p;
}

}  // namespace zarvane
