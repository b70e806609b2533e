#pragma once

#include <optional>

#include "rules/Chains.h"
#include "rules/GameState.h"

namespace zarvane {

// The open pips at the ends of the two chains.
struct OpenEnds {
  int left;
  int right;
};

// How a domino goes on a chain: the pip that touches the chain's end and the
// pip it leaves open.
struct Placement {
  Chain chain;
  int touching;
  int open;
};

// What fits where, the one rule for the computer, the player's hand and the
// player's move: the ways a domino (a, b) fits the open ends, in the order
// they are tried: a on the left, b on the left, a on the right, b on the
// right. Returns how many were written to out; an emptied place (7, 7) fits
// nowhere. Inline: the computer asks it of every row it holds.
inline int FittingPlacements(int a, int b, const OpenEnds& ends, Placement out[4]) {
  int n = 0;
  if (a == kEmptied || b == kEmptied) return n;
  if (a == ends.left) out[n++] = {Chain::Left, a, b};
  if (b == ends.left) out[n++] = {Chain::Left, b, a};
  if (a == ends.right) out[n++] = {Chain::Right, a, b};
  if (b == ends.right) out[n++] = {Chain::Right, b, a};
  return n;
}

// The open ends of the two chains; nothing before the set domino is laid.
std::optional<OpenEnds> OpenEndsOf(const GamePosition& s);

// True when a domino of rows 1..playerHandRows fits an open end.
bool PlayersHandPlayable(const GamePosition& s);

}  // namespace zarvane
