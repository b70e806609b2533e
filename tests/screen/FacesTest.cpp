/*
 * Checks how a single half and a hand domino are drawn. DrawHalf takes a target, where 0 means the
 * play field view and 1 the player's hand, plus a corner, a value and an orientation. It draws a
 * 300-square face outlined brown and filled black, then one circle of radius 13 for each pip, and
 * leaves lastDrawX and lastDrawY as they were. A value of 7, a negative value, and targets 2 and
 * -1 draw nothing. DrawDomino draws the upper value at the corner and the lower value 300 below
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DrawnHalves.h"
#include "FakePorts.h"
#include "screen/Faces.h"

namespace zarvane {
namespace {

using testing::DrawnHalves;
using testing::FakePictureArea;
using testing::FakeWorld;
using OpKind = FakePictureArea::OpKind;

using Centres = std::vector<std::pair<double, double>>;

struct FaceCase {
  int value;
  Orientation orientation;
  Centres pips;  // offsets from the half's corner, in drawing order
};

void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << c.value << (c.orientation == Orientation::Vertical ? " upright" : " lying");
}

// Offsets are measured from the face's corner on a 300 square: 75 and 225 are the outer pip lines
// and 150 is the centre. Two and three come out the same in either orientation. An upright six
// lays two columns at x 75 and 225; a lying six lays two rows at y 75 and 225.
const FaceCase kFaces[] = {
    {0, Orientation::Vertical, {}},
    {1, Orientation::Vertical, {{150, 150}}},
    {2, Orientation::Vertical, {{75, 75}, {225, 225}}},
    {2, Orientation::Horizontal, {{75, 75}, {225, 225}}},
    {3, Orientation::Vertical, {{75, 75}, {225, 225}, {150, 150}}},
    {3, Orientation::Horizontal, {{75, 75}, {225, 225}, {150, 150}}},
    {4, Orientation::Vertical, {{75, 75}, {225, 75}, {75, 225}, {225, 225}}},
    {5, Orientation::Horizontal, {{75, 75}, {225, 75}, {75, 225}, {225, 225}, {150, 150}}},
    {6, Orientation::Vertical, {{75, 75}, {75, 150}, {75, 225}, {225, 75}, {225, 150}, {225, 225}}},
    {6, Orientation::Horizontal, {{75, 75}, {150, 75}, {225, 75}, {75, 225}, {150, 225}, {225, 225}}},
};

class Face : public ::testing::TestWithParam<FaceCase> {};

TEST_P(Face, IsABrownEdgedBlackSquareWithBrightWhitePipsInOrder) {
  const FaceCase& c = GetParam();
  FakeWorld w;
  Game& g = w.game;
  g.position.lastDrawArea = 0;
  g.screen.lastDrawX = 1234.5;  // the play field's scale leaves fractions
  g.screen.lastDrawY = 700;
  DrawHalf(g, g.position.lastDrawArea, g.screen.lastDrawX, g.screen.lastDrawY, c.value, c.orientation);

  const auto& ops = w.main.Area(PictureId::View).ops();
  // One op for the face plus one for each pip, so a blank draws the face alone.
  ASSERT_EQ(ops.size(), 1 + c.pips.size());
  EXPECT_EQ(ops[0].kind, OpKind::OutlinedBox);
  EXPECT_EQ((std::vector<double>{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
            (std::vector<double>{1234.5, 700, 1534.5, 1000}));
  EXPECT_EQ(ops[0].colour, kBrown);
  EXPECT_EQ(ops[0].fill, kBlack) << "the face is black";
  for (std::size_t i = 0; i < c.pips.size(); ++i) {
    const auto& pip = ops[i + 1];
    EXPECT_EQ(pip.kind, OpKind::Circle) << "pip " << i;
    EXPECT_EQ(pip.x1, 1234.5 + c.pips[i].first) << "pip " << i;
    EXPECT_EQ(pip.y1, 700 + c.pips[i].second) << "pip " << i;
    // For a circle op, x2 holds the radius.
    EXPECT_EQ(pip.x2, 13) << "radius of pip " << i;
    EXPECT_EQ(pip.colour, kBrightWhite) << "pip " << i;
    EXPECT_EQ(pip.fill, kBrightWhite) << "pip " << i;
  }
  // The area's fill colour is left as the last op set it: black after a blank face, bright white
  // once pips are drawn.
  EXPECT_EQ(g.PlayFieldPicture().FillColour(), c.value == 0 ? kBlack : kBrightWhite);
  EXPECT_EQ(g.screen.lastDrawX, 1234.5);
  EXPECT_EQ(g.screen.lastDrawY, 700);
}

INSTANTIATE_TEST_SUITE_P(EveryValue, Face, ::testing::ValuesIn(kFaces));

TEST(Face, GoesIntoThePlayersHandWhenTheTargetIsOne) {
  FakeWorld w;
  Game& g = w.game;
  g.position.lastDrawArea = 1;
  DrawHalf(g, g.position.lastDrawArea, g.screen.lastDrawX, g.screen.lastDrawY, 4, Orientation::Vertical);
  // Five ops: the face and four pips.
  EXPECT_EQ(w.main.Area(PictureId::Players).ops().size(), 5u);
  EXPECT_TRUE(w.main.Area(PictureId::View).ops().empty());
}

struct NothingCase {
  const char* name;
  int target, value;
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

class NoFace : public ::testing::TestWithParam<NothingCase> {};

TEST_P(NoFace, LeavesEveryAreaAlone) {
  const NothingCase& c = GetParam();
  FakeWorld w;
  Game& g = w.game;
  g.position.lastDrawArea = c.target;
  DrawHalf(g, g.position.lastDrawArea, g.screen.lastDrawX, g.screen.lastDrawY, c.value, Orientation::Horizontal);
  for (PictureId id : {PictureId::View, PictureId::Players, PictureId::Computers, PictureId::BoneYard}) {
    EXPECT_TRUE(w.main.Area(id).ops().empty());
    // Compared with a fresh FakeWorld's area, so not even the fill state may change.
    EXPECT_EQ(w.main.Area(id).FillColour(), FakeWorld().main.Area(id).FillColour());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoFace,
                         ::testing::Values(NothingCase{"an emptied place, 7", 0, 7}, NothingCase{"7 in the hand", 1, 7},
                                           NothingCase{"a value below 0", 0, -1}, NothingCase{"target 2", 2, 3},
                                           NothingCase{"target -1", -1, 0}));

struct HandCase {
  const char* name;
  int upper, lower;
  int halvesDrawn;
  int drawYAfter;  // lastDrawY was 200
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class HandDomino : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandDomino, DrawsItsRowUprightAndLeavesDrawYOnTheLastHalf) {
  const HandCase& c = GetParam();
  FakeWorld w;
  Game& g = w.game;
  g.position.playerHandRows = 4;
  g.position.playerHand(3, 1) = 1;  // the row before must not be the one drawn
  g.position.playerHand(3, 2) = 1;
  g.position.playerHand(4, 1) = c.upper;
  g.position.playerHand(4, 2) = c.lower;
  g.position.lastDrawArea = 1;
  g.screen.lastDrawX = 400;
  g.screen.lastDrawY = 200;
  // The values come from the last counted row, row 4, not from row 3.
  DrawDomino(g, g.position.lastDrawArea, g.screen.lastDrawX, g.screen.lastDrawY,
             g.position.playerHand(g.position.playerHandRows, 1), g.position.playerHand(g.position.playerHandRows, 2),
             Orientation::Vertical);

  const auto halves = DrawnHalves(w.main.Area(PictureId::Players).ops());
  ASSERT_EQ(static_cast<int>(halves.size()), c.halvesDrawn);
  // The upper half is checked only when it is drawn with a real value.
  if (c.halvesDrawn >= 1 && c.upper <= 6) {
    EXPECT_EQ(halves[0].pips, c.upper);
    EXPECT_EQ(halves[0].y, 200);
    EXPECT_FALSE(halves[0].sixAcross) << "a hand domino stands upright";
  }
  if (c.halvesDrawn == 2) {
    EXPECT_EQ(halves[1].pips, c.lower);
    EXPECT_EQ(halves[1].x, 400);
    // The lower half sits 300 below the upper one, at the same x: 200 + 300 = 500.
    EXPECT_EQ(halves[1].y, 500);
    EXPECT_FALSE(halves[1].sixAcross);
  }
  EXPECT_EQ(g.screen.lastDrawX, 400);
  EXPECT_EQ(g.screen.lastDrawY, c.drawYAfter);
}

// With an emptied lower value, one half is drawn and lastDrawY stays at 200, because only a drawn
// lower half moves it. An emptied row draws nothing.
INSTANTIATE_TEST_SUITE_P(Rows, HandDomino,
                         ::testing::Values(HandCase{"five over three", 5, 3, 2, 500},
                                           HandCase{"six over blank", 6, 0, 2, 500},
                                           HandCase{"blank over six", 0, 6, 2, 500},
                                           HandCase{"an emptied lower value", 4, 7, 1, 200},
                                           HandCase{"an emptied row", 7, 7, 0, 200}));

}  // namespace
}  // namespace zarvane
