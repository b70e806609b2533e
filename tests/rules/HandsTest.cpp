/*
 * Checks three pieces of hand bookkeeping. Each case fills its tables with kEmptied first, so only
 * the rows it lists hold a domino. HandHoldsADomino looks only at rows 1 up to the count and skips
 * laid rows. TrimComputerHandRows lowers the computer's count by one when its last row is laid.
 * The two DominoesOnTheTable functions give how many dominoes each side shows, which in the
 * opening phases ignores the rows left over from the game before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/Hands.h"
#include "rules/Phases.h"

namespace zarvane {
namespace {

struct HoldCase {
  const char* name;
  std::vector<int> firstPips;  // column 1 of rows 1..; 7 is a laid row
  int rows;                    // the hand's count
  bool holds;
};

TEST(HandHoldsADomino, OnlyRowsUpToTheCountThatAreNotLaid) {
  const HoldCase cases[] = {
      {"an empty hand", {}, 0, false},
      {"one domino", {3}, 1, true},
      {"a blank is a domino", {0}, 1, true},
      {"every row laid", {kEmptied, kEmptied, kEmptied}, 3, false},
      {"the last row still held", {kEmptied, kEmptied, 5}, 3, true},
      {"a domino past the count is not held", {kEmptied, 4}, 1, false},
      {"a full hand of 18", std::vector<int>(18, 6), 18, true},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    PipTable hand;
    hand.Fill(kEmptied);
    for (std::size_t i = 0; i < c.firstPips.size(); ++i) {
      hand(static_cast<int>(i) + 1, 1) = c.firstPips[i];
      // Both columns get the same pip, so a row is either wholly held or wholly laid.
      hand(static_cast<int>(i) + 1, 2) = c.firstPips[i];
    }
    EXPECT_EQ(HandHoldsADomino(hand, c.rows), c.holds);
  }
}

struct TrimCase {
  const char* name;
  std::vector<int> heldRows;  // rows still holding a domino after the one laid
  int rows;                   // the count before
  int expected;
};

TEST(TrimComputerHandRows, DropsTheCountOnceWhenTheLastRowIsLaid) {
  // Trimming is a single step. With rows 1 to 3 held and a count of 5, row 5 is laid and the count
  // falls to 4, even though row 4 is empty too. A lone domino laid from row 3 leaves a count of 2
  // in the same way.
  const TrimCase cases[] = {
      {"a middle row leaves a gap and the count", {1, 2, 4, 5}, 5, 5},
      {"the last row lowers the count by one only", {1, 2, 3}, 5, 4},
      {"the only domino, from row 1", {}, 1, 0},
      {"the only domino, from row 3", {}, 3, 2},
      {"a row of the second line", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, 10},
      {"an empty hand stays empty", {}, 0, 0},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.name);
    GamePosition p;
    p.computerHand.Fill(kEmptied);
    for (int row : c.heldRows) {
      // Any two pips other than kEmptied mark the row as held.
      p.computerHand(row, 1) = 2;
      p.computerHand(row, 2) = 5;
    }
    p.computerHandRows = c.rows;
    TrimComputerHandRows(p);
    EXPECT_EQ(p.computerHandRows, c.expected);
  }
}

struct TableCase {
  const char* name;
  Phase phase;
  int boneYardFull;  // slots 1.. still full
  int playerRows;    // the player's rows, each holding a domino
  int computerRows;  // the computer's rows, each holding a domino
  int playerSees;
  int computerSees;
};

// The record keeps the rows of the game before until the deal rewrites them;
// what the table shows must not.
TEST(DominoesOnTheTable, FollowThePhaseNotTheRowsLeftFromTheGameBefore) {
  // While dealing, the computer's figure is what the yard and the player leave of the set, not its
  // rows. In the player's deal, 18 full slots and 3 player rows leave 7 where its record says 9;
  // in the computer's deal, 11 and 7 leave 10. In the two first-draw phases both sides show 0.
  const TableCase cases[] = {
      {"the draw for who plays first: the old hands are not on the table", kWaitingForFirstDraw, 26, 5, 4, 0, 0},
      {"the drawn dominoes on show", kShowingFirstDraw, 26, 5, 4, 0, 0},
      {"the player's deal: the computer holds what is neither here nor there", kDealing, 18, 3, 9, 3, 7},
      {"the computer's deal", kComputerDrawingSeven, 11, 7, 12, 7, 10},
      {"in play the rows count", kPlayersTurn, 10, 8, 6, 8, 6},
      {"a hand past the limit shows the limit", kComputersTurn, 0, 20, 3, 18, 3},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    GamePosition p;
    p.phase = c.phase;
    p.boneYard.Fill(kEmptied);
    for (int slot = 1; slot <= c.boneYardFull; ++slot) p.boneYard(slot, 1) = p.boneYard(slot, 2) = 1;
    p.playerHand.Fill(kEmptied);
    p.computerHand.Fill(kEmptied);
    // The fill stops at kSetSize rows, while the count itself may go past that, as in the last
    // case.
    for (int row = 1; row <= std::min(c.playerRows, kSetSize); ++row) p.playerHand(row, 1) = p.playerHand(row, 2) = 2;
    for (int row = 1; row <= c.computerRows; ++row) p.computerHand(row, 1) = p.computerHand(row, 2) = 3;
    p.playerHandRows = c.playerRows;
    p.computerHandRows = c.computerRows;
    EXPECT_EQ(PlayersDominoesOnTheTable(p), c.playerSees);
    EXPECT_EQ(ComputersDominoesOnTheTable(p), c.computerSees);
  }
}

}  // namespace
}  // namespace zarvane
