/*
 * Checks the computer's choices on a GameState holding only two dealt hands and the expert flag.
 * These are the move against given open ends, the set domino, the row for a drawn domino, and
 * whether both chains offer ends. Hands fills each hand from row 1 through Deal. Each table runs
 * under SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/ComputerChoice.h"

namespace zarvane {
namespace {

// The computer's choices on a bare record.

struct Domino {
  int a, b;
};
// A hand row whose domino has left the hand: both pips are kEmptied.
constexpr Domino kLaid{kEmptied, kEmptied};

// Rows are 1-based; rows 1..n are written and the count set to n, and rows past n keep whatever
// the fresh GameState held.
void Deal(PipTable& hand, int& count, const std::vector<Domino>& rows) {
  count = static_cast<int>(rows.size());
  for (int r = 1; r <= count; ++r) {
    hand(r, 1) = rows[static_cast<std::size_t>(r - 1)].a;
    hand(r, 2) = rows[static_cast<std::size_t>(r - 1)].b;
  }
}

// Chains and boneyard stay as a default GameState leaves them; the functions under test get the
// open ends from each case.
GameState Hands(const std::vector<Domino>& computer, const std::vector<Domino>& player, bool expert) {
  GameState s;
  Deal(s.position.computerHand, s.position.computerHandRows, computer);
  Deal(s.position.playerHand, s.position.playerHandRows, player);
  s.options.expertLevel = expert;
  return s;
}

struct MoveCase {
  const char* name;
  std::vector<Domino> computer, player;
  bool expert;
  OpenEnds ends;
  std::optional<ComputerMove> expected;
};

void ExpectMove(const std::optional<ComputerMove>& move, const std::optional<ComputerMove>& expected) {
  // An ASSERT here returns from the helper before an empty optional is dereferenced.
  ASSERT_EQ(move.has_value(), expected.has_value());
  if (!move) return;
  EXPECT_EQ(move->row, expected->row);
  EXPECT_EQ(move->placement.chain, expected->placement.chain);
  EXPECT_EQ(move->placement.touching, expected->placement.touching);
  EXPECT_EQ(move->placement.open, expected->placement.open);
}

// The cases rank doubles first, then, for the expert only, a placement the player cannot answer,
// then the first fit. With ends (5, 6) and the player holding (2, 2), laying (5, 2) would leave a
// 2, but (6, 0) on the right leaves 5 and 0, so the expert takes row 2. A single row (5, 6) is
// judged both ways: left leaves 6 and 6, which (6, 1) answers, while right leaves 5 and 5, which
// it cannot.
TEST(ChooseComputerMove, DoublesThenTheExpertsUnanswerableThenTheFirstFit) {
  const MoveCase cases[] = {
      {"nothing fits", {{0, 1}, {2, 2}}, {{3, 3}}, false, {5, 6}, std::nullopt},
      {"the first fit in hand order", {{0, 1}, {5, 2}, {6, 3}}, {{3, 3}}, false, {5, 6}, {{2, {Chain::Left, 5, 2}}}},
      {"a double before an earlier plain fit", {{5, 2}, {6, 6}}, {}, false, {5, 6}, {{2, {Chain::Right, 6, 6}}}},
      {"a double on the left end first", {{4, 4}}, {}, false, {4, 4}, {{1, {Chain::Left, 4, 4}}}},
      {"laid rows are skipped", {kLaid, {1, 5}}, {}, false, {5, 6}, {{2, {Chain::Left, 5, 1}}}},
      {"the novice ignores the player's hand", {{5, 2}, {6, 0}}, {{2, 2}}, false, {5, 6}, {{1, {Chain::Left, 5, 2}}}},
      {"the expert leaves an end the player cannot answer",
       {{5, 2}, {6, 0}},
       {{2, 2}},
       true,
       {5, 6},
       {{2, {Chain::Right, 6, 0}}}},
      {"the expert judges each placement of a row", {{5, 6}}, {{6, 1}}, true, {5, 6}, {{1, {Chain::Right, 6, 5}}}},
      {"the expert falls back on the first fit", {{5, 2}, {6, 0}}, {{2, 0}}, true, {5, 6}, {{1, {Chain::Left, 5, 2}}}},
      {"the expert still plays a double first", {{5, 2}, {6, 6}}, {{6, 1}}, true, {5, 6}, {{2, {Chain::Right, 6, 6}}}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState s = Hands(c.computer, c.player, c.expert);
    ExpectMove(ChooseComputerMove(s.position, s.options, c.ends), c.expected);
  }
}

// Unlike ChooseComputerMove, this takes no options: it gives no double priority and takes no look
// into the player's hand. In the last case (0, 6) fits only the right end by its 6, leaving 0
// open.
TEST(FirstFittingMove, TheFirstPlacementOfTheFirstRowThatFits) {
  const MoveCase cases[] = {
      {"nothing fits", {{0, 1}}, {}, true, {5, 6}, std::nullopt},
      {"no double first after a draw", {{2, 5}, {6, 6}}, {}, false, {5, 6}, {{1, {Chain::Left, 5, 2}}}},
      {"no look into the player's hand", {{5, 2}, {6, 0}}, {{2, 2}}, true, {5, 6}, {{1, {Chain::Left, 5, 2}}}},
      {"the right end when the left does not fit", {kLaid, {0, 6}}, {}, false, {5, 6}, {{2, {Chain::Right, 6, 0}}}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectMove(FirstFittingMove(Hands(c.computer, c.player, c.expert).position, c.ends), c.expected);
  }
}

struct SetCase {
  const char* name;
  std::vector<Domino> computer, player;
  bool expert;
  std::optional<int> row;
};

// A nullopt row means no choice is made and chance is left to decide. For the expert, (0, 1)
// shares the 0 of the player's (0, 4), while (2, 3) shares no pip, so row 2.
TEST(ChooseSetDomino, HighestDoubleThenTheExpertsUnanswerableElseChance) {
  const SetCase cases[] = {
      {"the highest double", {{2, 2}, {0, 3}, {5, 5}, {1, 4}}, {}, false, 3},
      {"the double blank is a double", {{0, 0}, {1, 2}}, {}, false, 1},
      {"no double: chance for the novice", {{0, 1}, {2, 3}}, {{4, 4}}, false, std::nullopt},
      {"no double: the expert's first domino sharing no pip", {{0, 1}, {2, 3}}, {{0, 4}}, true, 2},
      {"every domino shares a pip: chance", {{0, 1}, {2, 3}}, {{1, 2}}, true, std::nullopt},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState s = Hands(c.computer, c.player, c.expert);
    EXPECT_EQ(ChooseSetDomino(s.position, s.options), c.row);
  }
}

// Expected: the first kLaid row; otherwise one past the count; none once kHandLimit full rows are
// held.
TEST(ComputerChoice, RowForDrawnDominoTakesTheFirstEmptiedRowElseANewOneUpToTheHandLimit) {
  const struct {
    const char* name;
    std::vector<Domino> computer;
    std::optional<int> expected;
  } cases[] = {
      {"a full hand of three grows by a row", {{1, 2}, {3, 4}, {5, 6}}, 4},
      {"the first emptied row is filled first", {{1, 2}, kLaid, {3, 4}, kLaid}, 2},
      {"an empty hand starts at row 1", {}, 1},
      {"seventeen rows leave room for the eighteenth", std::vector<Domino>(17, {0, 1}), 18},
      {"eighteen full rows leave none", std::vector<Domino>(kHandLimit, {0, 1}), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RowForDrawnDomino(Hands(c.computer, {}, false).position), c.expected);
  }
}

// The open end is read from column 3 of each chain's last row. A chain with no rows or an end
// holding kEmptied gives nullopt.
TEST(ComputerChoice, EndsToPlayOnNeedBothChainsAndNoEmptiedEnd) {
  const struct {
    const char* name;
    int leftRows, rightRows, leftEnd, rightEnd;
    bool playable;
  } cases[] = {
      {"both chains with open ends", 1, 2, 3, 5, true},
      {"no left chain yet", 0, 1, 3, 5, false},
      {"the left end emptied", 1, 1, kEmptied, 5, false},
      {"the right end emptied", 2, 1, 4, kEmptied, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s;
    s.position.leftChainRows = c.leftRows;
    s.position.rightChainRows = c.rightRows;
    // Row 0 is never written, so a missing chain is shown by its zero count alone.
    if (c.leftRows > 0) s.position.leftChain(c.leftRows, 3) = c.leftEnd;
    if (c.rightRows > 0) s.position.rightChain(c.rightRows, 3) = c.rightEnd;
    const std::optional<OpenEnds> ends = EndsToPlayOn(s.position);
    ASSERT_EQ(ends.has_value(), c.playable);
    if (ends) {
      EXPECT_EQ(ends->left, c.leftEnd);
      EXPECT_EQ(ends->right, c.rightEnd);
    }
  }
}

}  // namespace
}  // namespace zarvane
