/*
 * Checks the boneyard helpers on a bare GameState. WithFullSlots empties every slot and then
 * refills only the listed ones. ListedRandom hands RandomFullSlot a fixed queue of numbers and
 * counts how many it used. Each table of cases runs under SCOPED_TRACE, so a failure names its
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

#include "rules/BoneYard.h"

namespace zarvane {
namespace {

// Taking from the boneyard and drawing a full slot at random, on a bare record.

// A random source that answers from a list and counts the questions.
class ListedRandom : public Random {
 public:
  explicit ListedRandom(std::deque<double> values) : values_(std::move(values)) {}
  void Seed(double) override {}
  // Throwing once the queue is used up makes an extra question fail the surrounding
  // EXPECT_NO_THROW rather than pass unnoticed.
  double Next() override {
    ++asked;
    if (values_.empty()) throw std::logic_error("asked more often than the case expects");
    const double v = values_.front();
    values_.pop_front();
    return v;
  }
  // Counts every call, including one that throws on an empty queue.
  int asked = 0;

 private:
  std::deque<double> values_;
};

// A boneyard whose listed slots are full (slot k holds the domino (k % 7, 6)).
GameState WithFullSlots(const std::vector<int>& full) {
  GameState s;
  // Every slot starts emptied, so only the listed slots hold a domino.
  s.position.boneYard.Fill(kEmptied);
  for (int k : full) {
    // Pips repeat every seven slots: slot 7 and slot 14 both hold (0, 6). The tests look only at
    // which slots are full, not at which domino is where.
    s.position.boneYard(k, 1) = k % 7;
    s.position.boneYard(k, 2) = 6;
  }
  return s;
}

std::vector<int> AllSlots() {
  std::vector<int> all;
  for (int k = 1; k <= kSetSize; ++k) all.push_back(k);
  return all;
}

struct SlotCase {
  const char* name;
  std::vector<int> full;
  std::deque<double> randoms;
  int slot;   // the slot drawn
  int asked;  // how many numbers it took
};

// The cases expect slot floor(number × 28) + 1. For example, 0.9999 × 28 = 27.997 gives slot 28.
// In the case with slots 3 and 20 full, 0.0 names slot 1 (empty), 10.5/28 names slot 11 (empty)
// and 19.5/28 names slot 20, so three numbers are asked.
TEST(RandomFullSlot, AsksUntilTheSourceNamesAFullSlot) {
  const SlotCase cases[] = {
      {"the first number names a full slot", AllSlots(), {0.0}, 1, 1},
      {"the top of the range is slot 28", AllSlots(), {0.9999}, 28, 1},
      {"each slot is a 28th of the range", AllSlots(), {5.5 / 28}, 6, 1},
      {"emptied slots are drawn again", {3, 20}, {0.0, 10.5 / 28, 19.5 / 28}, 20, 3},
      {"the one full slot left", {14}, {0.9, 0.1, 13.2 / 28}, 14, 3},
      {"an empty boneyard asks nothing", {}, {}, 0, 0},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState s = WithFullSlots(c.full);
    ListedRandom random(c.randoms);
    // Starting at -1 keeps a throwing call from matching the expected 0 of the empty case.
    int slot = -1;
    EXPECT_NO_THROW(slot = RandomFullSlot(s.position, random));
    EXPECT_EQ(slot, c.slot);
    EXPECT_EQ(random.asked, c.asked);
  }
}

struct FullCase {
  const char* name;
  std::vector<int> full;
  int count;
};

// Besides the count, every slot 1..kSetSize is checked against the list. Slots 0 and 29 lie
// outside the set and must read as not full.
TEST(BoneYardSlotFull, CountsAndAsksOnlyRealSlots) {
  const FullCase cases[] = {
      {"a fresh boneyard", AllSlots(), kSetSize},
      {"an empty boneyard", {}, 0},
      {"the first and last slot", {1, 28}, 2},
      {"a blank domino is a domino", {7}, 1},  // slot 7 holds 0-6
  };
  for (const FullCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState s = WithFullSlots(c.full);
    EXPECT_EQ(FullBoneYardSlots(s.position), c.count);
    // BoneYardHoldsADomino must agree with a nonzero count.
    EXPECT_EQ(BoneYardHoldsADomino(s.position), c.count > 0);
    for (int k = 1; k <= kSetSize; ++k) {
      const bool listed = std::find(c.full.begin(), c.full.end(), k) != c.full.end();
      EXPECT_EQ(BoneYardSlotFull(s.position, k), listed) << "slot " << k;
    }
    EXPECT_FALSE(BoneYardSlotFull(s.position, 0));
    EXPECT_FALSE(BoneYardSlotFull(s.position, 29));
  }
}

struct TakeCase {
  const char* name;
  int slot;
  bool intoPlayer;  // else the computer's hand
  int row;
};

// The expected return is the domino's pip total. Slot 9 holds (2, 6), so 8; slot 28 holds (0, 6),
// so 6.
TEST(TakeFromBoneYard, MovesTheDominoIntoTheRowAndEmptiesTheSlot) {
  const TakeCase cases[] = {
      {"into the player's first row", 9, true, 1},
      {"into the computer's 18th row", 28, false, 18},
      {"slot 7's blank into the player's hand", 7, true, 4},
  };
  for (const TakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s = WithFullSlots(AllSlots());
    const GameState before = s;
    // A reference into s, so whatever TakeFromBoneYard writes into the hand shows through it.
    PipTable& hand = c.intoPlayer ? s.position.playerHand : s.position.computerHand;
    // The pips are read before the take because the slot reads kEmptied afterwards.
    const int a = s.position.boneYard(c.slot, 1), b = s.position.boneYard(c.slot, 2);

    EXPECT_EQ(TakeFromBoneYard(s.position, c.slot, hand, c.row), a + b);

    EXPECT_EQ(hand(c.row, 1), a);
    EXPECT_EQ(hand(c.row, 2), b);
    EXPECT_EQ(s.position.boneYard(c.slot, 1), kEmptied);
    EXPECT_EQ(s.position.boneYard(c.slot, 2), kEmptied);
    // Nothing else moves.
    GameState expected = before;
    (c.intoPlayer ? expected.position.playerHand : expected.position.computerHand)(c.row, 1) = a;
    (c.intoPlayer ? expected.position.playerHand : expected.position.computerHand)(c.row, 2) = b;
    expected.position.boneYard(c.slot, 1) = expected.position.boneYard(c.slot, 2) = kEmptied;
    // Comparing the whole state catches a stray write to another row, the other hand or another
    // slot.
    EXPECT_TRUE(s == expected);
  }
}

}  // namespace
}  // namespace zarvane
