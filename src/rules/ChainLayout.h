#pragma once

#include <optional>

#include "rules/Chains.h"

namespace zarvane {

// A domino's place on the play field (play-field units) and which of its row's
// values is drawn in the left or upper half.
struct DominoPlace {
  double x1, y1, x2, y2;
  bool vertical;
  bool column2First;  // the touching pip first; otherwise the open one
};

// Where a chain row goes, worked out from the chain's attach point (x, y).
struct ChainPlacement : DominoPlace {
  double newX, newY;  // the chain's next attach point
};

// The layout of row n, 2 to 28; nothing for row 1 (the set domino has its own
// place) or a row no chain can reach.
std::optional<ChainPlacement> LayOutChainRow(Chain chain, int row, bool isDouble, bool previousIsDouble, double x,
                                             double y);

// Row 1 of both chains laid out in the middle of the play field, a double
// upright, with both attach points at its ends; nothing once the left chain
// has grown past row 1.
std::optional<DominoPlace> LayOutSetDomino(GamePosition& s);

// The chain's end row (row leftChainRows or rightChainRows) laid out from the
// chain's attach point: its rectangle written and the attach point moved on.
// Nothing for a row no chain can reach.
std::optional<ChainPlacement> LayOutChainEnd(GamePosition& s, Chain chain);

}  // namespace zarvane
