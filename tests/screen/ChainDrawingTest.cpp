/*
 * Checks where dominoes laid on the two chains are placed and how they are drawn. FakeWorld
 * supplies picture areas that record each drawing op and a clock that counts pauses. The testing
 * helpers lay dominoes through the game and read back RowRectangle, the attach point where the
 * next row starts, and the halves drawn. The set domino is row 1 of both chains and each chain
 * grows outward from it, so every case lays row 1 first and then the later rows in order.
 * Parameterised suites cover row layout, the value on each half, and the blink of a new row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainGrowing.h"
#include "DrawnHalves.h"
#include "FakePorts.h"
#include "rules/ChainLayout.h"
#include "rules/Chains.h"
#include "screen/ChainDrawing.h"
#include "screen/Pause.h"

namespace zarvane {
namespace {

using testing::Attach;
using testing::AttachPoint;
using testing::DrawnHalves;
using testing::FakePictureArea;
using testing::FakeWorld;
using testing::LayOnChain;
using testing::LaySetDomino;
using testing::OpenEnd;
using testing::Rectangle;
using testing::RowRectangle;

using Op = FakePictureArea::Op;
using OpKind = FakePictureArea::OpKind;

// Gives readable failure messages and gtest parameter names.
std::string Name(Chain c) { return c == Chain::Left ? "left" : "right"; }

// Grows one chain from the set domino by a pattern of rows 2, 3, ...: 'd' a
// double, '.' any other domino. Values follow the chain so every row matches.
void Grow(Game& g, Chain chain, bool setDouble, const std::string& pattern) {
  // A double set domino is 0,0 and any other is 3,5, the same two starts that ChainLayout uses.
  if (setDouble) {
    LaySetDomino(g, 0, 0);
  } else {
    LaySetDomino(g, 3, 5);
  }
  for (char c : pattern) {
    const int touching = OpenEnd(g, chain);
    // The touching value is the open end. A '.' adds one mod 7, so its two values always differ
    // and it is never a double; for example, an open 6 lays 6,0.
    LayOnChain(g, chain, touching, c == 'd' ? touching : (touching + 1) % 7);
  }
}

struct ExpectedRow {
  int row;
  Rectangle rect;
  AttachPoint attachAfter;  // where the next row starts
};

struct LayoutCase {
  const char* name;
  Chain chain;
  bool setDouble;
  std::string pattern;  // rows 2 on
  std::vector<ExpectedRow> rows;
};

std::string Plain(int rows) { return std::string(static_cast<std::size_t>(rows), '.'); }

// Plain rows lie 600 wide and 300 tall; uprights are 300 by 600. The right chain runs right along
// y 3650, then turns up at row 8 into a column at x 8700. That column climbs 600 per row until row
// 12 tops out at y 950, and the chain then runs left along the top line, reaching x 3900 at row
// 20. The left chain mirrors this about x 4800, so its attach point is the left edge of each
// leftward row. A double lies across the line, centred on it: row 2's double spans y 3500 to 4100.
const LayoutCase kLayoutCases[] = {
    {"set domino, then a plain run out to the top line's end",
     Chain::Right,
     false,
     Plain(19),
     {{1, {4500, 3650, 5100, 3950}, {5100, 3650}},
      {2, {5100, 3650, 5700, 3950}, {5700, 3650}},
      {3, {5700, 3650, 6300, 3950}, {6300, 3650}},
      {4, {6300, 3650, 6900, 3950}, {6900, 3650}},
      {5, {6900, 3650, 7500, 3950}, {7500, 3650}},
      {6, {7500, 3650, 8100, 3950}, {8100, 3650}},
      {7, {8100, 3650, 8700, 3950}, {8700, 3650}},
      {8, {8700, 3350, 9000, 3950}, {8700, 3350}},
      {9, {8700, 2750, 9000, 3350}, {8700, 2750}},
      {10, {8700, 2150, 9000, 2750}, {8700, 2150}},
      {11, {8700, 1550, 9000, 2150}, {8700, 1550}},
      {12, {8700, 950, 9000, 1550}, {8700, 950}},
      {13, {8100, 950, 8700, 1250}, {8100, 950}},
      {14, {7500, 950, 8100, 1250}, {7500, 950}},
      {20, {3900, 950, 4500, 1250}, {3900, 950}}}},
    {"set domino, then a plain run out to the top line's end",
     Chain::Left,
     false,
     Plain(23),
     {{1, {4500, 3650, 5100, 3950}, {4500, 3650}},
      {2, {3900, 3650, 4500, 3950}, {3900, 3650}},
      {3, {3300, 3650, 3900, 3950}, {3300, 3650}},
      {4, {2700, 3650, 3300, 3950}, {2700, 3650}},
      {5, {2100, 3650, 2700, 3950}, {2100, 3650}},
      {6, {1500, 3650, 2100, 3950}, {1500, 3650}},
      {7, {900, 3650, 1500, 3950}, {900, 3650}},
      {8, {600, 3350, 900, 3950}, {600, 3350}},
      {12, {600, 950, 900, 1550}, {600, 950}},
      {13, {900, 950, 1500, 1250}, {1500, 950}},
      {14, {1500, 950, 2100, 1250}, {2100, 950}},
      {24, {7500, 950, 8100, 1250}, {8100, 950}}}},
    {"a double set domino",
     Chain::Right,
     true,
     ".",
     {{1, {4500, 3500, 4800, 4100}, {4800, 3650}}, {2, {4800, 3650, 5400, 3950}, {5400, 3650}}}},
    {"a double set domino",
     Chain::Left,
     true,
     ".",
     {{1, {4500, 3500, 4800, 4100}, {4500, 3650}}, {2, {3900, 3650, 4500, 3950}, {3900, 3650}}}},
    {"a double at row 2",
     Chain::Right,
     false,
     "d.",
     {{2, {5100, 3500, 5400, 4100}, {5400, 3650}}, {3, {5400, 3650, 6000, 3950}, {6000, 3650}}}},
    {"a double at row 2",
     Chain::Left,
     false,
     "d.",
     {{2, {4200, 3500, 4500, 4100}, {4200, 3650}}, {3, {3600, 3650, 4200, 3950}, {3600, 3650}}}},
    {"a double across the turn at row 8",
     Chain::Right,
     false,
     "......d.",
     {{8, {8250, 3350, 8850, 3650}, {8400, 3350}}, {9, {8400, 2750, 8700, 3350}, {8400, 2750}}}},
    {"a double across the turn at row 8",
     Chain::Left,
     false,
     "......d.",
     {{8, {750, 3350, 1350, 3650}, {900, 3350}}, {9, {900, 2750, 1200, 3350}, {900, 2750}}}},
    {"a double topping the column at row 12, row 13 lying on it",
     Chain::Right,
     false,
     "..........d..",
     {{12, {8550, 1250, 9150, 1550}, {8700, 1250}},
      {13, {8400, 950, 9000, 1250}, {8400, 950}},
      {14, {7800, 950, 8400, 1250}, {7800, 950}}}},
    {"a double topping the column at row 12, row 13 lying on it",
     Chain::Left,
     false,
     "..........d..",
     {{12, {450, 1250, 1050, 1550}, {600, 1250}},
      {13, {600, 950, 1200, 1250}, {1200, 950}},
      {14, {1200, 950, 1800, 1250}, {1800, 950}}}},
    {"a double upright at row 13",
     Chain::Right,
     false,
     "...........d.",
     {{13, {8400, 800, 8700, 1400}, {8400, 950}}, {14, {7800, 950, 8400, 1250}, {7800, 950}}}},
    {"a double upright at row 13",
     Chain::Left,
     false,
     "...........d.",
     {{13, {900, 800, 1200, 1400}, {1200, 950}}, {14, {1200, 950, 1800, 1250}, {1800, 950}}}},

    // Beyond the fixed rows: the top line runs on to row 24, row 25 turns down
    // under row 24's outer half, and rows 26 to 28 come back along a middle line.
    {"plain rows past the top line",
     Chain::Right,
     false,
     Plain(27),
     {{21, {3300, 950, 3900, 1250}, {3300, 950}},
      {24, {1500, 950, 2100, 1250}, {1500, 950}},
      {25, {1500, 1250, 1800, 1850}, {1500, 1850}},
      {26, {1800, 1550, 2400, 1850}, {2400, 1550}},
      {27, {2400, 1550, 3000, 1850}, {3000, 1550}},
      {28, {3000, 1550, 3600, 1850}, {3600, 1550}}}},
    {"plain rows past the top line",
     Chain::Left,
     false,
     Plain(27),
     {{25, {7800, 1250, 8100, 1850}, {7800, 1850}},
      {26, {7200, 1550, 7800, 1850}, {7200, 1550}},
      {27, {6600, 1550, 7200, 1850}, {6600, 1550}},
      {28, {6000, 1550, 6600, 1850}, {6000, 1550}}}},
    {"a double across the turn down at row 25",
     Chain::Right,
     false,
     Plain(23) + "d.d.",
     {{25, {1500, 1250, 2100, 1550}, {1500, 1550}},
      {26, {1500, 1550, 2100, 1850}, {2100, 1550}},
      {27, {2100, 1400, 2400, 2000}, {2400, 1550}},
      {28, {2400, 1550, 3000, 1850}, {3000, 1550}}}},
    {"a double across the turn down at row 25",
     Chain::Left,
     false,
     Plain(23) + "d.d.",
     {{25, {7500, 1250, 8100, 1550}, {7800, 1550}},
      {26, {7500, 1550, 8100, 1850}, {7500, 1550}},
      {27, {7200, 1400, 7500, 2000}, {7200, 1550}},
      {28, {6600, 1550, 7200, 1850}, {6600, 1550}}}},
    {"a double ending the top line, another turning back",
     Chain::Right,
     false,
     Plain(22) + "d.d.",
     {{24, {1800, 800, 2100, 1400}, {1800, 950}},
      {25, {1800, 1400, 2100, 2000}, {1800, 2000}},
      {26, {2100, 1550, 2400, 2150}, {2400, 1700}},
      {27, {2400, 1700, 3000, 2000}, {3000, 1700}}}},
    {"a double ending the top line, another turning back",
     Chain::Left,
     false,
     Plain(22) + "d.d.",
     {{24, {7500, 800, 7800, 1400}, {7800, 950}},
      {25, {7500, 1400, 7800, 2000}, {7500, 2000}},
      {26, {7200, 1550, 7500, 2150}, {7200, 1700}},
      {27, {6600, 1700, 7200, 2000}, {6600, 1700}}}},
};

// gtest prints a parameter with this, so a failure names both the chain and the case.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << Name(c.chain) << " chain, " << c.name; }

class ChainLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ChainLayout, PutsEachRowWhereTheChainRunsAndMovesTheAttachPoint) {
  const LayoutCase& c = GetParam();
  FakeWorld w;
  Game& g = w.game;
  if (c.setDouble) {
    LaySetDomino(g, 0, 0);
  } else {
    LaySetDomino(g, 3, 5);
  }
  // attachAfter[0] is the attach point after row 1, so attachAfter[row - 1] is the point after
  // that row. Rows a case does not list are laid but not checked.
  std::vector<AttachPoint> attachAfter{Attach(g, c.chain)};
  for (char row : c.pattern) {
    const int touching = OpenEnd(g, c.chain);
    // The same growth rule as Grow, written out here so the attach point can be recorded after
    // each row.
    LayOnChain(g, c.chain, touching, row == 'd' ? touching : (touching + 1) % 7);
    attachAfter.push_back(Attach(g, c.chain));
  }
  for (const ExpectedRow& e : c.rows) {
    EXPECT_EQ(RowRectangle(g, c.chain, e.row), e.rect) << Name(c.chain) << " row " << e.row;
    EXPECT_EQ(attachAfter[static_cast<std::size_t>(e.row - 1)], e.attachAfter) << Name(c.chain) << " row " << e.row;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ChainLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                           // Case names repeat across both chains and contain spaces, which gtest
                           // names may not, so each name is built from the chain and the index.
                           std::string name = Name(info.param.chain) + "_" + std::to_string(info.index);
                           return name;
                         });

TEST(SetDomino, WritesRowOneOfBothTablesAndShowsTheLeftOpenEndOnTheLeft) {
  FakeWorld w;
  Game& g = w.game;
  // Disabled first, so the check below shows that laying the set domino enables it.
  g.ui.main.SetMenuEnabled(MenuId::SaveGame, false);
  LaySetDomino(g, 3, 5);

  // Row 1 is one rectangle in both chains. Its left half shows 3, the left open end, and its right
  // half shows 5.
  const Rectangle rect{4500, 3650, 5100, 3950};
  EXPECT_EQ(RowRectangle(g, Chain::Left, 1), rect);
  EXPECT_EQ(RowRectangle(g, Chain::Right, 1), rect);
  EXPECT_EQ(g.position.leftChain(1, 3), 3);
  EXPECT_EQ(g.position.rightChain(1, 3), 5);
  EXPECT_EQ(Attach(g, Chain::Left), (AttachPoint{4500, 3650}));
  EXPECT_EQ(Attach(g, Chain::Right), (AttachPoint{5100, 3650}));
  EXPECT_TRUE(w.main.menus[MenuId::SaveGame]) << "laying the set domino enables the game menus";

  const auto& ops = w.main.Area(PictureId::View).ops();
  for (const Op& op : ops) {
    EXPECT_NE(op.kind, OpKind::FilledBox) << "the set domino is not blinked";
  }
  const auto halves = DrawnHalves(ops);
  // Exactly two halves, because the set domino is drawn once and not blinked.
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(halves[0].x, 4500);
  EXPECT_EQ(halves[0].y, 3650);
  EXPECT_EQ(halves[0].pips, 3);
  EXPECT_EQ(halves[1].x, 4800);
  EXPECT_EQ(halves[1].y, 3650);
  EXPECT_EQ(halves[1].pips, 5);
}

TEST(SetDomino, ADoubleStandsUprightWithItsHalvesOneAboveTheOther) {
  FakeWorld w;
  LaySetDomino(w.game, 6, 6);
  const auto halves = DrawnHalves(w.main.Area(PictureId::View).ops());
  ASSERT_EQ(halves.size(), 2u);
  // An upright double: both halves sit at x 4500, the second 300 below the first, and neither is a
  // six lying across.
  EXPECT_EQ((std::array<double, 4>{halves[0].x, halves[0].y, halves[1].x, halves[1].y}),
            (std::array<double, 4>{4500, 3500, 4500, 3800}));
  EXPECT_FALSE(halves[0].sixAcross);
  EXPECT_FALSE(halves[1].sixAcross);
}

TEST(SetDomino, DoesNothingOnceTheLeftChainHasGrown) {
  FakeWorld w;
  Game& g = w.game;
  LaySetDomino(g, 3, 5);
  LayOnChain(g, Chain::Left, 3, 1);
  // Once the left chain has a row 2, PlaceSetDomino must change neither the record nor the view.
  // ForgetOps clears the earlier drawing, so any op seen afterwards came from this call.
  const GameState before = g.record();
  w.main.Area(PictureId::View).ForgetOps();
  PlaceSetDomino(g);
  EXPECT_EQ(g.record(), before);
  EXPECT_TRUE(w.main.Area(PictureId::View).ops().empty());
}

TEST(ChainPlacement, RowOneMatchesNoLineAndIsLeftAlone) {
  FakeWorld w;
  Game& g = w.game;
  LaySetDomino(g, 3, 5);
  const GameState before = g.record();
  w.main.Area(PictureId::View).ForgetOps();
  // With only the set domino laid, neither chain placement may change the record or draw anything.
  Launch(g, PlaceOnLeftChain(g));
  Launch(g, PlaceOnRightChain(g));
  EXPECT_EQ(g.record(), before);
  EXPECT_TRUE(w.main.Area(PictureId::View).ops().empty());
}

struct HalvesCase {
  const char* name;
  Chain chain;
  std::string before;  // rows laid before the one watched, as in Grow
  int touching, open;  // the watched row
  // Corners of the first and second halves, in the order they are drawn.
  double firstX, firstY, secondX, secondY;
  int firstValue, secondValue;
  bool sixAcross;  // for a six: the domino lies horizontally
};

// Which value lands on which half: the touching value on the half against the
// previous row, the open value on the outer half.
const HalvesCase kHalvesCases[] = {
    {"right base line", Chain::Right, "", 5, 2, 5100, 3650, 5400, 3650, 5, 2, false},
    {"left base line", Chain::Left, "", 3, 1, 3900, 3650, 4200, 3650, 1, 3, false},
    {"right turn up", Chain::Right, Plain(6), 4, 1, 8700, 3350, 8700, 3650, 1, 4, false},
    {"left turn up", Chain::Left, Plain(6), 4, 1, 600, 3350, 600, 3650, 1, 4, false},
    {"right column", Chain::Right, Plain(7), 4, 2, 8700, 2750, 8700, 3050, 2, 4, false},
    {"right top line", Chain::Right, Plain(11), 4, 2, 8100, 950, 8400, 950, 2, 4, false},
    {"left top line", Chain::Left, Plain(11), 4, 2, 900, 950, 1200, 950, 4, 2, false},
    {"right turn down", Chain::Right, Plain(23), 4, 2, 1500, 1250, 1500, 1550, 4, 2, false},
    {"left turn down", Chain::Left, Plain(23), 4, 2, 7800, 1250, 7800, 1550, 4, 2, false},
    {"right middle line", Chain::Right, Plain(24), 4, 2, 1800, 1550, 2100, 1550, 4, 2, false},
    {"left middle line", Chain::Left, Plain(24), 4, 2, 7200, 1550, 7500, 1550, 2, 4, false},
    {"a six on the base line", Chain::Right, "", 6, 1, 5100, 3650, 5400, 3650, 6, 1, true},
    {"a six in the column", Chain::Right, Plain(7), 6, 1, 8700, 2750, 8700, 3050, 1, 6, false},
    {"a double six across the base line", Chain::Right, "", 6, 6, 5100, 3500, 5100, 3800, 6, 6, false},
    {"a double six across the turn up", Chain::Right, Plain(6), 6, 6, 8250, 3350, 8550, 3350, 6, 6, true},
};

void PrintTo(const HalvesCase& c, std::ostream* os) { *os << c.name; }

class ChainHalves : public ::testing::TestWithParam<HalvesCase> {};

TEST_P(ChainHalves, DrawsEachValueOnItsHalf) {
  const HalvesCase& c = GetParam();
  FakeWorld w;
  Game& g = w.game;
  // Every case grows from the 3,5 set domino. The ops of that growth are forgotten, so only the
  // watched row's halves are read.
  Grow(g, c.chain, false, c.before);
  w.main.Area(PictureId::View).ForgetOps();
  LayOnChain(g, c.chain, c.touching, c.open);

  const auto halves = DrawnHalves(w.main.Area(PictureId::View).ops());
  ASSERT_EQ(halves.size(), 2u) << c.name;
  EXPECT_EQ((std::array<double, 2>{halves[0].x, halves[0].y}), (std::array<double, 2>{c.firstX, c.firstY})) << c.name;
  EXPECT_EQ((std::array<double, 2>{halves[1].x, halves[1].y}), (std::array<double, 2>{c.secondX, c.secondY})) << c.name;
  EXPECT_EQ(halves[0].pips, c.firstValue) << c.name;
  EXPECT_EQ(halves[1].pips, c.secondValue) << c.name;
  for (const auto& half : halves) {
    // sixAcross is read only for halves showing six, the value whose pips are laid out differently
    // lying across and standing upright.
    if (half.pips == 6) {
      EXPECT_EQ(half.sixAcross, c.sixAcross) << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ChainHalves, ::testing::ValuesIn(kHalvesCases));

class ChainBlink : public ::testing::TestWithParam<Chain> {};

TEST_P(ChainBlink, FlashesWhiteAndGreyTwiceWithPausesAndEndsGrey) {
  const Chain chain = GetParam();
  FakeWorld w;
  Game& g = w.game;
  LaySetDomino(g, 3, 5);
  FakePictureArea& view = w.main.Area(PictureId::View);
  view.ForgetOps();
  // Count the paints at moments between the pauses' ends.
  std::vector<std::size_t> paintedBy;
  // 0.2 is waited in all. One box per pause shows up as a count rising by one at each sample,
  // while two boxes painted with no pause between them would show up as a jump.
  for (double at : {0.025, 0.075, 0.125, 0.175}) {
    w.clock.After(at, [&] { paintedBy.push_back(view.ops().size()); });
  }
  const double waitedBefore = w.clock.totalWaited;
  LayOnChain(g, chain, OpenEnd(g, chain), 2);

  EXPECT_EQ(paintedBy, (std::vector<std::size_t>{1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(w.clock.totalWaited - waitedBefore, 0.2);
  const auto& ops = view.ops();
  // ASSERT, so the four boxes can then be indexed.
  ASSERT_GE(ops.size(), 4u);
  const Rectangle rect = RowRectangle(g, chain, 2);
  // White, grey, white, grey over the new row's rectangle; the row ends grey, and its halves are
  // drawn after that.
  const Colour expected[] = {kBrightWhite, kDarkGrey, kBrightWhite, kDarkGrey};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ops[i].kind, OpKind::FilledBox) << i;
    EXPECT_EQ(ops[i].colour, expected[i]) << i;
    // Op coordinates are doubles, so they are cut to int to compare with a Rectangle.
    EXPECT_EQ((Rectangle{int(ops[i].x1), int(ops[i].y1), int(ops[i].x2), int(ops[i].y2)}), rect) << i;
  }
  for (std::size_t i = 4; i < ops.size(); ++i) EXPECT_NE(ops[i].kind, OpKind::FilledBox);
  EXPECT_EQ(DrawnHalves(ops).size(), 2u);
}

TEST_P(ChainBlink, WhileRestoringPaintsOneBlackBoxWithoutPausing) {
  const Chain chain = GetParam();
  FakeWorld w;
  Game& g = w.game;
  LaySetDomino(g, 3, 5);
  // With restoring set, the blink becomes a single black box with no pause.
  g.screen.restoring = true;
  FakePictureArea& view = w.main.Area(PictureId::View);
  view.ForgetOps();
  // Both counters are read, because a pause could show up in either one: events processed or time
  // waited.
  const int processed = w.clock.processEventsCalls;
  const double waited = w.clock.totalWaited;
  LayOnChain(g, chain, OpenEnd(g, chain), 2);

  EXPECT_EQ(w.clock.processEventsCalls, processed) << "no pause at all";
  EXPECT_EQ(w.clock.totalWaited, waited);
  const auto& ops = view.ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].kind, OpKind::FilledBox);
  EXPECT_EQ(ops[0].colour, kBlack);
  EXPECT_EQ((Rectangle{int(ops[0].x1), int(ops[0].y1), int(ops[0].x2), int(ops[0].y2)}), RowRectangle(g, chain, 2));
  for (std::size_t i = 1; i < ops.size(); ++i) EXPECT_NE(ops[i].kind, OpKind::FilledBox);
  EXPECT_EQ(DrawnHalves(ops).size(), 2u);
}

// Named by chain, so the runs read left and right.
INSTANTIATE_TEST_SUITE_P(BothChains, ChainBlink, ::testing::Values(Chain::Left, Chain::Right),
                         [](const ::testing::TestParamInfo<Chain>& info) { return Name(info.param); });

}  // namespace
}  // namespace zarvane
