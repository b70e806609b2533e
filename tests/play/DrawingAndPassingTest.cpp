
/*
 * Tests how the player's draw from the boneyard and the Can't Play button behave against the rules
 * of the turn. Each test builds a FakeWorld and lays out a position from a Table, which names the
 * set domino, both arms of the line, both hands and chosen boneyard slots. It then drives the game
 * through the same click handlers the screen uses. Results are read from the game's position
 * record, the fake picture areas, the message history and the fake dialogs. The fake clock's total
 * wait shows whether the computer took a turn. Dominoes a Table does not name fill the boneyard
 * from slot 1 on.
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
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {
namespace {

using testing::Dom;
using testing::FakeWorld;
using testing::kGap;
using testing::LayOut;
using testing::Rest;
using testing::SlotShownFull;
using testing::Table;

// Expected message lines for the player's name as the FakeWorld sets it, taken from the same
// catalogue the game uses so the message history can be compared exactly.
const std::string kThinking = text::ComputerIsThinkingOnItsTurn("Mary");
const std::string kPlayText = text::ClickOnYourDominoAfterComputersTurn("Mary");
const std::string kPassText = text::ComputerCantPlayYourTurn("Mary");

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A slot counts as emptied when its first column holds 7, the value a draw writes into both
// columns; all 28 slots must be emptied for the boneyard to count as empty.
bool BoneYardEmpty(const Game& g) {
  for (int k = 1; k <= 28; ++k) {
    if (g.position.boneYard(k, 1) != 7) return false;
  }
  return true;
}

// Ends 0 and 1; nothing in the player's hand fits; the boneyard is empty.
// The computer holds 0-2 and 1-3 and nothing else that fits what follows.
Table PlayerMustPass() {
  Table t;
  t.set = Dom{1, 4};
  // Each pair is touching pip then open pip, so the left arm runs from the set's 1 to 0 and the
  // right arm from its 4 to 1. The set, five left rows, six right rows and the hands of seven and
  // nine make 1 + 5 + 6 + 7 + 9 = 28, so nothing is left for the boneyard.
  t.left = {{1, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 0}};
  t.right = {{4, 0}, {0, 5}, {5, 1}, {1, 6}, {6, 0}, {0, 1}};
  // Besides 0-2 and 1-3 the computer holds only 2s, 3s and 4s, so once the ends become 5 and 6 it
  // has to pass.
  t.computer = {{0, 2}, {1, 3}, {2, 2}, {2, 4}, {3, 3}, {3, 4}, {4, 4}};
  // No 0 or 1 here, so the ends 0 and 1 leave no move; 2-5 in row 1 and 3-6 in row 2 are the
  // dominoes a later test lays.
  t.player = {{2, 5}, {3, 6}, {2, 6}, {3, 5}, {4, 5}, {4, 6}, {5, 5}, {5, 6}, {6, 6}};
  return t;
}

// Both ends 0 with every 0 in the line; the player's 45 pips against the computer's 81.
Table BlockedLine() {
  Table t;
  t.set = Dom{0, 0};
  t.left = {{0, 2}, {2, 1}, {1, 0}};
  t.right = {{0, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 0}};
  t.player = {{1, 1}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {1, 5}, {2, 4}, {3, 3}, {1, 6}};
  // Nineteen dominoes are named and the boneyard ends up empty; the computer's 81 is the set's 168
  // pips less the line's 42 and the player's 45.
  t.rest = Rest::Computer;
  return t;
}

// 5-1 fits the 5 end of the 3-5 set, so both the draw and the pass must be refused with no trace:
// record, boneyard picture, message line and dialogs all stay as they were.
TEST(Drawing, IsRefusedSilentlyWhileSomethingFits) {
  FakeWorld w;
  Game& g = w.game;
  Table t;
  t.set = Dom{3, 5};
  t.player = {{0, 0}, {5, 1}};
  t.computer = {{2, 2}, {4, 4}};
  LayOut(w, t);

  const int slot = testing::FirstFullSlot(g);
  // BoneYardClick takes no coordinates and acts on the last recorded mouse position, so the
  // pointer is moved first; 125 past the slot's left edge and the row's top lies inside the slot.
  BoneYardMouseMove(g, BoneYardSlotLeft(slot) + 125, g.screen.boneYardRowTop + 125);
  const GameState before = g.record();
  BoneYardClick(g);
  CantPlayClick(g);

  EXPECT_EQ(g.record(), before);
  EXPECT_TRUE(SlotShownFull(w, slot));
  EXPECT_TRUE(w.main.Area(PictureId::BoneYard).ops().empty());
  EXPECT_TRUE(w.main.messages.empty());
  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
}

TEST(Passing, IsRefusedWhileSomethingFitsAndForgetsAnEarlierPass) {
  FakeWorld w;
  Game& g = w.game;
  // The player passed; the computer then laid 0-2, which the player can answer.
  Table t = PlayerMustPass();
  // Adding 0-2 to the left arm turns that end from 0 to 2, and the gap in the computer's first row
  // keeps 0-2 in one place only; the player's 2-5 and 2-6 now fit.
  t.left.push_back({0, 2});
  t.computer[0] = kGap;
  // The pass flag starts set, so the check below shows that a refused Can't Play also clears it.
  t.playerCantPlay = true;
  LayOut(w, t);
  ASSERT_TRUE(BoneYardEmpty(g));

  CantPlayClick(g);

  EXPECT_FALSE(g.position.playerPassed);
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_TRUE(w.main.messages.empty()) << "silent, and the computer does not move";
  // No time passes on the fake clock, which shows the computer's move never began.
  EXPECT_EQ(w.clock.totalWaited, 0);
}

TEST(Drawing, TakesTheClickedDominoIntoANewSlotWhileNothingFits) {
  FakeWorld w;
  Game& g = w.game;
  Table t;
  // The ends 4 and 1 match neither 0-0 nor 2-3, so drawing is allowed; slots 2, 9 and 15 are
  // loaded with known dominoes to draw.
  t.set = Dom{4, 1};
  t.player = {{0, 0}, {2, 3}};
  t.computer = {{4, 4}, {1, 2}};
  t.boneyard = {{2, {5, 6}}, {9, {6, 1}}, {15, {0, 2}}};
  LayOut(w, t);
  const int total = g.position.playerScore;

  // The boneyard still holds dominoes: no pass.
  CantPlayClick(g);
  EXPECT_FALSE(g.position.playerPassed);
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_TRUE(w.main.messages.empty());

  testing::ClickBoneYardSlot(g, 2);
  EXPECT_EQ(g.position.playerHandRows, 3);
  EXPECT_EQ(g.position.playerHand(3, 1), 5);
  EXPECT_EQ(g.position.playerHand(3, 2), 6);
  // The score gains the drawn domino's pips, 5 + 6 = 11, and the first panel shows the new total
  // at once.
  EXPECT_EQ(g.position.playerScore, total + 11);
  EXPECT_EQ(w.main.panels[0], "Mary's Score=" + std::to_string(total + 11));
  EXPECT_EQ(g.position.boneYard(2, 1), 7);
  EXPECT_EQ(g.position.boneYard(2, 2), 7);
  EXPECT_FALSE(SlotShownFull(w, 2));
  EXPECT_TRUE(testing::HandSlotPainted(w, 3));
  const auto& ops = w.main.Area(PictureId::Players).ops();
  ASSERT_FALSE(ops.empty());
  // The first paint in the hand area lands at row 3, the row just appended.
  EXPECT_EQ(ops.front().x1, HandSlotLeft(3));
  EXPECT_EQ(ops.front().y1, g.screen.handRowTop);
  EXPECT_EQ(g.position.lastDrawArea, 0);

  // 5-6 does not fit either: the player draws again, and 6-1 fits.
  testing::ClickBoneYardSlot(g, 9);
  EXPECT_EQ(g.position.playerHandRows, 4);
  EXPECT_EQ(g.position.playerHand(4, 1), 6);
  EXPECT_EQ(g.position.playerHand(4, 2), 1);
  // 6-1 adds 7 pips, so the total is 11 + 7 = 18 over the start; 6-1 fits the 1 end, which bars
  // any further draw.
  EXPECT_EQ(g.position.playerScore, total + 11 + 7);
  EXPECT_FALSE(SlotShownFull(w, 9));

  const GameState before = g.record();
  testing::ClickBoneYardSlot(g, 15);
  // With 6-1 in hand, the click on slot 15 is refused and neither the boneyard nor the hand
  // changes.
  EXPECT_EQ(g.position.boneYard, before.position.boneYard);
  EXPECT_EQ(g.position.playerHand, before.position.playerHand);
  EXPECT_EQ(g.position.playerHandRows, 4);
  EXPECT_TRUE(SlotShownFull(w, 15));

  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_TRUE(w.main.messages.empty()) << "drawing leaves the message line alone";
  EXPECT_EQ(w.clock.totalWaited, 0);
}

TEST(Drawing, AClickOffAFullSlotDrawsNothing) {
  // Each spot gets a fresh world: 125 from a slot's left and top edges lies inside it, while 260
  // past the left edge, 1 above the top and 251 below the top all fall outside any slot.
  struct Spot {
    const char* what;
    double x, dy;  // dy from the top of the slots
  } spots[] = {
      {"a taken slot", BoneYardSlotLeft(26) + 125, 125},
      {"the gap after slot 3", BoneYardSlotLeft(3) + 260, 125},
      {"above slot 3", BoneYardSlotLeft(3) + 125, -1},
      {"below slot 3", BoneYardSlotLeft(3) + 125, 251},
  };
  for (const auto& s : spots) {
    SCOPED_TRACE(s.what);
    FakeWorld w;
    Game& g = w.game;
    Table t;
    t.set = Dom{4, 1};
    t.player = {{0, 0}, {2, 3}};
    t.computer = {{4, 4}, {1, 2}};  // 23 left for slots 1 to 23
    LayOut(w, t);
    // The five named dominoes leave 23 for the boneyard, so slot 26 is already empty and slot 3 is
    // still full.
    ASSERT_EQ(g.position.boneYard(26, 1), 7);
    ASSERT_NE(g.position.boneYard(3, 1), 7);

    testing::ClickBoneYardAt(g, s.x, g.screen.boneYardRowTop + s.dy);

    EXPECT_EQ(g.position.playerHandRows, 2);
    EXPECT_TRUE(SlotShownFull(w, 3));
    EXPECT_TRUE(w.main.Area(PictureId::BoneYard).ops().empty());
  }
}

TEST(Drawing, FillsTheFirstEmptiedSlotOfTheHand) {
  struct Case {
    const char* what;
    int size, emptied;
  } cases[] = {{"hand of 9, slot 3 emptied", 9, 3}, {"hand of 18, slot 7 emptied", 18, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWorld w;
    Game& g = w.game;
    Table t;
    t.set = Dom{6, 6};
    // Builds the hand from the pairs a ≤ b of 0 to 5, skipping 5-5 so it can be drawn, until the
    // case's size is reached. No 6 appears, so nothing fits the 6-6 set. For size 9 this gives 0-0
    // to 0-5, then 1-1, 1-2 and 1-3.
    for (int a = 0; a <= 5 && static_cast<int>(t.player.size()) < c.size; ++a) {
      for (int b = a; b <= 5 && static_cast<int>(t.player.size()) < c.size; ++b) {
        if (!(a == 5 && b == 5)) t.player.push_back({a, b});
      }
    }
    // The chosen row becomes a gap, as a laid domino leaves it.
    t.player[static_cast<std::size_t>(c.emptied - 1)] = kGap;
    t.boneyard = {{10, {5, 5}}};
    t.computer = {{0, 6}, {1, 6}};
    LayOut(w, t);
    const int total = g.position.playerScore;

    testing::ClickBoneYardSlot(g, 10);

    // The row count does not grow: 5-5 fills the gap, and the score gains 5 + 5 = 10.
    EXPECT_EQ(g.position.playerHandRows, c.size);
    EXPECT_EQ(g.position.playerHand(c.emptied, 1), 5);
    EXPECT_EQ(g.position.playerHand(c.emptied, 2), 5);
    EXPECT_EQ(g.position.playerScore, total + 10);
    EXPECT_TRUE(testing::HandSlotPainted(w, c.emptied));
    const auto& ops = w.main.Area(PictureId::Players).ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().x1, HandSlotLeft(c.emptied)) << "drawn in the emptied slot, not at the end";
    EXPECT_EQ(g.position.boneYard(10, 1), 7);
    EXPECT_FALSE(SlotShownFull(w, 10));
    EXPECT_TRUE(w.dialogs.messageBoxes.empty());
    EXPECT_EQ(g.position.phase, kPlayersTurn);
  }
}

TEST(Drawing, PastEighteenTheDominoStaysInTheBoneYardAndTheComputerMovesAfterOk) {
  FakeWorld w;
  Game& g = w.game;
  Table t;
  t.set = Dom{6, 6};
  // The 21 pairs a ≤ b of 0 to 5, less 0-0, 1-1 and 2-2, leave exactly 18 with no 6 against the
  // 6-6 set, so drawing 2-2 would make 19.
  for (int a = 0; a <= 5; ++a) {
    for (int b = a; b <= 5; ++b) {
      if (!(a == b && a <= 2)) t.player.push_back({a, b});
    }
  }
  ASSERT_EQ(t.player.size(), 18u);
  t.computer = {{1, 1}, {3, 6}};
  t.boneyard = {{4, {2, 2}}};
  LayOut(w, t);
  const GameState before = g.record();

  bool boxShown = false;
  // Runs while the message box is open, to show the slot is repainted and the computer has not
  // moved before the box is dismissed.
  w.dialogs.whileMessageShown = [&] {
    boxShown = true;
    EXPECT_TRUE(SlotShownFull(w, 4)) << "painted full again before the box";
    EXPECT_EQ(g.position.leftChainRows, 1) << "the computer waits for the OK";
    EXPECT_EQ(g.position.rightChainRows, 1);
    EXPECT_TRUE(w.main.messages.empty());
  };
  testing::ClickBoneYardSlot(g, 4);

  ASSERT_TRUE(boxShown);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(w.dialogs.messageBoxes[0].title, "You are only allowed 18 Dominos");
  EXPECT_EQ(w.dialogs.messageBoxes[0].text,
            "Mary\r\rYou have exceeded the maximum of 18\rDominos.  It is now the Computer's\rturn to Play...\r");
  EXPECT_EQ(w.dialogs.messageBoxes[0].style, 16);

  EXPECT_EQ(g.position.boneYard, before.position.boneYard);
  EXPECT_TRUE(SlotShownFull(w, 4));
  EXPECT_EQ(g.position.playerHandRows, 18);
  EXPECT_EQ(g.position.playerHand, before.position.playerHand);
  EXPECT_EQ(g.position.playerScore, before.position.playerScore);

  // The computer answered with 3-6 on the left end and gave the turn back.
  ASSERT_EQ(g.position.leftChainRows, 2);
  // Column 2 holds the touching pip and column 3 the open one, so 3-6 laid on the 6 end reads 6
  // then 3.
  EXPECT_EQ(g.position.leftChain(2, 2), 6);
  EXPECT_EQ(g.position.leftChain(2, 3), 3);
  EXPECT_EQ(w.main.messages, (std::vector<std::string>{kThinking, kPlayText}));
  EXPECT_EQ(g.position.phase, kPlayersTurn);
}

TEST(Passing, HandsTheTurnToTheComputerAndALaterMoveClearsThePass) {
  FakeWorld w;
  Game& g = w.game;
  LayOut(w, PlayerMustPass());
  ASSERT_TRUE(BoneYardEmpty(g));

  // The pass: the computer answers with 0-2 on the left end.
  CantPlayClick(g);
  EXPECT_TRUE(g.position.playerPassed);
  EXPECT_FALSE(g.position.computerPassed);
  EXPECT_EQ(w.main.messages, (std::vector<std::string>{kThinking, kPlayText}));
  // The left arm held the set row and five more, so the computer's 0-2 becomes row 7, open on 2.
  ASSERT_EQ(g.position.leftChainRows, 7);
  EXPECT_EQ(g.position.leftChain(7, 3), 2);
  EXPECT_EQ(g.position.phase, kPlayersTurn);

  // The player lays 2-5 on it; the computer lays 1-3 on the right end.
  testing::ClickHandSlot(g, 1);
  testing::ClickLeftEnd(g);
  EXPECT_FALSE(g.position.playerPassed);
  ASSERT_EQ(g.position.leftChainRows, 8);
  ASSERT_EQ(g.position.rightChainRows, 8);
  EXPECT_EQ(g.position.rightChain(8, 3), 3);

  // The player lays 3-6; the computer, out of 5s and 6s with the boneyard empty, passes.
  testing::ClickHandSlot(g, 2);
  testing::ClickRightEnd(g);
  ASSERT_EQ(g.position.rightChainRows, 9);
  EXPECT_TRUE(g.position.computerPassed);
  EXPECT_FALSE(g.position.playerPassed);
  EXPECT_EQ(w.main.message, kPassText);
  EXPECT_TRUE(w.dialogs.results.empty()) << "the player's pass no longer counts";
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_EQ(g.session.gamesWon + g.session.gamesLost, 0);
}

TEST(Passing, ABlockedGameEndsExactlyOnce) {
  // One run has the computer's pass already on record, so the player's click completes the block;
  // the other leaves the computer to pass after the player.
  for (bool computerPassedBefore : {true, false}) {
    SCOPED_TRACE(computerPassedBefore ? "the computer passed last turn" : "the computer passes now");
    FakeWorld w;
    Game& g = w.game;
    Table t = BlockedLine();
    t.computerCantPlay = computerPassedBefore;
    LayOut(w, t);
    ASSERT_TRUE(BoneYardEmpty(g));

    // A second Can't Play during the pauses must not end the game a second time.
    int clicksRun = 0;
    const auto clickAgain = [&] {
      ++clicksRun;
      CantPlayClick(g);
    };
    // Extra Can't Play clicks are scheduled at 0.5 and 1.5 seconds of fake time. With the earlier
    // pass, only the second before the result elapses, so only the first click runs. When the
    // computer passes now, its thinking comes first and both clicks run.
    for (double at : {0.5, 1.5}) w.clock.After(at, clickAgain);

    CantPlayClick(g);

    EXPECT_EQ(clicksRun, computerPassedBefore ? 1 : 2);
    ASSERT_EQ(w.dialogs.results.size(), 1u);
    // The player's 45 pips are fewer than the computer's 81, so the blocked game is won on score.
    EXPECT_EQ(w.dialogs.results[0].first, ResultWindow::PlayerScoreWins);
    EXPECT_EQ(g.session.gamesWon, 1);
    EXPECT_EQ(g.session.gamesLost, 0);
    EXPECT_EQ(g.position.phase, kWaitingForFirstDraw);
    // The thinking message appears only when the computer still had a turn to take.
    EXPECT_EQ(Contains(w.main.messages, kThinking), !computerPassedBefore);
  }
}

}  // namespace
}  // namespace zarvane
