#pragma once

#include <array>
#include <ostream>

#include "FakePorts.h"
#include "rules/Chains.h"
#include "screen/ChainDrawing.h"
#include "screen/Pause.h"

namespace zarvane {

// A failing case names its chain.
inline void PrintTo(Chain chain, std::ostream* os) { *os << (chain == Chain::Left ? "left" : "right"); }

}  // namespace zarvane

namespace zarvane::testing {

using Rectangle = std::array<int, 4>;  // x1, y1, x2, y2 as the chain tables hold them
using AttachPoint = std::array<double, 2>;

inline Rectangle RowRectangle(Game& g, Chain chain, int row) {
  const ChainTable& t = ChainRows(g, chain);
  return {t(row, kChainLeftEdge), t(row, kChainTopEdge), t(row, kChainRightEdge), t(row, kChainBottomEdge)};
}

inline AttachPoint Attach(const Game& g, Chain chain) {
  return chain == Chain::Left ? AttachPoint{g.leftAttachX, double(g.leftAttachY)}
                              : AttachPoint{g.rightAttachX, double(g.rightAttachY)};
}

// Lays the set domino as it stood in its owner's hand: a first, b second.
inline void LaySetDomino(Game& g, int a, int b) {
  WriteSetDominoRows(g, a, b);
  PlaceSetDomino(g);
}

// Adds a row to a chain the way the moves do: the chain's own rule, which
// refuses a row past the table, then the placement.
inline void LayOnChain(Game& g, Chain chain, int touching, int open) {
  AppendChainRow(g, chain, touching, open);
  Launch(g, PlaceOnChain(g, chain));
}

inline int OpenEnd(Game& g, Chain chain) { return ChainRows(g, chain)(ChainCount(g, chain), 3); }

}  // namespace zarvane::testing
