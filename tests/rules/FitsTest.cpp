/*
 * Checks the fitting rules, first on bare values and then on a GameState. FittingPlacements writes
 * every placement of a domino a,b on the two open ends into a caller's array and returns how many
 * there are. PlayersHandPlayable reads the ends from the chains' last rows and asks whether any
 * counted, unlaid hand row fits them. OpenEndsOf returns those ends only when both chains have
 * rows. WithEnds builds the record used by the last two tests: a left chain of two rows and a
 * right chain of one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/Fits.h"

namespace zarvane {
namespace {

// What fits where, on bare values and a bare record. Plain table tests: they
// run before every test built on them, so a broken rule fails here first, and
// each failing case names itself in the trace.

struct FitCase {
  const char* name;
  int a, b;
  // Brace-initialised as {left, right}: with {3, 4}, a 3 fits the left end and a 4 fits the right.
  OpenEnds ends;
  std::vector<Placement> expected;  // in the order they are tried
};

// Each expected Placement is {chain, touching, open}: the pip set against the end, then the pip
// left open. For 5,3 on {3, 4} only the 3 matches, on the left, so the 5 becomes the open pip. A
// double that matches an end is listed twice for that end, once per pip.
const FitCase kFits[] = {
    {"fits nowhere", 1, 2, {3, 4}, {}},
    {"first pip on the left", 3, 5, {3, 4}, {{Chain::Left, 3, 5}}},
    {"second pip on the left", 5, 3, {3, 4}, {{Chain::Left, 3, 5}}},
    {"first pip on the right", 4, 5, {3, 4}, {{Chain::Right, 4, 5}}},
    {"second pip on the right", 5, 4, {3, 4}, {{Chain::Right, 4, 5}}},
    {"one pip left, the other right", 3, 4, {3, 4}, {{Chain::Left, 3, 4}, {Chain::Right, 4, 3}}},
    {"the other way round", 4, 3, {3, 4}, {{Chain::Left, 3, 4}, {Chain::Right, 4, 3}}},
    {"both ends alike: left first", 2, 6, {6, 6}, {{Chain::Left, 6, 2}, {Chain::Right, 6, 2}}},
    {"a double fits twice on each end",
     6,
     6,
     {6, 6},
     {{Chain::Left, 6, 6}, {Chain::Left, 6, 6}, {Chain::Right, 6, 6}, {Chain::Right, 6, 6}}},
    {"a double on one end", 0, 0, {0, 5}, {{Chain::Left, 0, 0}, {Chain::Left, 0, 0}}},
    {"blanks fit blanks", 0, 5, {2, 0}, {{Chain::Right, 0, 5}}},
    {"an emptied place fits nowhere, not even a 7 end", kEmptied, kEmptied, {kEmptied, kEmptied}, {}},
};

TEST(FittingPlacements, EveryWayADominoFitsInTheOrderTried) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(c.name);
    // Four slots, because a double on two matching ends yields four placements, the most any case
    // expects.
    Placement out[4];
    const int n = FittingPlacements(c.a, c.b, c.ends, out);
    // ASSERT rather than EXPECT, so a wrong count stops this case before expected is indexed past
    // its end.
    ASSERT_EQ(n, static_cast<int>(c.expected.size()));
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(out[i].chain, c.expected[static_cast<std::size_t>(i)].chain) << "placement " << i;
      EXPECT_EQ(out[i].touching, c.expected[static_cast<std::size_t>(i)].touching) << "placement " << i;
      EXPECT_EQ(out[i].open, c.expected[static_cast<std::size_t>(i)].open) << "placement " << i;
    }
  }
}

struct Domino {
  int a, b;
};
// A laid hand row: both pips are kEmptied, so it fits nothing.
constexpr Domino kLaid{kEmptied, kEmptied};

// A record with a set domino laid, chains grown so that their open ends are
// the given ones, and the player's hand.
GameState WithEnds(int left, int right, const std::vector<Domino>& hand) {
  GameState s;
  // Two left rows and one right row put the left open pip in row 2, column 3, so a reader that
  // looked only at row 1 would miss it.
  s.position.leftChainRows = 2;
  s.position.leftChain(2, 3) = left;
  s.position.rightChainRows = 1;
  s.position.rightChain(1, 3) = right;
  s.position.playerHandRows = static_cast<int>(hand.size());
  for (int r = 1; r <= s.position.playerHandRows; ++r) {
    // Hand rows count from 1, so row r takes hand[r - 1].
    s.position.playerHand(r, 1) = hand[static_cast<std::size_t>(r - 1)].a;
    s.position.playerHand(r, 2) = hand[static_cast<std::size_t>(r - 1)].b;
  }
  return s;
}

struct HandCase {
  const char* name;
  GameState record;
  bool playable;
};

TEST(PlayersHandPlayable, TrueWhenARowOfTheHandFitsAnEnd) {
  GameState noChains = WithEnds(1, 2, {{1, 2}});
  // Both counts are zeroed after the build, so the pips stay in the tables but neither chain
  // exists.
  noChains.position.leftChainRows = noChains.position.rightChainRows = 0;
  GameState pastTheCount = WithEnds(1, 2, {{5, 5}, {1, 3}});
  // Row 2 holds 1,3, which fits the left end, but a count of 1 leaves only the 5,5 in the hand.
  pastTheCount.position.playerHandRows = 1;
  const HandCase cases[] = {
      {"no domino fits", WithEnds(1, 2, {{3, 4}, {5, 6}}), false},
      {"the last row fits the left end", WithEnds(1, 2, {{3, 4}, {5, 1}}), true},
      {"a row fits the right end", WithEnds(1, 2, {{2, 6}, {3, 4}}), true},
      {"the ends are read from the chains' end rows", WithEnds(6, 6, {{6, 0}}), true},
      {"laid rows hold nothing", WithEnds(1, 2, {kLaid, kLaid, {4, 4}}), false},
      {"an empty hand", WithEnds(1, 2, {}), false},
      {"no set domino yet", noChains, false},
      {"rows past the count are not in the hand", pastTheCount, false},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayersHandPlayable(c.record.position), c.playable);
  }
}

TEST(OpenEndsOf, TheOpenPipsOfBothEndRowsOnceBothChainsExist) {
  // A right end of 0 checks that a blank end still comes back as a value.
  const GameState s = WithEnds(4, 0, {});
  const std::optional<OpenEnds> ends = OpenEndsOf(s.position);
  ASSERT_TRUE(ends.has_value());
  EXPECT_EQ(ends->left, 4);
  EXPECT_EQ(ends->right, 0);
  GameState oneChain = s;
  oneChain.position.rightChainRows = 0;
  EXPECT_FALSE(OpenEndsOf(oneChain.position).has_value());
}

}  // namespace
}  // namespace zarvane
