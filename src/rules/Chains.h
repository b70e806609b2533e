#pragma once

#include "rules/GameState.h"

namespace zarvane {

// The two chains of the line of play, grown from the set domino: leftChain
// and rightChain, one row per domino (1 its number, 2 the pip touching the
// row before, 3 the open pip, 4 to 7 its rectangle on the play field: see
// ChainTable).
enum class Chain { Left, Right };

inline ChainTable& ChainRows(GamePosition& s, Chain chain) { return chain == Chain::Left ? s.leftChain : s.rightChain; }
inline const ChainTable& ChainRows(const GamePosition& s, Chain chain) {
  return chain == Chain::Left ? s.leftChain : s.rightChain;
}
// leftChainRows or rightChainRows.
inline int& ChainCount(GamePosition& s, Chain chain) {
  return chain == Chain::Left ? s.leftChainRows : s.rightChainRows;
}

// The set domino lies once the left chain's first row has its rectangle;
// after a deal the chain rows are all zero again.
inline bool LineOfPlayLaid(const GamePosition& s) {
  return s.leftChainRows >= 1 && s.rightChainRows >= 1 &&
         s.leftChain(1, kChainRightEdge) > s.leftChain(1, kChainLeftEdge);
}

// Row 1 of both chains for a set domino held as (a, b); both counts become 1.
void WriteSetDominoRows(GamePosition& s, int a, int b);
// A new end row on the chain; the caller then lays it out.
void AppendChainRow(GamePosition& s, Chain chain, int touching, int open);

}  // namespace zarvane
