/*
 * Picks the computer's moves and its set domino from its hand rows. ChooseComputerMove runs up to
 * three searches in turn, and each one scans rows from 1 and stops at the first hit: a fitting
 * double, then for the expert a placement leaving a pip the player lacks, then any fit. The other
 * functions find the ends to play on and the row for a drawn domino.
 */
#include "rules/ComputerChoice.h"

namespace zarvane {

namespace {

bool PlayerHoldsPip(const GamePosition& s, int pip) {
  for (int row = 1; row <= s.playerHandRows; ++row) {
    if (s.playerHand(row, 1) == pip || s.playerHand(row, 2) == pip) return true;
  }
  return false;
}

std::optional<ComputerMove> FittingDouble(const GamePosition& s, const OpenEnds& ends) {
  for (int row = 1; row <= s.computerHandRows; ++row) {
    const int a = s.computerHand(row, 1);
    // An emptied row reads (7, 7) and would pass as a double, so it is skipped before the double
    // test.
    if (a == kEmptied || a != s.computerHand(row, 2)) continue;
    // The left end is tried first, so a double that matches both ends goes on the left chain.
    if (a == ends.left) return ComputerMove{row, {Chain::Left, a, a}};
    if (a == ends.right) return ComputerMove{row, {Chain::Right, a, a}};
  }
  return std::nullopt;
}

// Each placement is judged by its own look into the player's hand.
std::optional<ComputerMove> UnanswerablePlacement(const GamePosition& s, const OpenEnds& ends) {
  for (int row = 1; row <= s.computerHandRows; ++row) {
    Placement fits[4];
    // Four is the most ways a domino can fit, and only the first n entries are written.
    const int n = FittingPlacements(s.computerHand(row, 1), s.computerHand(row, 2), ends, fits);
    for (int i = 0; i < n; ++i) {
      // The first placement in row order, then in FittingPlacements order, whose open pip no
      // player row shows. For example, (2, 5) on a left end of 2 leaves 5 and is taken when the
      // player holds no 5.
      if (!PlayerHoldsPip(s, fits[i].open)) return ComputerMove{row, fits[i]};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ComputerMove> FirstFittingMove(const GamePosition& s, const OpenEnds& ends) {
  for (int row = 1; row <= s.computerHandRows; ++row) {
    Placement fits[4];
    // fits[0] is the first way tried: the left end before the right.
    if (FittingPlacements(s.computerHand(row, 1), s.computerHand(row, 2), ends, fits) > 0) {
      return ComputerMove{row, fits[0]};
    }
  }
  return std::nullopt;
}

std::optional<ComputerMove> ChooseComputerMove(const GamePosition& s, const GameOptions& o, const OpenEnds& ends) {
  std::optional<ComputerMove> move = FittingDouble(s, ends);
  // The expert search runs only when no double fits.
  if (!move && o.expertLevel) move = UnanswerablePlacement(s, ends);
  if (!move) move = FirstFittingMove(s, ends);
  return move;
}

std::optional<int> ChooseSetDomino(const GamePosition& s, const GameOptions& o) {
  int chosen = 0;
  for (int row = 1; row <= s.computerHandRows; ++row) {
    const int a = s.computerHand(row, 1);
    // The comparison is strict, so of two equal doubles the earlier row stays. With 3-3 in row 2
    // and 5-5 in row 6, row 6 is chosen.
    if (a < kEmptied && a == s.computerHand(row, 2) && (chosen == 0 || a > s.computerHand(chosen, 1))) chosen = row;
  }
  if (chosen == 0 && o.expertLevel) {
    // The expert looks into the player's hand for a domino the player cannot answer.
    for (int row = 1; row <= s.computerHandRows && chosen == 0; ++row) {
      const int a = s.computerHand(row, 1), b = s.computerHand(row, 2);
      bool shared = false;
      for (int p = 1; p <= s.playerHandRows && !shared; ++p) {
        const int c = s.playerHand(p, 1), d = s.playerHand(p, 2);
        shared = a == c || a == d || b == c || b == d;
      }
      if (!shared) chosen = row;
    }
  }
  // Rows count from 1, so 0 means nothing was chosen.
  if (chosen == 0) return std::nullopt;
  return chosen;
}

std::optional<OpenEnds> EndsToPlayOn(const GameState& s) {
  const std::optional<OpenEnds> ends = OpenEndsOf(s.position);
  // An end of 7 means no pip can match it, so there is nothing to play on.
  if (!ends || ends->left == kEmptied || ends->right == kEmptied) return std::nullopt;
  return ends;
}

std::optional<int> RowForDrawnDomino(const GameState& s) {
  for (int row = 1; row <= s.position.computerHandRows; ++row) {
    if (s.position.computerHand(row, 1) == kEmptied) return row;
  }
  // With 18 rows in use and none emptied, a new row would be the 19th, so there is nothing.
  if (s.position.computerHandRows + 1 > kHandLimit) return std::nullopt;
  return s.position.computerHandRows + 1;
}

}  // namespace zarvane
