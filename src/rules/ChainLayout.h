#pragma once

#include <optional>

#include "screen/Game.h"

namespace zarvane {

// Where a chain row goes, worked out from the chain's attach point (x, y).
struct ChainPlacement {
  double x1, y1, x2, y2;  // the domino's rectangle in play-field units
  bool vertical;
  bool column2First;  // which value is drawn in the left or upper half
  double newX, newY;  // the chain's next attach point
};

enum class Chain { Left, Right };

// The layout of row n, 2 to 28; nothing for row 1 (the set domino has its own
// place) or a row no chain can reach.
std::optional<ChainPlacement> LayOutChainRow(Chain chain, int row, bool isDouble, bool previousIsDouble, double x,
                                             double y);

// Row 1 of both chains for a set domino held as (a, b); both counts become 1.
void WriteSetDominoRows(GameState& s, int a, int b);
// A new end row on the chain; the caller then lays it out with PlaceOnChain.
void AppendChainRow(GameState& s, Chain chain, int touching, int open);

void PlaceSetDomino(Game& g);
void PlaceOnChain(Game& g, Chain chain);
void PlaceOnLeftChain(Game& g);
void PlaceOnRightChain(Game& g);
void FlashLeftDomino(Game& g);
void FlashRightDomino(Game& g);

}  // namespace zarvane
