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
  const ChainTable& t = ChainRows(g.position, chain);
  return {t(row, kChainLeftEdge), t(row, kChainTopEdge), t(row, kChainRightEdge), t(row, kChainBottomEdge)};
}

inline AttachPoint Attach(const Game& g, Chain chain) {
  return chain == Chain::Left ? AttachPoint{g.position.leftAttachX, double(g.position.leftAttachY)}
                              : AttachPoint{g.position.rightAttachX, double(g.position.rightAttachY)};
}

// Lays the set domino as it stood in its owner's hand: a first, b second.
inline void LaySetDomino(Game& g, int a, int b) {
  WriteSetDominoRows(g.position, a, b);
  PlaceSetDomino(g);
}

// Adds a row to a chain the way the moves do: the chain's own rule, which
// refuses a row past the table, then the placement.
inline void LayOnChain(Game& g, Chain chain, int touching, int open) {
  AppendChainRow(g.position, chain, touching, open);
  Launch(g, PlaceOnChain(g, chain));
}

inline int OpenEnd(Game& g, Chain chain) { return ChainRows(g.position, chain)(ChainCount(g.position, chain), 3); }

}  // namespace zarvane::testing
