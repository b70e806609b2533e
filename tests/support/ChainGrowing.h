#pragma once

#include <array>

#include "FakePorts.h"
#include "rules/Chains.h"
#include "screen/ChainDrawing.h"

namespace zarvane::testing {

using Rectangle = std::array<int, 4>;  // x1, y1, x2, y2 as the chain tables hold them
using AttachPoint = std::array<double, 2>;

inline Grid<int, 28, 9>& ChainTable(Game& g, Chain chain) {
  return chain == Chain::Left ? g.gameleftarray : g.GameRightArray;
}

inline Rectangle RowRectangle(Game& g, Chain chain, int row) {
  const auto& t = ChainTable(g, chain);
  return {t(row, 4), t(row, 5), t(row, 6), t(row, 7)};
}

inline AttachPoint Attach(const Game& g, Chain chain) {
  return chain == Chain::Left ? AttachPoint{g.LeftEndX, double(g.LeftEndY)}
                              : AttachPoint{g.RightEndX, double(g.RightEndY)};
}

// Lays the set domino as it stood in its owner's hand: a first, b second.
inline void LaySetDomino(Game& g, int a, int b) {
  g.Dominoleft = 1;
  g.DominoRight = 1;
  g.gameleftarray(1, 1) = 1;
  g.gameleftarray(1, 2) = b;
  g.gameleftarray(1, 3) = a;
  g.GameRightArray(1, 1) = 1;
  g.GameRightArray(1, 2) = a;
  g.GameRightArray(1, 3) = b;
  PlaceSetDomino(g);
}

// Adds a row to a chain the way the moves do: count, columns 1 to 3, then the placement.
inline void LayOnChain(Game& g, Chain chain, int touching, int open) {
  int& count = chain == Chain::Left ? g.Dominoleft : g.DominoRight;
  ++count;
  auto& t = ChainTable(g, chain);
  t(count, 1) = count;
  t(count, 2) = touching;
  t(count, 3) = open;
  if (chain == Chain::Left) {
    PlaceOnLeftChain(g);
  } else {
    PlaceOnRightChain(g);
  }
}

inline int OpenEnd(Game& g, Chain chain) {
  return ChainTable(g, chain)(chain == Chain::Left ? g.Dominoleft : g.DominoRight, 3);
}

}  // namespace zarvane::testing
