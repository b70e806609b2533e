/*
 * Tests the player's move in a dominoes game: picking a hand slot by a click, laying that
 * selection on a clicked chain end, and the score, messages and repaints that follow. Each test
 * builds a FakeWorld, lays out a Table with LayOut, calls the mouse-move and click handlers, and
 * then checks the Game's position and screen fields and what the fake main window recorded. The
 * pauses in a move run on the fake clock, and its After callbacks let a test look at the state
 * partway through a move or click during a pause. A hand click must set a selection before a
 * play-field click can lay anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Driving.h"
#include "FakePorts.h"
#include "MidGame.h"
#include "play/BoneYardClick.h"
#include "play/DrawingAndPassing.h"
#include "play/PlayersMove.h"
#include "rules/Chains.h"
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {
namespace {

using testing::Dom;
using testing::FakeWorld;
using testing::kGap;
using testing::LayOut;
using testing::Link;
using testing::PickSlot;
using testing::Table;

// The expected texts are built once for the player name "Mary", the same name the score panels are
// checked against.
const std::string kSelected = text::ClickOnTheCorrespondingDomino("Mary");
const std::string kWrongOnRight = text::WrongSelectionTryAgain("Mary");
const std::string kWrong = text::WrongSelection("Mary");
const std::string kThinking = text::ComputerIsThinkingOnItsTurn("Mary");

// Set domino 3-5 with one row on each side: left end 4 at (3900, 3650)-(4500, 3950),
// right end 6 at (5100, 3650)-(5700, 3950).
Table EndsFourAndSix(std::vector<Dom> hand) {
  Table t;
  t.set = Dom{3, 5};
  t.left = {{3, 4}};
  t.right = {{5, 6}};
  t.player = std::move(hand);
  // The computer's hand is the same for every table built here, so cases differ only in the
  // player's hand.
  t.computer = {{2, 2}, {0, 3}, {2, 5}};
  return t;
}

// The click handlers take no coordinates, so each helper records the pointer position with the
// matching mouse move first.
void ClickView(Game& g, double x, double y) {
  PlayFieldMouseMove(g, x, y);
  PlayFieldClick(g);
}

void ClickHand(Game& g, double x, double y) {
  HandMouseMove(g, x, y);
  HandClick(g);
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The last paint of the hand: the selected slot painted over in the background colour.
void ExpectHandSlotErased(FakeWorld& w, int slot) {
  // A hand slot is a box 300 wide and 600 tall, starting at HandSlotLeft(slot) and handRowTop. If
  // ops is empty the ASSERT leaves only this helper, and the calling test goes on.
  const auto& ops = w.main.Area(PictureId::Players).ops();
  ASSERT_FALSE(ops.empty());
  const auto& op = ops.back();
  EXPECT_EQ(op.kind, testing::FakePictureArea::OpKind::FilledBox);
  EXPECT_EQ(op.x1, HandSlotLeft(slot));
  EXPECT_EQ(op.y1, w.game.screen.handRowTop);
  EXPECT_EQ(op.x2, HandSlotLeft(slot) + 300);
  EXPECT_EQ(op.y2, w.game.screen.handRowTop + 600);
  EXPECT_EQ(op.colour, w.main.Area(PictureId::Players).BackColour());
  EXPECT_FALSE(testing::HandSlotPainted(w, slot));
}

// Slot 3 holds 3-5, the domino awaited as the set domino, so laying it opens both chains with the
// same first row.
TEST(PlayersMove, SetDominoChosenByThePlayerOpensBothChainsAndHandsTheTurnOver) {
  FakeWorld w;
  Game& g = w.game;
  Table t;
  t.player = {{0, 0}, {1, 2}, {3, 5}, {4, 4}, {2, 6}, {1, 1}, {0, 6}};
  t.computer = {{2, 2}, {5, 5}, {0, 1}, {3, 4}, {4, 6}, {1, 3}, {2, 4}};
  t.status = kSetDominoAwaited;
  LayOut(w, t);
  const int playerTotal = g.position.playerScore;
  const int computerTotal = g.position.computerScore;

  bool probed = false;
  // The first pause is the computer's second of thought: the set domino is down by then.
  w.clock.After(0.5, [&] {
    probed = true;
    EXPECT_EQ(g.position.phase, kComputersTurn);
    EXPECT_EQ(w.main.playerPlayed, "3-5");
    EXPECT_EQ(w.main.computerPlayed, "");
    EXPECT_EQ(g.position.leftChainRows, 1);
    EXPECT_EQ(g.position.rightChainRows, 1);
    // The set domino 3-5 is stored with its values turned round on each side. The left chain has 5
    // touching and 3 open, and the right chain has 3 touching and 5 open.
    EXPECT_EQ(g.position.leftChain(1, 2), 5);
    EXPECT_EQ(g.position.leftChain(1, 3), 3) << "left open end";
    EXPECT_EQ(g.position.rightChain(1, 2), 3);
    EXPECT_EQ(g.position.rightChain(1, 3), 5) << "right open end";
    // Both chains share row 1. Column 1 holds the row number, and columns 4 to 7 hold the box
    // (4500, 3650)-(5100, 3950) between the two ends drawn by EndsFourAndSix.
    for (auto* chain : {&g.position.leftChain, &g.position.rightChain}) {
      EXPECT_EQ((*chain)(1, 1), 1);
      EXPECT_EQ((*chain)(1, 4), 4500);
      EXPECT_EQ((*chain)(1, 5), 3650);
      EXPECT_EQ((*chain)(1, 6), 5100);
      EXPECT_EQ((*chain)(1, 7), 3950);
    }
    EXPECT_EQ(g.position.leftAttachX, 4500);
    EXPECT_EQ(g.position.rightAttachX, 5100);
    // The player's score falls by the pips laid: 3 + 5 = 8.
    EXPECT_EQ(g.position.playerScore, playerTotal - 8);
    EXPECT_EQ(w.main.panels[0], "Mary's Score=" + std::to_string(playerTotal - 8));
    EXPECT_EQ(w.main.panels[1], "Computer'sScore=" + std::to_string(computerTotal));
    // An emptied slot keeps its place in the hand and holds 7 in both values, so playerHandRows
    // stays at 7.
    EXPECT_EQ(g.position.playerHand(3, 1), 7);
    EXPECT_EQ(g.position.playerHand(3, 2), 7);
    EXPECT_EQ(g.position.playerHandRows, 7);
    ExpectHandSlotErased(w, 3);
  });
  testing::ClickHandSlot(g, 3);

  ASSERT_TRUE(probed);
  // The computer answered with its double 5-5 on the right end.
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  ASSERT_EQ(g.position.rightChainRows, 2);
  EXPECT_EQ(g.position.rightChain(2, 3), 5);
  EXPECT_EQ(w.main.computerPlayed, "5-5");
  EXPECT_EQ(g.position.playerScore, playerTotal - 8);
}

// The test expects the selection to change only screen fields and the message list. The Players
// area gets no paint.
TEST(PlayersMove, AHandClickSelectsASlotAndSaysSoWithoutMarkingIt) {
  FakeWorld w;
  Game& g = w.game;
  LayOut(w, EndsFourAndSix({{0, 0}, {4, 1}, {1, 1}}));

  testing::ClickHandSlot(g, 2);
  EXPECT_EQ(g.screen.selectedHandRow, 2);
  EXPECT_EQ(g.screen.selectedHandX, HandSlotLeft(2));
  EXPECT_EQ(w.main.messages, std::vector<std::string>{kSelected});
  EXPECT_TRUE(w.main.Area(PictureId::Players).ops().empty());

  testing::ClickHandSlot(g, 3);
  EXPECT_EQ(g.screen.selectedHandRow, 3) << "a later hit replaces the selection";
  EXPECT_EQ(g.screen.selectedHandX, HandSlotLeft(3));
  EXPECT_EQ(g.position.phase, kPlayersTurn);
}

// laid gives the touching and open values expected in the new chain row.
struct Lay {
  const char* what;
  Dom selected;
  bool onLeftEnd;
  Chain chain;
  Link laid;
};

// Which way a domino fits which end is FittingPlacements', tabled in tests/rules/FitsTest.cpp, and
// where a laid row goes (a double across the line) is tabled in tests/screen/ChainDrawingTest.cpp:
// one case on each end here, each turned round, shows the clicked end's placement is the one laid.
TEST(PlayersMove, LaysTheSelectionOnTheClickedEndTheWayItFits) {
  // Each selected domino has the clicked end's value second, so the laid row must turn it round:
  // 2-4 on end 4 is stored as 4 then 2.
  const Lay cases[] = {
      {"left end equals the second value", {2, 4}, true, Chain::Left, {4, 2}},
      {"right end equals the second value", {1, 6}, false, Chain::Right, {6, 1}},
  };
  for (const Lay& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWorld w;
    Game& g = w.game;
    Table t = EndsFourAndSix({{0, 0}, c.selected, {1, 1}});
    // An earlier pass no longer counts once the player lays a domino.
    t.playerCantPlay = true;
    LayOut(w, t);
    const int total = g.position.playerScore;

    testing::ClickHandSlot(g, 2);
    int pausesSeen = 0;
    // A short first pause catches the player's blink, which comes before any of the computer's
    // pauses.
    w.clock.After(0.01, [&] {
      // The player's own blink: the hand slot is already painted over.
      ++pausesSeen;
      ExpectHandSlotErased(w, 2);
    });
    c.onLeftEnd ? testing::ClickLeftEnd(g) : testing::ClickRightEnd(g);
    EXPECT_EQ(pausesSeen, 1);

    const bool left = c.chain == Chain::Left;
    auto& chain = left ? g.position.leftChain : g.position.rightChain;
    EXPECT_GE(left ? g.position.leftChainRows : g.position.rightChainRows, 3);
    // The new row is row 3, because row 1 is the set domino and row 2 is the end drawn by the
    // table.
    EXPECT_EQ(chain(3, 1), 3);
    EXPECT_EQ(chain(3, 2), c.laid.touching);
    EXPECT_EQ(chain(3, 3), c.laid.open);
    // Column 4 is the row's left x. A left row sits 600 left of the 3900 end (3300), and a right
    // row starts at the 5700 right edge of its end.
    EXPECT_EQ(chain(3, 4), left ? 3300 : 5700);
    EXPECT_EQ(left ? g.position.rightChain(2, 3) : g.position.leftChain(2, 3), left ? 6 : 4)
        << "the other chain is untouched";

    const std::string caption = std::to_string(c.selected.a) + "-" + std::to_string(c.selected.b);
    EXPECT_EQ(w.main.playerPlayed, caption);
    EXPECT_EQ(g.position.playerPlayedCaption, caption);
    // For example, 2-4 lowers the score by 6.
    EXPECT_EQ(g.position.playerScore, total - c.selected.a - c.selected.b);
    EXPECT_EQ(w.main.panels[0], "Mary's Score=" + std::to_string(g.position.playerScore));
    EXPECT_EQ(g.position.playerHand(2, 1), 7);
    EXPECT_EQ(g.position.playerHand(2, 2), 7);
    // Only the played slot is emptied: slot 1 still holds 0-0 and slot 3 still holds 1-1.
    EXPECT_EQ(g.position.playerHand(1, 1), 0);
    EXPECT_EQ(g.position.playerHand(3, 1), 1);
    EXPECT_EQ(g.position.playerHandRows, 3);
    EXPECT_EQ(g.screen.selectedHandRow, 2) << "the selection keeps pointing at the emptied slot";
    EXPECT_FALSE(g.position.playerPassed);
    EXPECT_FALSE(testing::HandSlotPainted(w, 2));
    EXPECT_TRUE(testing::HandSlotPainted(w, 1));

    // The thinking message shows that the computer's turn ran inside the same click, after which
    // play returned to the player.
    EXPECT_TRUE(Contains(w.main.messages, kThinking)) << "the computer moved";
    EXPECT_EQ(g.position.phase, kPlayersTurn);
  }
}

struct Miss {
  const char* what;
  Dom selected;
  double x, y;  // the play-field click that lays nothing
  std::string message;
  bool fitsLeft;  // where a second click lays the same selection
};

TEST(PlayersMove, AWrongClickLaysNothingSaysWhyAndKeepsTheSelection) {
  // Only a miss on the right end writes the "try again" text. The other misses write the plain
  // wrong-selection text.
  const Miss cases[] = {
      {"on the right end without a match", {4, 1}, 5400, 3800, kWrongOnRight, true},
      {"on the left end without a match", {6, 1}, 4200, 3800, kWrong, false},
      {"on the set domino between the ends", {4, 1}, 4800, 3800, kWrong, true},
      {"on empty play field", {4, 1}, 100, 100, kWrong, true},
  };
  for (const Miss& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWorld w;
    Game& g = w.game;
    LayOut(w, EndsFourAndSix({{0, 0}, c.selected, {1, 1}}));
    testing::ClickHandSlot(g, 2);

    PlayFieldMouseMove(g, c.x, c.y);
    // The snapshot is taken after the mouse move, so the comparison covers the click alone.
    const GameState before = g.record();
    PlayFieldClick(g);

    EXPECT_EQ(g.record(), before);
    EXPECT_EQ(w.main.messages, (std::vector<std::string>{kSelected, c.message}));
    // A click that lays nothing waits on no pause and draws nothing in the View area.
    EXPECT_EQ(w.clock.totalWaited, 0);
    EXPECT_TRUE(w.main.Area(PictureId::View).ops().empty());

    // 4-1 fits the left end 4 and 6-1 fits the right end 6, so this second click shows the
    // selection survived the miss.
    c.fitsLeft ? testing::ClickLeftEnd(g) : testing::ClickRightEnd(g);
    EXPECT_EQ((c.fitsLeft ? g.position.leftChain : g.position.rightChain)(3, 2), c.fitsLeft ? 4 : 6)
        << "the kept selection is laid by the next click";
  }
}

// The end boxes are inclusive: (3900, 3650)-(4500, 3950) on the left and (5100, 3650)-(5700, 3950)
// on the right. One unit outside any edge is a miss.
TEST(PlayersMove, AClickOnAnEdgeOfAnEndDominoCountsAsOnIt) {
  struct Spot {
    bool leftEnd;
    double x, y;
    bool on;
  } spots[] = {
      {true, 3900, 3800, true},   {true, 4500, 3800, true},   {true, 4200, 3650, true},  {true, 4200, 3950, true},
      {true, 3899, 3800, false},  {true, 4200, 3649, false},  {true, 4200, 3951, false}, {false, 5100, 3800, true},
      {false, 5700, 3800, true},  {false, 5400, 3650, true},  {false, 5400, 3950, true}, {false, 5701, 3800, false},
      {false, 5400, 3649, false}, {false, 5400, 3951, false},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(::testing::Message() << (s.leftEnd ? "left" : "right") << " end at " << s.x << ", " << s.y);
    FakeWorld w;
    Game& g = w.game;
    // The selection always matches the clicked end, so only the click position decides whether it
    // is laid.
    LayOut(w, EndsFourAndSix({{0, 0}, s.leftEnd ? Dom{4, 1} : Dom{6, 1}, {1, 1}}));
    testing::ClickHandSlot(g, 2);

    ClickView(g, s.x, s.y);

    const int rows = s.leftEnd ? g.position.leftChainRows : g.position.rightChainRows;
    if (s.on) {
      EXPECT_GE(rows, 3);
      EXPECT_EQ(g.position.playerHand(2, 1), 7);
    } else {
      EXPECT_EQ(rows, 2);
      EXPECT_EQ(g.position.playerHand(2, 1), s.leftEnd ? 4 : 6);
      // A click just outside the right end gets the plain text, not the right-end text, because it
      // is not on that end.
      EXPECT_EQ(w.main.message, kWrong);
    }
  }
}

// A slot counts from its corner to 300 across and 600 down, both edges included. A click in a gap
// beside it sets selectedHandRow to 4, one past the three rows, and writes nothing. A click above
// or below the row leaves the selection alone.
TEST(PlayersMove, AHandClickCountsOnTheSlotsEdgesOnly) {
  struct Spot {
    double dx, dy;  // from the slot's top-left corner
    int clicked;    // selectedHandRow afterwards; 0: unchanged
    bool selected;
  } spots[] = {
      {0, 0, 2, true},      {300, 600, 2, true}, {150, 300, 2, true}, {-1, 300, 4, false},  // the gap before slot 2
      {301, 300, 4, false},                                                                 // the gap after it
      {150, -1, 0, false},   // above the row: nothing at all
      {150, 601, 0, false},  // below it
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(::testing::Message() << "slot 2 corner + (" << s.dx << ", " << s.dy << ")");
    FakeWorld w;
    Game& g = w.game;
    LayOut(w, EndsFourAndSix({{0, 0}, {4, 1}, {1, 1}}));
    testing::ClickHandSlot(g, 1);
    // Cleared so that only messages from the tested click are counted.
    w.main.messages.clear();

    ClickHand(g, HandSlotLeft(2) + s.dx, g.screen.handRowTop + s.dy);

    // clicked 0 means the earlier selection of slot 1 remains.
    EXPECT_EQ(g.screen.selectedHandRow, s.clicked == 0 ? 1 : s.clicked);
    EXPECT_EQ(w.main.messages.empty(), !s.selected);
  }
}

TEST(PlayersMove, AClickBesideTheSlotsDropsTheSelection) {
  // Offsets of 325 and 320 fall past the 300-wide slots 2 and 3.
  for (double x : {HandSlotLeft(2) + 325, HandSlotLeft(3) + 320}) {
    SCOPED_TRACE(x);
    FakeWorld w;
    Game& g = w.game;
    LayOut(w, EndsFourAndSix({{0, 0}, {4, 1}, {1, 1}}));
    // Left over from an earlier game's longer hand: past playerHandRows, never a selection.
    g.position.playerHand(4, 1) = 4;
    g.position.playerHand(4, 2) = 2;
    testing::ClickHandSlot(g, 2);

    ClickHand(g, x, g.screen.handRowTop + 300);
    // Row 4 is past playerHandRows, so it counts as no selection.
    EXPECT_EQ(g.screen.selectedHandRow, 4);
    EXPECT_EQ(w.main.messages, std::vector<std::string>{kSelected}) << "nothing is written";
    EXPECT_TRUE(w.main.Area(PictureId::Players).ops().empty()) << "nothing is drawn";

    // The dropped selection would have fitted the left end.
    testing::ClickLeftEnd(g);
    // Neither the dropped 4-1 nor the stale 4-2 in row 4 is laid, although both match the left end
    // 4.
    EXPECT_EQ(g.position.leftChainRows, 2);
    EXPECT_EQ(g.position.playerHand(2, 1), 4);
    EXPECT_EQ(w.main.message, kWrong);
  }
}

TEST(PlayersMove, AnEmptiedSlotCanBeSelectedButLaysNothing) {
  FakeWorld w;
  Game& g = w.game;
  LayOut(w, EndsFourAndSix({{0, 0}, kGap, {4, 1}}));
  const int total = g.position.playerScore;

  testing::ClickHandSlot(g, 2);
  EXPECT_EQ(g.screen.selectedHandRow, 2);
  EXPECT_EQ(w.main.message, kSelected);

  // The emptied slot matches neither end, so each end gives its own wrong-selection text, and
  // score and phase stay unchanged.
  testing::ClickLeftEnd(g);
  EXPECT_EQ(w.main.message, kWrong);
  testing::ClickRightEnd(g);
  EXPECT_EQ(w.main.message, kWrongOnRight);
  EXPECT_EQ(g.position.leftChainRows, 2);
  EXPECT_EQ(g.position.rightChainRows, 2);
  EXPECT_EQ(g.position.playerScore, total);
  EXPECT_EQ(g.position.phase, kPlayersTurn);
}

// After a move the selection still points at the emptied slot 2, so further end clicks find
// nothing to lay.
TEST(PlayersMove, ASecondPlayFieldClickAfterAMoveLaysNothing) {
  FakeWorld w;
  Game& g = w.game;
  LayOut(w, EndsFourAndSix({{0, 0}, {4, 1}, {1, 1}, {1, 2}}));
  testing::ClickHandSlot(g, 2);
  testing::ClickLeftEnd(g);
  ASSERT_EQ(g.position.phase, kPlayersTurn);
  ASSERT_EQ(g.position.playerHand(2, 1), 7);
  const GameState afterMove = g.record();
  w.main.messages.clear();

  testing::ClickLeftEnd(g);
  EXPECT_EQ(w.main.message, kWrong);
  testing::ClickRightEnd(g);
  EXPECT_EQ(w.main.message, kWrongOnRight);

  EXPECT_EQ(g.position.leftChainRows, afterMove.position.leftChainRows);
  EXPECT_EQ(g.position.rightChainRows, afterMove.position.rightChainRows);
  EXPECT_EQ(g.position.playerHand, afterMove.position.playerHand);
  EXPECT_EQ(g.position.computerHand, afterMove.position.computerHand);
  // No computer turn starts, because no domino was laid.
  EXPECT_FALSE(Contains(w.main.messages, kThinking));
}

// With only the set domino down, a click on it tries the left open end 3 first and then the right
// end 5, whichever half is hit. So 1-3 and 3-3 go left even when clicked at 4950, 5-1 goes right
// when clicked at 4650, and 0-1 fits neither.
TEST(PlayersMove, OnTheSetDominoAloneTheLeftEndIsTriedFirstThenTheRight) {
  struct Case {
    Dom selected;
    double x;  // on the set domino 3-5: 4650 its left half, 4950 its right half
    int leftRows, rightRows;
    Link laid;
    const char* message;
  } cases[] = {
      {{1, 3}, 4950, 2, 1, {3, 1}, nullptr},
      {{3, 3}, 4950, 2, 1, {3, 3}, nullptr},
      {{5, 1}, 4650, 1, 2, {5, 1}, nullptr},
      {{0, 1}, 4650, 1, 1, {}, "Mary, Wrong Selection, try again......"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.selected.a << "-" << c.selected.b);
    FakeWorld w;
    Game& g = w.game;
    Table t;
    t.set = Dom{3, 5};
    t.player = {c.selected, {6, 6}};
    t.computer = {{2, 2}, {4, 4}};  // nothing to answer with before it draws
    LayOut(w, t);
    testing::ClickHandSlot(g, 1);

    int probes = 0;
    // Look before the computer answers: it moves during the player's own sequence.
    w.clock.After(0.5, [&] {
      ++probes;
      EXPECT_EQ(g.position.leftChainRows, c.leftRows);
      EXPECT_EQ(g.position.rightChainRows, c.rightRows);
    });
    ClickView(g, c.x, 3800);

    if (c.message != nullptr) {
      // When nothing is laid, no pause is waited, so the probe never runs.
      EXPECT_EQ(probes, 0) << "nothing is laid, nothing waits";
      EXPECT_EQ(w.main.message, c.message);
      EXPECT_EQ(g.position.leftChainRows, 1);
      EXPECT_EQ(g.position.rightChainRows, 1);
      continue;
    }
    EXPECT_EQ(probes, 1);
    auto& chain = c.leftRows == 2 ? g.position.leftChain : g.position.rightChain;
    EXPECT_EQ(chain(2, 2), c.laid.touching);
    EXPECT_EQ(chain(2, 3), c.laid.open);
  }
}

TEST(PlayersMove, ClicksDuringTheMovesPausesChangeNothing) {
  FakeWorld w;
  Game& g = w.game;
  // After 4-1 goes left the ends are 1 and 6: the computer draws 2-3, then 1-5, and lays it left.
  LayOut(w, EndsFourAndSix({{0, 0}, {4, 1}, {0, 2}}));
  // Scans the 28 bone-yard slots for the domino with values a then b, and returns 0 if it is not
  // found.
  const auto slotOf = [&](int a, int b) {
    for (int k = 1; k <= 28; ++k) {
      if (g.position.boneYard(k, 1) == a && g.position.boneYard(k, 2) == b) return k;
    }
    return 0;
  };
  const int nonFit = slotOf(2, 3), fit = slotOf(1, 5);
  ASSERT_NE(nonFit, 0);
  ASSERT_NE(fit, 0);
  // The fake random source yields, in order, the values that pick the 2-3 slot and then the 1-5
  // slot, so the computer's first draw does not fit and its second does.
  w.random.values = {PickSlot(nonFit), PickSlot(fit)};
  testing::ClickHandSlot(g, 2);

  int clicksRun = 0;
  // Points the hand, play-field and bone-yard pointers at things a click would normally act on:
  // hand slot 3, the left chain's centre and the first full bone-yard slot. It then fires all four
  // clicks and expects no change to state, messages or bone-yard paint.
  const auto clickEverywhere = [&] {
    HandMouseMove(g, HandSlotLeft(3) + 150, g.screen.handRowTop + 300);
    const auto [lx, ly] = testing::CentreOf(g.position.leftChain, g.position.leftChainRows);
    PlayFieldMouseMove(g, lx, ly);
    const int full = testing::FirstFullSlot(g);
    BoneYardMouseMove(g, BoneYardSlotLeft(full) + 125, g.screen.boneYardRowTop + 125);
    const GameState before = g.record();
    const std::size_t messages = w.main.messages.size();
    const std::size_t boneYardOps = w.main.Area(PictureId::BoneYard).ops().size();

    HandClick(g);
    PlayFieldClick(g);
    BoneYardClick(g);
    CantPlayClick(g);

    EXPECT_EQ(g.record(), before);
    EXPECT_EQ(w.main.messages.size(), messages);
    EXPECT_EQ(w.main.Area(PictureId::BoneYard).ops().size(), boneYardOps);
    ++clicksRun;
  };
  // The player's blink, the computer's thought, both draws and the computer's blink.
  for (double at : {0.05, 0.7, 1.45, 1.95, 2.25}) w.clock.After(at, clickEverywhere);

  testing::ClickLeftEnd(g);

  EXPECT_EQ(clicksRun, 5);
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  // The left chain's rows are the set domino, the 4 end, the player's 4-1 and the computer's 1-5,
  // which leaves an open end of 5.
  ASSERT_EQ(g.position.leftChainRows, 4);
  EXPECT_EQ(g.position.leftChain(4, 3), 5);
  EXPECT_EQ(g.position.rightChainRows, 2);
  EXPECT_EQ(w.main.computerPlayed, "1-5");
  EXPECT_EQ(g.screen.selectedHandRow, 2) << "the clicked slot 3 was never selected";
  EXPECT_EQ(g.position.playerHandRows, 3) << "nothing was drawn into the hand";
}

}  // namespace
}  // namespace zarvane
