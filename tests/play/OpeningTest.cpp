/*
 * Drives the opening of a game through a FakeWorld. First comes the draw for who starts: phase 0
 * before the click, phase 9 while the result is shown. Then the two hands of seven are dealt
 * (phase 1, or phase 10 while the computer counts down its draws), then the starting side chooses
 * the set domino (phase 2), and play begins in phase 3. Computer picks are steered by queuing
 * values in w.random, consumed in order, while pauses advance a virtual clock. During schedules
 * checks inside those pauses, and TearDown fails if any scheduled check never ran. Dominoes are
 * found by their pips, because slots depend on the shuffle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Driving.h"
#include "FakePorts.h"
#include "GameMenus.h"
#include "play/BoneYardClick.h"
#include "play/DrawingAndPassing.h"
#include "play/GameConditions.h"
#include "play/NewDeal.h"
#include "play/PlayersMove.h"
#include "rules/Fits.h"
#include "rules/Texts.h"
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {
namespace {

using namespace zarvane::testing;
using BoneYard = PipTable;

struct Domino {
  int a, b;  // first pip never above the second, as the boneyard holds them
};

// Linear search over the 28 slots. On a miss it records a failure and returns slot 1, so the test
// carries on.
int SlotIn(const BoneYard& boneYard, Domino d) {
  for (int k = 1; k <= 28; ++k) {
    if (boneYard(k, 1) == d.a && boneYard(k, 2) == d.b) return k;
  }
  ADD_FAILURE() << "no full slot holds " << d.a << "-" << d.b;
  return 1;
}

// Sums both pips of each domino: {5, 6} alone gives 11.
int Total(const std::vector<Domino>& hand) {
  int sum = 0;
  for (Domino d : hand) sum += d.a + d.b;
  return sum;
}

// The value that makes a random pick among 28 slots land on the slot given.
double PickOf(int slot) { return (slot - 0.5) / 28; }

// A fixed shuffle for the deal that follows a decided draw, so that a test can
// aim the computer's picks at known dominoes.
std::vector<double> FixedShuffle() {
  std::vector<double> values;
  // 17 and 28 share no factor, so k*17 mod 28 visits each of 0 to 27 once: k = 0 gives 0.5/28 and
  // k = 1 gives 17.5/28.
  for (int k = 0; k < 28; ++k) values.push_back(((k * 17) % 28 + 0.5) / 28);
  return values;
}

// Runs the same shuffle in a separate world, so a test can learn where each domino will lie after
// the real deal without disturbing w.
BoneYard DealtWith(const std::vector<double>& shuffle) {
  FakeWorld scratch;
  scratch.random.values.assign(shuffle.begin(), shuffle.end());
  NewDeal(scratch.game);
  return scratch.game.position.boneYard;
}

// SetUp starts with "mary", and the expected texts carry the capitalised name.
const std::string kWhoPlaysFirst = text::WhoPlaysFirstPrompt("Mary");
const std::string kPlayerClicksSeven = text::ClickOnSevenInTheBoneYard("Mary");

// Eight messages: the opening line, one per further draw, and a final empty message.
std::vector<std::string> ComputerCountDown() {
  return {"The Computer will Select 7 Dominos from the BoneYard",
          "The Computer will Draw 6 more Dominos from the BoneYard",
          "The Computer will Draw 5 more Dominos from the BoneYard",
          "The Computer will Draw 4 more Dominos from the BoneYard",
          "The Computer will Draw 3 more Dominos from the BoneYard",
          "The Computer will Draw 2 more Dominos from the BoneYard",
          "The Computer will Draw 1 more Domino from the BoneYard",
          ""};
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class OpeningTest : public ::testing::Test {
 protected:
  // Messages from the start-up are dropped, so each test compares only its own.
  void SetUp() override {
    StartWithName(w, "mary");
    w.main.messages.clear();
  }

  // Catches a During check whose time fell outside every pause that ran.
  void TearDown() override { EXPECT_EQ(probesRun, probesScheduled) << "a check meant to run during a pause never ran"; }

  // Runs a check (or a click) t seconds of virtual time from now, inside whatever pause is running then.
  void During(double t, std::function<void()> check) {
    ++probesScheduled;
    // probesRun is counted before check runs, so a failing ASSERT inside check still counts it as
    // run.
    w.clock.After(t, [this, check = std::move(check)] {
      ++probesRun;
      check();
    });
  }

  int SlotOf(Domino d) const { return SlotIn(g.position.boneYard, d); }
  void QueuePick(int slot) { w.random.values.push_back(PickOf(slot)); }

  // A slot that is not full counts as emptied; the tie test shows such slots hold 7-7.
  int EmptiedSlots() const {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += BoneYardSlotFull(g.position, k) ? 0 : 1;
    return n;
  }

  // Samples the slot's centre, 125 in from its left edge and top.
  Colour SlotColour(int k) {
    return *w.main.Area(PictureId::BoneYard).ColourAt(BoneYardSlotLeft(k) + 125, g.screen.boneYardRowTop + 125);
  }
  bool SlotPaintedFull(int k) { return SlotColour(k) == g.ui.main.Picture(PictureId::BoneYard).ForeColour(); }
  bool SlotPaintedEmpty(int k) { return SlotColour(k) == g.ui.main.Picture(PictureId::BoneYard).BackColour(); }

  // Whether the play field shows something at the top-left corner of a domino drawn at (x, y).
  bool ViewShowsDominoAt(double x, double y) {
    // Looks 5 units inside the corner, where a drawn domino differs from the background.
    return *w.main.Area(PictureId::View).ColourAt(x + 5, y + 5) != w.main.Area(PictureId::View).BackColour();
  }

  // The label's left edge plus half its width.
  double LabelCentre(LabelId label) const { return w.main.labels.at(label).left + w.main.LabelWidth(label) / 2; }

  // The player draws 0-1 and the computer 5-6: the computer starts and, in the
  // same click, draws the seven given (in that order) from a deal made with FixedShuffle.
  void ComputerWinsTheDraw(const std::vector<Domino>& computerSeven) {
    // The deal after the draw is predicted first, so the computer's seven can be aimed by slot.
    const BoneYard next = DealtWith(FixedShuffle());
    QueuePick(SlotOf({5, 6}));
    // Values are used in order: the computer's draw pick, the 28 shuffle draws, then the seven
    // picks.
    for (double u : FixedShuffle()) w.random.values.push_back(u);
    for (Domino d : computerSeven) w.random.values.push_back(PickOf(SlotIn(next, d)));
    ClickBoneYardSlot(g, SlotOf({0, 1}));
  }

  // The player draws 6-6 and the computer 0-0: the player starts.
  void PlayerWinsTheDraw() {
    // 12 against 0, so the player starts, and no more values are queued because the player draws
    // its own seven.
    QueuePick(SlotOf({0, 0}));
    ClickBoneYardSlot(g, SlotOf({6, 6}));
  }

  void ClickEach(const std::vector<Domino>& dominoes) {
    for (Domino d : dominoes) ClickBoneYardSlot(g, SlotOf(d));
  }

  FakeWorld w;
  // Binds to w's game, so w must be declared before it.
  Game& g = w.game;
  int probesScheduled = 0;
  int probesRun = 0;
};

using OpeningDraw = OpeningTest;
using OpeningDeal = OpeningTest;
using OpeningGuards = OpeningTest;

// The first pause ends at 1.5 and the second at 3.0 seconds of virtual time, so checks at 0.75 and
// 2.25 fall one in each.
TEST_F(OpeningDraw, PlayerWithTheHigherTotalStartsAfterTheDrawIsShownInPhaseNine) {
  ASSERT_EQ(g.position.phase, 0);
  ASSERT_EQ(w.main.message, kWhoPlaysFirst);
  const int mine = SlotOf({5, 6}), theirs = SlotOf({2, 3});
  // The computer's pick is queued before the click that consumes it.
  QueuePick(theirs);

  During(0.75, [&] {
    EXPECT_EQ(g.position.phase, 9);
    EXPECT_EQ(w.main.message, "Mary, The Computer is Thinking....");
    EXPECT_EQ(w.main.playerPlayed, "5-6");
    EXPECT_EQ(w.main.computerPlayed, "");
    const auto& label = w.main.labels.at(LabelId::PlayerSelect);
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.caption, "Mary's Score is 11");
    // The label is centred 150 right of the domino drawn at x 3000 and sits 100 below 2000 + 600.
    EXPECT_DOUBLE_EQ(LabelCentre(LabelId::PlayerSelect), 3000 + 150);
    EXPECT_DOUBLE_EQ(label.top, 2000 + 600 + 100);
    EXPECT_FALSE(w.main.labels.at(LabelId::ComputersSelect).visible);
    EXPECT_TRUE(ViewShowsDominoAt(3000, 2000));
    EXPECT_FALSE(ViewShowsDominoAt(6000, 2000));
    EXPECT_FALSE(BoneYardSlotFull(g.position, mine));
    EXPECT_TRUE(SlotPaintedEmpty(mine));
    EXPECT_TRUE(BoneYardSlotFull(g.position, theirs));
    EXPECT_TRUE(GameMenusGreyed(w.main));
  });
  During(2.25, [&] {
    EXPECT_EQ(g.position.phase, 9);
    EXPECT_EQ(w.main.message, "Mary has the Highest Domino, and will Start the Game..");
    EXPECT_EQ(w.main.computerPlayed, "2-3");
    const auto& label = w.main.labels.at(LabelId::ComputersSelect);
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.caption, "Computer's Score is 5");
    EXPECT_DOUBLE_EQ(LabelCentre(LabelId::ComputersSelect), 6000 + 150);
    EXPECT_DOUBLE_EQ(label.top, 2000 + 600 + 100);
    EXPECT_TRUE(w.main.labels.at(LabelId::PlayerSelect).visible);
    EXPECT_TRUE(ViewShowsDominoAt(6000, 2000));
    EXPECT_TRUE(SlotPaintedEmpty(theirs));
    EXPECT_EQ(EmptiedSlots(), 2);
  });
  ClickBoneYardSlot(g, mine);

  EXPECT_DOUBLE_EQ(w.clock.totalWaited, 3.0);
  EXPECT_EQ(w.main.messages,
            (std::vector<std::string>{"Mary, The Computer is Thinking....",
                                      "Mary has the Highest Domino, and will Start the Game..", kPlayerClicksSeven}));
  EXPECT_EQ(g.position.phase, 1);
  // The claims stay stored after the drawn dominoes go back into the boneyard.
  EXPECT_EQ(g.position.playerClaim, 11);
  EXPECT_EQ(g.position.computerClaim, 5);
  EXPECT_EQ(g.position.playerHandRows, 0);
  EXPECT_FALSE(w.main.labels.at(LabelId::PlayerSelect).visible);
  EXPECT_FALSE(w.main.labels.at(LabelId::ComputersSelect).visible);
  EXPECT_FALSE(ViewShowsDominoAt(3000, 2000));
  EXPECT_FALSE(ViewShowsDominoAt(6000, 2000));
  // The drawn dominoes stay named in the panels; the boneyard is whole again.
  EXPECT_EQ(w.main.playerPlayed, "5-6");
  EXPECT_EQ(w.main.computerPlayed, "2-3");
  for (int k = 1; k <= 28; ++k) {
    EXPECT_TRUE(BoneYardSlotFull(g.position, k)) << "slot " << k;
    EXPECT_TRUE(SlotPaintedFull(k)) << "slot " << k;
  }
  EXPECT_FALSE(g.position.playerHasSeven);
  EXPECT_FALSE(g.position.computerHasSeven);
  EXPECT_TRUE(GameMenusGreyed(w.main));
}

struct DrawCase {
  const char* name;
  Domino player, computer;
  bool playerStarts;
};

// A failing case prints its name, not its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class OpeningDrawTotals : public OpeningTest, public ::testing::WithParamInterface<DrawCase> {};

// Totals 12 and 11, 0 and 1, 6 and 7, then 6 and 5; the higher total always starts, whichever side
// it is.
TEST_P(OpeningDrawTotals, HigherPipTotalStarts) {
  const DrawCase& c = GetParam();
  QueuePick(SlotOf(c.computer));
  ClickBoneYardSlot(g, SlotOf(c.player));

  EXPECT_EQ(g.position.playerClaim, c.player.a + c.player.b);
  EXPECT_EQ(g.position.computerClaim, c.computer.a + c.computer.b);
  ASSERT_GE(w.main.messages.size(), 2u);
  // Message 0 is the thinking line and message 1 names the starting side.
  EXPECT_EQ(w.main.messages[1], c.playerStarts ? "Mary has the Highest Domino, and will Start the Game.."
                                               : "The Computer has the Highest Domino, and will Start the Game..");
  EXPECT_EQ(g.position.phase, 1);
  // The starting side draws its seven first.
  EXPECT_EQ(g.position.computerHasSeven, !c.playerStarts);
  // A computer start draws the computer's seven in the same click, leaving seven slots emptied.
  EXPECT_EQ(EmptiedSlots(), c.playerStarts ? 0 : 7);
  EXPECT_EQ(w.main.message, kPlayerClicksSeven);
}

INSTANTIATE_TEST_SUITE_P(Opening, OpeningDrawTotals,
                         ::testing::Values(DrawCase{"DoubleSixForThePlayer", {6, 6}, {5, 6}, true},
                                           DrawCase{"DoubleBlankForThePlayer", {0, 0}, {0, 1}, false},
                                           DrawCase{"OnePipApart", {3, 3}, {2, 5}, false},
                                           DrawCase{"PlayerAheadByOne", {2, 4}, {1, 4}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// 1-4 and 2-3 both total 5, which forces a tie.
TEST_F(OpeningDraw, TieKeepsBothSlotsEmptyAndTheNextTryDrawsFromTheOthers) {
  const int mine = SlotOf({1, 4}), theirs = SlotOf({2, 3});
  QueuePick(theirs);
  const BoneYard before = g.position.boneYard;

  During(2.25, [&] {
    EXPECT_EQ(g.position.phase, 9);
    EXPECT_EQ(w.main.message, "Mary, You Tied with the Computer, Reselect another Domino");
    EXPECT_TRUE(w.main.labels.at(LabelId::PlayerSelect).visible);
    EXPECT_TRUE(w.main.labels.at(LabelId::ComputersSelect).visible);
  });
  ClickBoneYardSlot(g, mine);

  EXPECT_DOUBLE_EQ(w.clock.totalWaited, 3.0);
  EXPECT_EQ(w.main.messages,
            (std::vector<std::string>{"Mary, The Computer is Thinking....",
                                      "Mary, You Tied with the Computer, Reselect another Domino", kWhoPlaysFirst}));
  EXPECT_EQ(g.position.phase, 0);
  EXPECT_EQ(g.position.playerHandRows, 0);
  EXPECT_EQ(w.main.playerPlayed, "");
  EXPECT_EQ(w.main.computerPlayed, "");
  EXPECT_FALSE(w.main.labels.at(LabelId::PlayerSelect).visible);
  EXPECT_FALSE(w.main.labels.at(LabelId::ComputersSelect).visible);
  EXPECT_FALSE(ViewShowsDominoAt(3000, 2000));
  EXPECT_FALSE(ViewShowsDominoAt(6000, 2000));
  EXPECT_TRUE(GameMenusGreyed(w.main));
  for (int k = 1; k <= 28; ++k) {
    if (k == mine || k == theirs) {
      EXPECT_EQ(g.position.boneYard(k, 1), 7);
      EXPECT_EQ(g.position.boneYard(k, 2), 7);
      EXPECT_TRUE(SlotPaintedEmpty(k)) << "slot " << k;
    } else {
      EXPECT_EQ(g.position.boneYard(k, 1), before(k, 1)) << "slot " << k;
      EXPECT_EQ(g.position.boneYard(k, 2), before(k, 2)) << "slot " << k;
      EXPECT_TRUE(SlotPaintedFull(k)) << "slot " << k;
    }
  }

  // A click on the player's emptied slot does nothing.
  const GameState afterTie = g.record();
  ClickBoneYardSlot(g, mine);
  EXPECT_EQ(w.main.messages.size(), 3u);
  EXPECT_EQ(g.position.phase, 0);
  EXPECT_EQ(g.position.boneYard, afterTie.position.boneYard);

  // The computer's random picks pass over the two emptied slots and the one just taken.
  const int sixSix = SlotOf({6, 6}), blank = SlotOf({0, 0});
  // The first two picks land on emptied slots and the third on the player's slot, all passed over;
  // the fourth lands on 0-0.
  w.random.values = {PickOf(theirs), PickOf(mine), PickOf(sixSix), PickOf(blank)};
  ClickBoneYardSlot(g, sixSix);
  EXPECT_EQ(w.main.computerPlayed, "0-0");
  EXPECT_EQ(g.position.playerClaim, 12);
  EXPECT_EQ(g.position.computerClaim, 0);
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_EQ(EmptiedSlots(), 0) << "once decided, all 28 return";
}

TEST_F(OpeningDraw, TieThatLeavesFewerThanTwoDominoesDealsAfresh) {
  // Ties alone never get this far (eight pip totals occur an odd number of
  // times), but an opened saved game may hold any boneyard in this phase.
  const int mine = SlotOf({1, 4}), theirs = SlotOf({2, 3}), last = SlotOf({6, 6});
  // Only the two drawn slots and 6-6 stay full, so after the tie a single domino would remain.
  for (int k = 1; k <= 28; ++k) {
    if (k == mine || k == theirs || k == last) continue;
    g.position.boneYard(k, 1) = 7;
    g.position.boneYard(k, 2) = 7;
  }
  // Repaints so the painted row matches the edited table.
  RepaintBoneYard(g);
  QueuePick(theirs);

  ClickBoneYardSlot(g, mine);

  EXPECT_EQ(g.position.phase, 0);
  EXPECT_EQ(g.position.playerHandRows, 0);
  EXPECT_EQ(w.main.message, kWhoPlaysFirst);
  for (int k = 1; k <= 28; ++k) {
    EXPECT_TRUE(BoneYardSlotFull(g.position, k)) << "slot " << k;
    EXPECT_TRUE(SlotPaintedFull(k)) << "slot " << k;
  }
  // And the next try works as any other.
  QueuePick(SlotOf({0, 0}));
  ClickBoneYardSlot(g, SlotOf({6, 6}));
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_EQ(g.position.playerClaim, 12);
}

// Where the pointer is, relative to a full slot k (or absolute for the ends of the row).
enum class Spot { GapAfter, GapBefore, Above, Below, LeftOfRow, RightOfRow, EmptiedSlot };

// The four points of the opening at which stray clicks are tried.
enum class Stage { AfterATie, PlayerDealing, ComputerHasDrawn, Playing };

const char* StageName(Stage stage) {
  switch (stage) {
    case Stage::AfterATie: return "AfterATie";
    case Stage::PlayerDealing: return "PlayerDealing";
    case Stage::ComputerHasDrawn: return "ComputerHasDrawn";
    case Stage::Playing: return "Playing";
  }
  // Reached only for a value outside the enum.
  return "?";
}
void PrintTo(Stage stage, std::ostream* os) { *os << StageName(stage); }

class OpeningMisses : public OpeningTest, public ::testing::WithParamInterface<Stage> {
 protected:
  // Each case asserts the phase it reaches, so a broken set-up fails here and not in the clicks.
  void Reach(Stage stage) {
    switch (stage) {
      case Stage::AfterATie:
        QueuePick(SlotOf({2, 3}));
        // A tie puts the game back in phase 0 with two slots emptied.
        ClickBoneYardSlot(g, SlotOf({1, 4}));
        ASSERT_EQ(g.position.phase, 0);
        break;
      case Stage::PlayerDealing:
        PlayerWinsTheDraw();
        ClickEach({{0, 1}, {2, 5}});
        ASSERT_EQ(g.position.phase, 1);
        ASSERT_EQ(g.position.playerHandRows, 2);
        break;
      case Stage::ComputerHasDrawn:
        ComputerWinsTheDraw({{6, 6}, {1, 6}, {2, 6}, {3, 6}, {0, 2}, {1, 3}, {2, 4}});
        ASSERT_EQ(g.position.phase, 1);
        ASSERT_TRUE(g.position.computerHasSeven);
        break;
      case Stage::Playing:
        // The computer sets 6-6 and the player holds no six, so a boneyard
        // click on a full slot would draw.
        ComputerWinsTheDraw({{6, 6}, {1, 6}, {2, 6}, {3, 6}, {0, 2}, {1, 3}, {2, 4}});
        ClickEach({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {0, 3}, {2, 3}});
        ASSERT_EQ(g.position.phase, 3);
        ASSERT_FALSE(PlayersHandPlayable(g.position));
        break;
    }
  }
};

// Slots 2 to 27 are scanned so that the gaps on either side of the chosen full slot lie inside the
// row.
TEST_P(OpeningMisses, ClickOffAFullSlotDoesNothing) {
  Reach(GetParam());
  int full = 0, emptied = 0;
  for (int k = 2; k <= 27; ++k) {
    if (full == 0 && BoneYardSlotFull(g.position, k)) full = k;
    if (emptied == 0 && !BoneYardSlotFull(g.position, k)) emptied = k;
  }
  ASSERT_NE(full, 0);
  ASSERT_NE(emptied, 0);
  const double left = BoneYardSlotLeft(full), top = g.screen.boneYardRowTop;

  const struct {
    Spot spot;
    double x, y;
  } spots[] = {
      {Spot::GapAfter, left + 250 + 1, top + 125},
      {Spot::GapBefore, left - 1, top + 125},
      {Spot::Above, left + 125, top - 1},
      {Spot::Below, left + 125, top + 250 + 1},
      {Spot::LeftOfRow, 74, top + 125},
      {Spot::RightOfRow, BoneYardSlotLeft(28) + 250 + 1, top + 125},
      {Spot::EmptiedSlot, BoneYardSlotLeft(emptied) + 125, top + 125},
  };
  for (const auto& s : spots) {
    SCOPED_TRACE(static_cast<int>(s.spot));
    BoneYardMouseMove(g, s.x, s.y);
    const GameState before = g.record();
    const auto messages = w.main.messages.size();
    const auto menus = w.main.menus;
    BoneYardClick(g);
    // A miss must leave the recorded state, the message list and the menus unchanged.
    EXPECT_EQ(g.record(), before);
    EXPECT_EQ(w.main.messages.size(), messages);
    EXPECT_EQ(w.main.menus, menus);
  }
  // The edges of a slot belong to it: a click there acts.
  BoneYardMouseMove(g, left + 250, top + 250);
  const GameState before = g.record();
  BoneYardClick(g);
  EXPECT_NE(g.position.boneYard, before.position.boneYard);
}

INSTANTIATE_TEST_SUITE_P(Opening, OpeningMisses,
                         ::testing::Values(Stage::AfterATie, Stage::PlayerDealing, Stage::ComputerHasDrawn,
                                           Stage::Playing),
                         [](const auto& info) { return std::string(StageName(info.param)); });

// Together with the bottom-right corner above, this shows that both edges of a slot are inclusive.
TEST_F(OpeningDraw, TopLeftCornerOfASlotCounts) {
  const int k = SlotOf({6, 6});
  QueuePick(SlotOf({0, 0}));
  ClickBoneYardAt(g, BoneYardSlotLeft(k), g.screen.boneYardRowTop);
  EXPECT_EQ(g.position.playerClaim, 12);
  EXPECT_EQ(g.position.phase, 1);
}

TEST_F(OpeningDeal, PlayerStartingDrawsSevenThenTheComputerCountsDownItsSeven) {
  PlayerWinsTheDraw();
  w.main.messages.clear();
  const std::vector<Domino> mine{{0, 1}, {0, 2}, {1, 3}, {2, 5}, {3, 4}, {4, 6}, {5, 5}};
  const std::vector<Domino> theirs{{0, 3}, {1, 1}, {1, 6}, {2, 2}, {2, 6}, {3, 5}, {4, 4}};

  // After the i-th of seven clicks, 7 - i remain, and the message turns singular at 1.
  for (int i = 1; i <= 6; ++i) {
    const int slot = SlotOf(mine[i - 1]);
    ClickBoneYardSlot(g, slot);
    const int n = 7 - i;
    EXPECT_EQ(w.main.message, n == 1 ? "Mary, Click on 1 more Domino in the BoneYard.."
                                     : "Mary, Click on " + std::to_string(n) + " more Dominos in the BoneYard..");
    EXPECT_EQ(g.position.playerHandRows, i);
    EXPECT_EQ(g.position.playerHand(i, 1), mine[i - 1].a);
    EXPECT_EQ(g.position.playerHand(i, 2), mine[i - 1].b);
    EXPECT_TRUE(SlotPaintedEmpty(slot));
    // The player's domino is drawn face up, in hand slot i.
    EXPECT_NE(*w.main.Area(PictureId::Players).ColourAt(HandSlotLeft(i) + 5, g.screen.handRowTop + 5),
              w.main.Area(PictureId::Players).BackColour())
        << "domino " << i << " drawn face up in the hand";
    EXPECT_EQ(g.position.phase, 1);
    EXPECT_FALSE(g.position.computerHasSeven) << "the player starts, so draws first";
  }
  EXPECT_EQ(w.main.panels[0], "");
  EXPECT_EQ(w.main.panels[1], "");

  // Seven picks for the computer's seven, queued before the seventh click that starts them.
  for (Domino d : theirs) QueuePick(SlotOf(d));
  const double waited = w.clock.totalWaited;
  w.main.messages.clear();
  const std::vector<std::string> countDown = ComputerCountDown();
  // The computer pauses one second, then half a second after each domino but the last.
  During(0.5, [&] {
    EXPECT_EQ(g.position.phase, 10);
    EXPECT_EQ(w.main.message, countDown[0]);
    EXPECT_TRUE(g.position.playerHasSeven);
    EXPECT_EQ(EmptiedSlots(), 7);
  });
  for (int r = 6; r >= 1; --r) {
    // r = 6 falls at 1.25 and r = 1 at 3.75, and each follows one more pick: countDown[1] with 8
    // slots emptied, up to countDown[6] with 13.
    During(1.0 + (6 - r) * 0.5 + 0.25, [&, r] {
      EXPECT_EQ(g.position.phase, 10);
      EXPECT_EQ(w.main.message, countDown[7 - r]);
      EXPECT_EQ(EmptiedSlots(), 7 + (7 - r));
    });
  }
  ClickBoneYardSlot(g, SlotOf(mine[6]));

  // One second plus six half seconds gives 4.0.
  EXPECT_DOUBLE_EQ(w.clock.totalWaited - waited, 4.0);
  EXPECT_EQ(w.main.messages, Concat(Concat({"The Computer's Turn to Play...."}, countDown),
                                    {"Mary, Click on any Domino you wish to be played as the Set Domino.."}));
  // The player started, so the player chooses the set domino in phase 2.
  EXPECT_EQ(g.position.phase, 2);
  EXPECT_TRUE(g.position.playerHasSeven);
  EXPECT_TRUE(g.position.computerHasSeven);
  EXPECT_EQ(g.position.playerHandRows, 7);
  EXPECT_EQ(g.position.computerHandRows, 7);
  for (int row = 1; row <= 7; ++row) {
    EXPECT_EQ(g.position.computerHand(row, 1), theirs[row - 1].a) << "row " << row;
    EXPECT_EQ(g.position.computerHand(row, 2), theirs[row - 1].b) << "row " << row;
    // Samples 131 in from the corner of the computer's slot, where a domino back shows the
    // foreground colour.
    const Point corner = ComputerSlotCorner(g, row);
    EXPECT_EQ(*w.main.Area(PictureId::Computers).ColourAt(corner.left + 131, corner.top + 131),
              w.main.Area(PictureId::Computers).ForeColour())
        << "a back in the computer's slot " << row;
  }
  EXPECT_EQ(g.position.playerScore, Total(mine));
  EXPECT_EQ(g.position.computerScore, Total(theirs));
  EXPECT_EQ(EmptiedSlots(), 14);
  EXPECT_EQ(w.main.panels[0], "");
  EXPECT_EQ(w.main.panels[1], "");
  EXPECT_TRUE(GameMenusGreyed(w.main));

  // The player now chooses the set domino; further boneyard clicks do nothing.
  const GameState before = g.record();
  // In phase 2 the boneyard ignores clicks.
  ClickBoneYardSlot(g, FirstFullSlot(g));
  EXPECT_EQ(g.position.boneYard, before.position.boneYard);
  EXPECT_EQ(g.position.phase, 2);
}

TEST_F(OpeningDeal, ComputerStartingDrawsItsSevenInTheDrawsClickThenThePlayerDraws) {
  const std::vector<Domino> theirs{{2, 2}, {0, 3}, {5, 5}, {1, 4}, {0, 0}, {3, 6}, {2, 4}};
  const std::vector<Domino> mine{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {3, 3}, {4, 5}, {5, 6}};
  ComputerWinsTheDraw(theirs);

  // 3.0 for the draw's two pauses plus 4.0 for the computer's count-down.
  EXPECT_DOUBLE_EQ(w.clock.totalWaited, 3.0 + 4.0);
  EXPECT_EQ(w.main.messages, Concat(Concat({"Mary, The Computer is Thinking....",
                                            "The Computer has the Highest Domino, and will Start the Game.."},
                                           ComputerCountDown()),
                                    {kPlayerClicksSeven}));
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_TRUE(g.position.computerHasSeven);
  EXPECT_FALSE(g.position.playerHasSeven);
  EXPECT_EQ(g.position.playerHandRows, 0);
  for (int row = 1; row <= 7; ++row) {
    EXPECT_EQ(g.position.computerHand(row, 1), theirs[row - 1].a) << "row " << row;
    EXPECT_EQ(g.position.computerHand(row, 2), theirs[row - 1].b) << "row " << row;
  }
  EXPECT_EQ(g.position.computerScore, Total(theirs));

  w.main.messages.clear();
  for (int i = 1; i <= 6; ++i) ClickBoneYardSlot(g, SlotOf(mine[i - 1]));
  EXPECT_EQ(w.main.messages, (std::vector<std::string>{
                                 "Mary, Click on 6 more Dominos in the BoneYard..",
                                 "Mary, Click on 5 more Dominos in the BoneYard..",
                                 "Mary, Click on 4 more Dominos in the BoneYard..",
                                 "Mary, Click on 3 more Dominos in the BoneYard..",
                                 "Mary, Click on 2 more Dominos in the BoneYard..",
                                 "Mary, Click on 1 more Domino in the BoneYard..",
                             }));
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_EQ(EmptiedSlots(), 13);
  EXPECT_DOUBLE_EQ(w.clock.totalWaited, 7.0) << "the player's draws take no time";

  w.main.messages.clear();
  ClickBoneYardSlot(g, SlotOf(mine[6]));
  // The seventh goes straight on to the computer's set domino.
  EXPECT_EQ(w.main.messages,
            (std::vector<std::string>{"The Computer's Turn to Play....",
                                      "The Computer will now select a Domino to be used as the Set Domino..",
                                      "Mary, Click the Left Mouse on one of your Dominos.."}));
  // The computer started, so it lays the set domino itself and play opens in phase 3.
  EXPECT_EQ(g.position.phase, 3);
  EXPECT_EQ(g.position.playerScore, Total(mine));
}

TEST_F(OpeningDeal, EqualStartClaimsWhileDealingLeaveClicksWithoutEffect) {
  // As an opened saved game may hold them: dealing, but no side named to start.
  g.position.phase = kDealing;
  g.position.playerClaim = 5;
  g.position.computerClaim = 5;
  const GameState before = g.record();
  for (int k : {1, 14, 28}) {
    ClickBoneYardSlot(g, k);
    GameState now = g.record();
    // The click helper moves the pointer, so only the stored pointer position may differ.
    now.boneYardMouseX = before.boneYardMouseX;
    now.boneYardMouseY = before.boneYardMouseY;
    EXPECT_EQ(now, before) << "slot " << k;
  }
  EXPECT_TRUE(w.main.messages.empty());
  EXPECT_DOUBLE_EQ(w.clock.totalWaited, 0.0);
}

// randomRow is empty when the choice is made without a random pick.
struct SetCase {
  const char* name;
  bool expert;
  std::vector<Domino> computer, player;
  std::optional<double> randomRow;  // the value a random row pick receives, when one is due
  int expectedRow;
};

// A failing case prints its name, not its bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class OpeningSetDomino : public OpeningTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(OpeningSetDomino, ComputerLaysItsChoiceAndHandsThePlayerTheTurn) {
  const SetCase& c = GetParam();
  // Expert is set before the draw so that it is in effect when the computer chooses.
  if (c.expert) ConditionBoxClicked(g, ConditionBox::ExpertPlayer, true);
  ASSERT_EQ(g.options.expertLevel, c.expert);
  ComputerWinsTheDraw(c.computer);
  // All but the last of the player's seven: the last click triggers the set choice.
  for (std::size_t i = 0; i + 1 < c.player.size(); ++i) ClickBoneYardSlot(g, SlotOf(c.player[i]));

  // A value the pick would take if it were made where none is due.
  constexpr double kUnused = 0.99;
  // The draw, the shuffle and the seven picks are all used, so the next value can only be the row
  // pick.
  ASSERT_TRUE(w.random.values.empty());
  w.random.values = {c.randomRow.value_or(kUnused)};
  During(0.25, [&] {
    EXPECT_EQ(g.position.phase, 2);
    EXPECT_EQ(w.main.message, "The Computer will now select a Domino to be used as the Set Domino..");
    EXPECT_EQ(w.main.playerPlayed, "");
    EXPECT_EQ(w.main.computerPlayed, "");
    EXPECT_EQ(g.position.leftChainRows, 0) << "nothing laid yet";
  });
  ClickBoneYardSlot(g, SlotOf(c.player.back()));

  if (c.randomRow) {
    EXPECT_TRUE(w.random.values.empty()) << "the row is drawn at random";
  } else {
    // Where no pick is due, the unused value stays queued.
    EXPECT_EQ(w.random.values, std::deque<double>{kUnused}) << "no random pick";
  }
  const Domino set = c.computer[c.expectedRow - 1];
  EXPECT_EQ(g.position.computerRowCursor, c.expectedRow);
  EXPECT_EQ(g.position.leftChainRows, 1);
  // Row 1 of the left chain holds the pips reversed (set.b, then set.a) and the right chain holds
  // them in order; both record 1 in column 1.
  EXPECT_EQ(g.position.leftChain(1, 1), 1);
  EXPECT_EQ(g.position.leftChain(1, 2), set.b);
  EXPECT_EQ(g.position.leftChain(1, 3), set.a);
  EXPECT_EQ(g.position.rightChainRows, 1);
  EXPECT_EQ(g.position.rightChain(1, 1), 1);
  EXPECT_EQ(g.position.rightChain(1, 2), set.a);
  EXPECT_EQ(g.position.rightChain(1, 3), set.b);
  // The computer's row is emptied to 7-7, and its pips leave the computer's score.
  EXPECT_EQ(g.position.computerHand(c.expectedRow, 1), 7);
  EXPECT_EQ(g.position.computerHand(c.expectedRow, 2), 7);
  EXPECT_EQ(g.position.computerScore, Total(c.computer) - set.a - set.b);
  EXPECT_EQ(w.main.panels[0], "Mary's Score=" + std::to_string(Total(c.player)));
  EXPECT_EQ(w.main.panels[1], "Computer's Score=" + std::to_string(g.position.computerScore));
  EXPECT_EQ(w.main.computerPlayed, DominoText(set.a, set.b));
  EXPECT_EQ(w.main.playerPlayed, "");
  const Point corner = ComputerSlotCorner(g, c.expectedRow);
  EXPECT_EQ(*w.main.Area(PictureId::Computers).ColourAt(corner.left + 131, corner.top + 131),
            w.main.Area(PictureId::Computers).BackColour())
      << "the set domino's back is gone";
  EXPECT_EQ(g.position.phase, 3);
  EXPECT_EQ(w.main.message, "Mary, Click the Left Mouse on one of your Dominos..");
  EXPECT_TRUE(GameMenusEnabled(w.main));
  EXPECT_TRUE(w.main.menus.at(MenuId::OpenGame));
  // The player's hand is untouched.
  EXPECT_EQ(g.position.playerHandRows, 7);
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(g.position.playerHand(row, 1), c.player[row - 1].a) << "row " << row;
}

// Player's hands of pips 0..3 only, and one holding every pip.
const std::vector<Domino> kLowPips{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {1, 1}};
// All seven pips appear, so every computer domino shares a pip with this hand.
const std::vector<Domino> kEveryPip{{0, 1}, {2, 3}, {4, 5}, {0, 6}, {1, 1}, {2, 2}, {3, 3}};
// Without doubles; rows 5, 6 and 7 share no pip with kLowPips. Row 1 shares
// only its first pip with the second pip of the player's 0-3.
const std::vector<Domino> kNoDoubles{{3, 4}, {0, 4}, {1, 5}, {2, 6}, {4, 5}, {4, 6}, {5, 6}};

// Doubles win: 5-5 over 2-2 and 0-0, and 0-0 when it is the only double. With no double, expert
// takes row 5 (4-5), the first sharing no pip with pips 0 to 3. Random values land on rows as
// follows: 0.5 on 4, 0.1 on 1, 0.99 on 7.
INSTANTIATE_TEST_SUITE_P(
    Opening, OpeningSetDomino,
    ::testing::Values(SetCase{"HighestDouble",
                              false,
                              {{2, 2}, {0, 3}, {5, 5}, {1, 4}, {0, 0}, {3, 6}, {2, 4}},
                              {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {3, 3}, {4, 5}, {5, 6}},
                              std::nullopt,
                              3},
                      SetCase{"DoubleBlankAsTheOnlyDouble",
                              false,
                              {{1, 2}, {3, 4}, {5, 6}, {0, 0}, {1, 3}, {2, 5}, {4, 6}},
                              {{0, 1}, {0, 2}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {0, 6}},
                              std::nullopt,
                              4},
                      SetCase{"ExpertStillSetsItsHighestDouble",
                              true,
                              {{0, 4}, {1, 5}, {2, 6}, {4, 5}, {4, 4}, {5, 6}, {3, 4}},
                              kLowPips,
                              std::nullopt,
                              5},
                      SetCase{"ExpertFirstDominoThePlayerCannotAnswer", true, kNoDoubles, kLowPips, std::nullopt, 5},
                      SetCase{"ExpertRandomWhenEveryDominoSharesAPip",
                              true,
                              {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {0, 5}, {1, 6}},
                              kEveryPip,
                              0.5,
                              4},
                      SetCase{"NoviceRandomEvenWhenOneCannotBeAnswered", false, kNoDoubles, kLowPips, 0.1, 1},
                      SetCase{"NoviceRandomLastRow", false, kNoDoubles, kLowPips, 0.99, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Clicks in every area during both pauses of the draw change neither the phase, the boneyard nor
// the messages.
TEST_F(OpeningGuards, ClicksWhileTheDrawIsShownDoNothing) {
  const int mine = SlotOf({5, 6}), theirs = SlotOf({2, 3}), other = SlotOf({0, 0});
  QueuePick(theirs);
  auto clickEverywhere = [&] {
    ClickBoneYardSlot(g, other);
    ClickHandSlot(g, 1);
    PlayFieldMouseMove(g, 3150, 2300);
    PlayFieldClick(g);
    CantPlayClick(g);
  };
  // Two checks share the same time and run in the order scheduled, so the clicks happen before the
  // check.
  During(0.75, clickEverywhere);
  During(0.75, [&] {
    EXPECT_EQ(g.position.phase, 9);
    EXPECT_EQ(EmptiedSlots(), 1);
    EXPECT_EQ(w.main.messages.size(), 1u);
  });
  During(2.25, clickEverywhere);
  During(2.25, [&] {
    EXPECT_EQ(g.position.phase, 9);
    EXPECT_EQ(EmptiedSlots(), 2);
    EXPECT_TRUE(BoneYardSlotFull(g.position, other));
    EXPECT_EQ(w.main.messages.size(), 2u);
  });
  ClickBoneYardSlot(g, mine);

  EXPECT_EQ(w.main.messages,
            (std::vector<std::string>{"Mary, The Computer is Thinking....",
                                      "Mary has the Highest Domino, and will Start the Game..", kPlayerClicksSeven}));
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_EQ(g.position.playerHandRows, 0);
}

TEST_F(OpeningGuards, ClicksWhileTheComputerDrawsItsSevenDoNothing) {
  PlayerWinsTheDraw();
  const std::vector<Domino> mine{{0, 1}, {0, 2}, {1, 3}, {2, 5}, {3, 4}, {4, 6}, {5, 5}};
  const std::vector<Domino> theirs{{0, 3}, {1, 1}, {1, 6}, {2, 2}, {2, 6}, {3, 5}, {4, 4}};
  for (std::size_t i = 0; i < 6; ++i) ClickBoneYardSlot(g, SlotOf(mine[i]));
  for (Domino d : theirs) QueuePick(SlotOf(d));
  const int untouched = SlotOf({6, 6});

  // 1.25 falls after the computer's first pick, during the half-second pause before its second.
  During(1.25, [&] {
    ClickBoneYardSlot(g, untouched);
    ClickHandSlot(g, 2);
    CantPlayClick(g);
  });
  During(1.25, [&] {
    EXPECT_EQ(g.position.phase, 10);
    EXPECT_TRUE(BoneYardSlotFull(g.position, untouched));
    EXPECT_EQ(g.position.playerHandRows, 7);
    // The player's seven plus the computer's first pick.
    EXPECT_EQ(EmptiedSlots(), 7 + 1);
  });
  ClickBoneYardSlot(g, SlotOf(mine[6]));

  EXPECT_EQ(g.position.phase, 2);
  EXPECT_EQ(EmptiedSlots(), 14);
  EXPECT_TRUE(BoneYardSlotFull(g.position, untouched));
  EXPECT_EQ(g.position.playerHandRows, 7);
  // Phase 2 is reached without a set domino, so nothing in the guarded clicks chose one.
  EXPECT_EQ(g.position.leftChainRows, 0) << "no set domino chosen";
}

TEST_F(OpeningGuards, HandClickWhileTheComputerIsAboutToChooseItsSetDominoIsIgnored) {
  const std::vector<Domino> theirs{{2, 2}, {0, 3}, {5, 5}, {1, 4}, {0, 0}, {3, 6}, {2, 4}};
  const std::vector<Domino> mine{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {3, 3}, {4, 5}, {5, 6}};
  ComputerWinsTheDraw(theirs);
  for (std::size_t i = 0; i < 6; ++i) ClickBoneYardSlot(g, SlotOf(mine[i]));

  // 0.25 falls in the pause before the computer's choice, while the phase is already 2.
  During(0.25, [&] {
    ASSERT_EQ(g.position.phase, 2);
    ClickHandSlot(g, 1);
  });
  During(0.25, [&] {
    EXPECT_EQ(g.position.leftChainRows, 0) << "the hand click chose no set domino";
    EXPECT_EQ(g.position.playerHand(1, 1), 0);
    EXPECT_EQ(g.position.playerHand(1, 2), 1);
    EXPECT_EQ(w.main.playerPlayed, "");
  });
  ClickBoneYardSlot(g, SlotOf(mine[6]));

  EXPECT_EQ(g.position.phase, 3);
  // The computer still sets its highest double, 5-5.
  EXPECT_EQ(w.main.computerPlayed, "5-5");
  EXPECT_EQ(w.main.playerPlayed, "");
  EXPECT_EQ(g.position.leftChain(1, 3), 5);
  EXPECT_EQ(g.position.playerHand(1, 1), 0);
  EXPECT_EQ(g.position.playerScore, Total(mine));
  EXPECT_EQ(w.main.message, "Mary, Click the Left Mouse on one of your Dominos..");
}

}  // namespace
}  // namespace zarvane
