/*
 * Checks NewDeal: it lays the 28 dominoes of the set into boneyard slots through a shuffle driven
 * by the fake random source, paints each slot full, and empties both chains. It also sets the
 * boneyard row and the computer's hand rows, and clears the score panels. The count panels are
 * cleared only while no game has been won or lost.
 */
#include <gtest/gtest.h>

#include <set>

#include "FakePorts.h"
#include "play/NewDeal.h"

namespace zarvane {
namespace {

using testing::FakeWorld;

TEST(NewDeal, LaysEveryDominoOnceInTheBoneYardAndPaintsAllSlotsFull) {
  FakeWorld w;
  Game& g = w.game;
  // Stale chain values are planted so the clearing can be seen.
  g.position.leftChain(3, 4) = 99;
  g.position.rightChain(2, 2) = 5;
  NewDeal(g);

  std::set<std::pair<int, int>> seen;
  for (int k = 1; k <= 28; ++k) {
    const int a = g.position.boneYard(k, 1), b = g.position.boneYard(k, 2);
    ASSERT_LE(a, b) << "slot " << k;
    ASSERT_LE(b, 6) << "slot " << k;
    seen.insert({a, b});
    // Samples slot k's centre: slot 1 at x = 75 + 125 = 200, slot 28 at 75 + 27*325 + 125 = 8975.
    const auto colour = g.BoneYardPicture().ColourAt(75 + (k - 1) * 325 + 125, g.screen.boneYardRowTop + 125);
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(*colour, g.BoneYardPicture().ForeColour()) << "slot " << k;
  }
  // Exactly 28 pairs satisfy a <= b <= 6, so 28 distinct pairs means the whole set.
  EXPECT_EQ(seen.size(), 28u);
  EXPECT_EQ(g.position.leftChain, decltype(g.position.leftChain){});
  EXPECT_EQ(g.position.rightChain, decltype(g.position.rightChain){});
  EXPECT_EQ(g.position.computerHandRows, 7);
  EXPECT_EQ(g.screen.boneYardRowTop, 240);
}

TEST(NewDeal, GeneratesTheSetInItsOrder) {
  FakeWorld w;
  NewDeal(w.game);
  // Columns 2 and 3 hold the pips in ascending order: rows 1 to 7 are 0-0 to 0-6, then 1-1 starts
  // row 8.
  const struct { int row, first, second; } expected[] = {{1, 0, 0}, {7, 0, 6}, {8, 1, 1}, {13, 1, 6}, {28, 6, 6}};
  for (const auto& e : expected) {
    EXPECT_EQ(w.game.position.dominoSet(e.row, 2), e.first) << "row " << e.row;
    EXPECT_EQ(w.game.position.dominoSet(e.row, 3), e.second) << "row " << e.row;
  }
}

TEST(NewDeal, ShufflesWithTwentyEightSwapsOverAllPositions) {
  FakeWorld w;
  // r = Int(28 u) + 1: the first draw swaps 1 with 28, the second leaves 2 alone
  // (r equal to k), all others pick position 1.
  w.random.values = {27.5 / 28, 1.2 / 28};
  // 26 zeros bring the draws to 28, one per position.
  for (int i = 0; i < 26; ++i) w.random.values.push_back(0.0);
  NewDeal(w.game);
  EXPECT_TRUE(w.random.values.empty()) << "each of the 28 positions draws exactly once";

  // Replay the same swaps by hand.
  int order[29];
  for (int k = 1; k <= 28; ++k) order[k] = k;
  std::swap(order[1], order[28]);
  // Draws 3 to 28 each give r = 1, so each swaps its position with position 1; draw 2 swapped with
  // itself.
  for (int k = 3; k <= 28; ++k) std::swap(order[k], order[1]);
  for (int k = 1; k <= 28; ++k) EXPECT_EQ(w.game.position.shuffleOrder(k), order[k]) << k;
  // The d-th domino of the set lies in slot shuffleOrder(d).
  for (int d = 1; d <= 28; ++d) {
    const int slot = w.game.position.shuffleOrder(d);
    EXPECT_EQ(w.game.position.boneYard(slot, 1), w.game.position.dominoSet(d, 2));
    EXPECT_EQ(w.game.position.boneYard(slot, 2), w.game.position.dominoSet(d, 3));
  }
}

// The score panels (0 and 1) are always cleared. The count panels (2 and 3) keep "x" while
// gamesLost is 2 and clear once both counts are zero.
TEST(NewDeal, EmptiesScorePanelsAndTheCountsOnlyWhileNoGameIsCounted) {
  FakeWorld w;
  Game& g = w.game;
  for (int p = 1; p <= 4; ++p) w.main.SetStatusPanel(p, "x");
  g.session.gamesWon = 0;
  g.session.gamesLost = 2;
  NewDeal(g);
  EXPECT_EQ(w.main.panels[0], "");
  EXPECT_EQ(w.main.panels[1], "");
  EXPECT_EQ(w.main.panels[2], "x");
  EXPECT_EQ(w.main.panels[3], "x");

  g.session.gamesLost = 0;
  NewDeal(g);
  EXPECT_EQ(w.main.panels[2], "");
  EXPECT_EQ(w.main.panels[3], "");
}

}  // namespace
}  // namespace zarvane
