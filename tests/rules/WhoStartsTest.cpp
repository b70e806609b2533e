/*
 * WhoStarts compares the pip totals stored as playerClaim and computerClaim: the larger total
 * starts, and equal totals, two blanks included, give Starter::Neither.
 */
#include <gtest/gtest.h>

#include "rules/WhoStarts.h"

namespace zarvane {
namespace {

TEST(WhoStarts, TheMorePipsDrawnStartAndATieStartsNeither) {
  const struct {
    const char* name;
    int player, computer;
    Starter starter;
  } cases[] = {
      {"the player's domino has more pips", 9, 4, Starter::Player},
      {"the computer's domino has more pips", 3, 12, Starter::Computer},
      {"one pip decides", 6, 7, Starter::Computer},
      {"a tie", 5, 5, Starter::Neither},
      {"both blanks", 0, 0, Starter::Neither},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GamePosition p;
    // Only the two claims are set; the rest of the position keeps its defaults.
    p.playerClaim = c.player;
    p.computerClaim = c.computer;
    EXPECT_EQ(WhoStarts(p), c.starter);
  }
}

}  // namespace
}  // namespace zarvane
