/*
 * Checks GameEndOf, which reads both hands, the pass flags and the recorded scores and returns an
 * optional GameEnd: nullopt while play goes on, otherwise an Ending and the ResultWindow to show.
 * The cases expect a hand holding only laid rows to decide first, and the player's hand to be
 * checked before the computer's. Only when both sides passed do the recorded totals decide: lower
 * wins, equal ties.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/Ending.h"

namespace zarvane {
namespace {

// The end-of-game decision alone, on a bare record: no ports, no screen.

struct Domino {
  int a, b;
};
constexpr Domino kLaid{7, 7};  // a hand row whose domino was laid

struct EndCase {
  const char* name;
  std::vector<Domino> player, computer;  // rows 1.. of each hand; the counts cover them all
  bool playerPassed, computerPassed;
  int playerScore, computerScore;
  std::optional<GameEnd> expected;
};

// Googletest finds this PrintTo by argument-dependent lookup, so a failing parameter prints as its
// case name rather than as raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

void Deal(PipTable& hand, int& count, const std::vector<Domino>& rows) {
  count = static_cast<int>(rows.size());
  for (int r = 1; r <= count; ++r) {
    hand(r, 1) = rows[static_cast<std::size_t>(r - 1)].a;
    hand(r, 2) = rows[static_cast<std::size_t>(r - 1)].b;
  }
}

class GameEndDecision : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameEndDecision, FollowsWhoIsOutThenTheBlockedScores) {
  const EndCase& c = GetParam();
  GameState s;
  Deal(s.position.playerHand, s.position.playerHandRows, c.player);
  Deal(s.position.computerHand, s.position.computerHandRows, c.computer);
  s.position.playerPassed = c.playerPassed;
  s.position.computerPassed = c.computerPassed;
  s.position.playerScore = c.playerScore;
  s.position.computerScore = c.computerScore;

  const std::optional<GameEnd> end = GameEndOf(s.position);
  // Stops before an empty optional is dereferenced.
  ASSERT_EQ(end.has_value(), c.expected.has_value());
  if (!end) return;
  EXPECT_EQ(end->ending, c.expected->ending);
  EXPECT_EQ(end->window, c.expected->window);
}

const GameEnd kWon{Ending::Won, ResultWindow::Winner};
const GameEnd kLost{Ending::Lost, ResultWindow::Loser};
// Winning on the blocked totals shows PlayerScoreWins, not the Winner window kept for an empty
// hand.
const GameEnd kWonOnScore{Ending::Won, ResultWindow::PlayerScoreWins};
const GameEnd kLostOnScore{Ending::Lost, ResultWindow::ComputerScoreWins};
const GameEnd kTied{Ending::Tied, ResultWindow::PlayerScoreTies};

// In "an out side wins even after both passed", the computer is out, so Lost comes even with both
// passes and the player's 12. In the last case the hands would add up to 12 and 0, but the
// recorded 3 against 4 gives the player the win.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameEndDecision,
    ::testing::Values(
        EndCase{"the player's hand holds only laid rows", {kLaid, kLaid}, {{2, 3}}, false, false, 0, 5, kWon},
        EndCase{"the computer is out", {{1, 4}}, {kLaid, kLaid, kLaid}, false, false, 5, 0, kLost},
        EndCase{"both out: the player is asked first", {kLaid}, {kLaid}, false, false, 0, 0, kWon},
        EndCase{"an out side wins even after both passed", {{6, 6}}, {kLaid}, true, true, 12, 0, kLost},
        EndCase{"a pass by one side goes on", {{1, 4}}, {{2, 3}}, true, false, 5, 5, std::nullopt},
        EndCase{"a pass by the other side goes on", {{1, 4}}, {{2, 3}}, false, true, 5, 5, std::nullopt},
        EndCase{"blocked, the lower player's total wins", {{0, 1}}, {{2, 3}}, true, true, 1, 5, kWonOnScore},
        EndCase{"blocked, the lower computer's total wins", {{4, 6}}, {{0, 2}}, true, true, 10, 2, kLostOnScore},
        EndCase{"blocked with equal totals ties", {{1, 4}}, {{2, 3}}, true, true, 5, 5, kTied},
        // The totals decide as the record holds them, not as the hands add up.
        EndCase{"blocked, the recorded totals decide", {{6, 6}}, {{0, 0}}, true, true, 3, 4, kWonOnScore}));

// With the count cut to 1, only the laid row 1 is in the hand; the (3, 3) in row 2 is ignored, so
// the player is out and sees Winner.
TEST(GameEndDecision, RowsPastTheCountAreNotInTheHand) {
  GameState s;
  Deal(s.position.playerHand, s.position.playerHandRows, {kLaid, {3, 3}});
  s.position.playerHandRows = 1;  // row 2 is past the count: a leftover of an earlier game
  Deal(s.position.computerHand, s.position.computerHandRows, {{1, 2}});
  const std::optional<GameEnd> end = GameEndOf(s.position);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->window, ResultWindow::Winner);
}

}  // namespace
}  // namespace zarvane
