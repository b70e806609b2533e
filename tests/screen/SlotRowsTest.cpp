/*
 * Tests the slot geometry of the boneyard and both hand rows against a fake picture area that
 * records each drawing op. Each check clears the ops, draws one slot, then compares the single
 * filled box and its colour. Whether a slot is full, and what erasing a back does, are also
 * checked against the position tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FakePorts.h"
#include "screen/SlotRows.h"

namespace zarvane {
namespace {

using testing::FakePictureArea;
using testing::FakeWorld;
using OpKind = FakePictureArea::OpKind;
using Box4 = std::array<double, 4>;

// Packs the op's two corners into one array so a painted box compares against a single expected
// literal.
Box4 BoxOf(const FakePictureArea::Op& op) { return {op.x1, op.y1, op.x2, op.y2}; }

TEST(BoneYardRow, SlotsAre250SquaresEvery325AlongTheRow) {
  FakeWorld w;
  Game& g = w.game;
  g.screen.boneYardRowTop = 240;
  FakePictureArea& yard = w.main.Area(PictureId::BoneYard);
  const struct {
    int slot;
    double left;
  } cases[] = {{1, 75}, {2, 400}, {28, 8850}};
  // Left edges follow 75 + 325 × (slot − 1), so slot 28 gives 75 + 27 × 325 = 8850.
  for (const auto& c : cases) {
    EXPECT_EQ(BoneYardSlotLeft(c.slot), c.left) << "slot " << c.slot;
    yard.ForgetOps();
    FillBoneYardSlot(g, c.slot, 0x123456);
    ASSERT_EQ(yard.ops().size(), 1u);
    EXPECT_EQ(yard.ops()[0].kind, OpKind::FilledBox);
    EXPECT_EQ(yard.ops()[0].colour, 0x123456u);
    // The box is 250 across and runs down from the row top, from 240 to 490.
    EXPECT_EQ(BoxOf(yard.ops()[0]), (Box4{c.left, 240, c.left + 250, 490})) << "slot " << c.slot;
  }
}

TEST(BoneYardRow, ASlotIsFullExactlyWhenItsRowHoldsADomino) {
  FakeWorld w;
  Game& g = w.game;
  // Filling with kEmptied first leaves only row 5 holding a domino, so every other slot reads
  // empty.
  g.position.boneYard.Fill(kEmptied);
  g.position.boneYard(5, 1) = 0;
  g.position.boneYard(5, 2) = 4;
  EXPECT_TRUE(BoneYardSlotFull(g.position, 5));
  EXPECT_FALSE(BoneYardSlotFull(g.position, 6));
  // Outside the row there is no slot, and no table row to read.
  EXPECT_FALSE(BoneYardSlotFull(g.position, 0));
  EXPECT_FALSE(BoneYardSlotFull(g.position, 29));
}

TEST(PlayersHandRow, SlotsStandEvery350FromTheLeft) {
  // HandSlotLeft(18) = 50 + 17 × 350 = 6000.
  EXPECT_EQ(HandSlotLeft(1), 50);
  EXPECT_EQ(HandSlotLeft(2), 400);
  EXPECT_EQ(HandSlotLeft(18), 6000);
}

// Paints the computer's back in slot n and returns the box painted.
Box4 BackPainted(FakeWorld& w, int slot) {
  FakePictureArea& hand = w.main.Area(PictureId::Computers);
  hand.ForgetOps();
  DrawComputerBack(w.game, slot);
  EXPECT_EQ(hand.ops().size(), 1u);
  if (hand.ops().empty()) return {};
  EXPECT_EQ(hand.ops()[0].kind, OpKind::FilledBox);
  EXPECT_EQ(hand.ops()[0].colour, hand.ForeColour());
  return BoxOf(hand.ops()[0]);
}

TEST(ComputersHandRow, NineBacksALineAndTheTenthStartsTheSecondLine) {
  FakeWorld w;
  // The first line's top is 50 below the label (the fake's label is 240 high).
  const double top = 240 + 50;
  // Backs are 262 square and placed every 312 across, so slot 9 starts at 50 + 8 × 312 = 2546, and
  // slot 10 drops 312 to the second line.
  EXPECT_EQ(BackPainted(w, 1), (Box4{50, top, 312, top + 262}));
  EXPECT_EQ(BackPainted(w, 9), (Box4{2546, top, 2808, top + 262}));
  EXPECT_EQ(BackPainted(w, 10), (Box4{50, top + 312, 312, top + 574}));
  EXPECT_EQ(BackPainted(w, 18), (Box4{2546, top + 312, 2808, top + 574}));
}

// The back goes and only the back: the hand's count is the play code's.
TEST(EraseBack, PaintsTheSlotOverAndLeavesTheCount) {
  for (const int row : {3, 11}) {
    SCOPED_TRACE(row);
    FakeWorld w;
    Game& g = w.game;
    g.position.computerHand.Fill(kEmptied);
    g.position.computerHandRows = row;
    const Box4 slot = BackPainted(w, row);
    FakePictureArea& hand = w.main.Area(PictureId::Computers);
    hand.ForgetOps();
    EraseComputerBack(g, row);

    EXPECT_EQ(g.position.computerHandRows, row);
    ASSERT_EQ(hand.ops().size(), 1u);
    // The erase paints the same box in the area's back colour.
    EXPECT_EQ(hand.ops()[0].colour, hand.BackColour());
    EXPECT_EQ(BoxOf(hand.ops()[0]), slot);
  }
}

TEST(ComputersHandRow, ADominoDrawnIntoAGapShowsInThatSlot) {
  FakeWorld w;
  Game& g = w.game;
  FakePictureArea& hand = w.main.Area(PictureId::Computers);
  g.position.computerHand.Fill(kEmptied);
  for (int row = 1; row <= 5; ++row) {
    g.position.computerHand(row, 1) = 1;
    g.position.computerHand(row, 2) = row;
    DrawComputerBack(g, row);
  }
  g.position.computerHandRows = 5;
  // Emptying row 3 in the table before the erase makes a gap in the middle of five backs.
  g.position.computerHand(3, 1) = kEmptied;
  g.position.computerHand(3, 2) = kEmptied;
  EraseComputerBack(g, 3);
  auto centre = [&](int slot) {
    const Point corner = ComputerSlotCorner(g, slot);
    // 131 is half of the 262 back, so this samples the slot's centre.
    return hand.ColourAt(corner.left + 131, corner.top + 131);
  };
  ASSERT_EQ(centre(3), hand.BackColour());

  g.position.computerHand(3, 1) = 6;
  g.position.computerHand(3, 2) = 6;
  DrawComputerBack(g, 3);
  EXPECT_EQ(centre(3), hand.ForeColour());
  EXPECT_EQ(centre(6), hand.BackColour()) << "nothing lands after the last back";
  // Drawing into the gap refills slot 3 and leaves the row count at 5.
  EXPECT_EQ(g.position.computerHandRows, 5);
}

}  // namespace
}  // namespace zarvane
