
/*
 * Drives ComputerPlays through FakeWorld: each test lays out a Table with LayOut, queues the
 * boneyard picks in w.random.values, may schedule probes on the fake clock, runs the sequence with
 * Launch and compares the position, screen, messages and dialogs with a GameState recorded before.
 * The fake clock adds up every pause, and the tests' sums show one second of thought, half a
 * second per draw and a 0.2-second blink after a lay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePorts.h"
#include "GameMenus.h"
#include "MidGame.h"
#include "play/ComputerPlays.h"
#include "rules/Chains.h"
#include "screen/Pause.h"
#include "texts/Catalogue.h"

namespace zarvane {
namespace {

using testing::Dom;
using testing::FakeWorld;
using testing::kGap;
using testing::LayOut;
using testing::Link;
using testing::PickSlot;
using testing::Rest;
using testing::Table;

// Built with the catalogue's own functions for the fake world's player name, so the expected texts
// follow any change of template.
const std::string kThinking = text::ComputerIsThinkingOnItsTurn("Mary");
const std::string kPlayText = text::ClickOnYourDominoAfterComputersTurn("Mary");
const std::string kPassText = text::ComputerCantPlayYourTurn("Mary");

// The menus that must be usable again once the computer's sequence hands back control.
void ExpectGameMenusEnabled(FakeWorld& w) {
  for (MenuId m : testing::kGameMenus) EXPECT_TRUE(w.main.menus[m]) << "menu " << static_cast<int>(m);
  EXPECT_TRUE(w.main.menus[MenuId::OpenGame]);
}

// Both ends 0, every 0 in the line: nobody can ever play again.
Table BlockedLine() {
  Table t;
  t.set = Dom{0, 0};
  t.left = {{0, 2}, {2, 1}, {1, 0}};
  // Links are {touching, open}: the left arm runs 0-2, 2-1, 1-0 and the right 0-3 to 6-0, so with
  // the set 0-0 all seven dominoes bearing a 0 lie in the line and both open ends are 0.
  t.right = {{0, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 0}};
  t.player = {{1, 1}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {1, 5}, {2, 4}, {3, 3}, {1, 6}};
  t.rest = Rest::Computer;
  return t;
}

// One row of the choice table: the starting line (set and right arm), both hands and the level,
// then the arm expected to grow, the Link laid as {touching, open} and the 1-based row of computer
// it leaves.
struct Choice {
  const char* what;
  bool expert;
  Dom set;
  std::vector<Link> right;
  std::vector<Dom> computer;
  std::vector<Dom> player;
  Chain chain;
  Link laid;
  int row;
};

TEST(ComputerPlays, ChoosesItsPlacementByLevelRowAndEndOrder) {
  // Which placement the computer chooses is ChooseComputerMove's, tabled in
  // tests/rules/ComputerChoiceTest.cpp (doubles first, the expert's look, the first fit). These
  // cases show the choice is the one laid and shown, with the level and the player's hand passed
  // on, and hold the two orders that table leaves out: an earlier row beats a better end, and a
  // row that fits both ends goes on the left.
  const Choice cases[] = {
      {"row order beats end order", false, {4, 6}, {}, {{6, 1}, {4, 2}}, {{0, 0}}, Chain::Right, {6, 1}, 1},
      {"a row fits the left end by its second half before the right end",
       false,
       {4, 5},
       {{5, 2}},
       {{2, 4}, {0, 0}},
       {{1, 1}},
       Chain::Left,
       {4, 2},
       1},
      {"the expert passes over a placement leaving a pip the player holds",
       true,
       {4, 1},
       {},
       {{4, 2}, {1, 3}},
       {{2, 5}, {6, 6}},
       Chain::Right,
       {1, 3},
       2},
  };

  // Case one traced: the set 4-6 leaves ends 4 and 6; row 1, 6-1, fits only the right end and row
  // 2, 4-2, only the left, and row 1 wins, laid on the right as 6 touching, 1 open.
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWorld w;
    Game& g = w.game;
    Table t;
    t.set = c.set;
    t.right = c.right;
    t.computer = c.computer;
    t.player = c.player;
    t.status = kComputersTurn;
    t.expert = c.expert;
    // The computer passed last time; the player has laid since.
    t.computerCantPlay = true;
    LayOut(w, t);
    const GameState before = g.record();

    // Launch runs the whole sequence on the fake clock, so every pause has passed by the next
    // line.
    Launch(g, ComputerPlays(g));

    const bool left = c.chain == Chain::Left;
    auto& chain = left ? g.position.leftChain : g.position.rightChain;
    const int n = left ? g.position.leftChainRows : g.position.rightChainRows;
    ASSERT_EQ(n, (left ? before.position.leftChainRows : before.position.rightChainRows) + 1);
    EXPECT_EQ(left ? g.position.rightChainRows : g.position.leftChainRows,
              left ? before.position.rightChainRows : before.position.leftChainRows);
    // Column 1 is the row's number and columns 2 and 3 its pips; column 4 below column 6 shows the
    // row was given a place on the field.
    EXPECT_EQ(chain(n, 1), n);
    EXPECT_EQ(chain(n, 2), c.laid.touching);
    EXPECT_EQ(chain(n, 3), c.laid.open);
    EXPECT_LT(chain(n, 4), chain(n, 6)) << "the new row is laid out on the play field";

    // row is 1-based, hence the -1; the played row must become kGap and lose its back picture
    // while every other row keeps both.
    const Dom played = c.computer[static_cast<std::size_t>(c.row - 1)];
    for (int r = 1; r <= static_cast<int>(c.computer.size()); ++r) {
      const Dom held = c.computer[static_cast<std::size_t>(r - 1)];
      const Dom now = r == c.row ? kGap : held;
      EXPECT_EQ(g.position.computerHand(r, 1), now.a) << "row " << r;
      EXPECT_EQ(g.position.computerHand(r, 2), now.b) << "row " << r;
      EXPECT_EQ(testing::BackShown(w, r), r != c.row) << "row " << r;
    }
    // The caption is the domino as the hand held it, not as laid: case two reads 2-4 though the
    // chain holds {4, 2}.
    const std::string caption = std::to_string(played.a) + "-" + std::to_string(played.b);
    EXPECT_EQ(w.main.computerPlayed, caption);
    EXPECT_EQ(g.position.computerPlayedCaption, caption);
    EXPECT_EQ(g.position.computerScore, before.position.computerScore - played.a - played.b);
    EXPECT_EQ(w.main.panels[1], "Computer's Score=" + std::to_string(g.position.computerScore));

    EXPECT_EQ(g.position.boneYard, before.position.boneYard) << "nothing drawn";
    EXPECT_FALSE(g.position.computerPassed);
    EXPECT_EQ(g.position.phase, kPlayersTurn);
    EXPECT_EQ(w.main.messages, (std::vector<std::string>{kThinking, kPlayText}));
    EXPECT_FALSE(w.main.busy);
    ExpectGameMenusEnabled(w);
    EXPECT_TRUE(w.dialogs.results.empty());
  }
}

TEST(ComputerPlays, WaitsASecondBeforeItThinksAndBlocksTheMenusMeanwhile) {
  FakeWorld w;
  Game& g = w.game;
  Table t;
  t.set = Dom{4, 6};
  t.computer = {{6, 1}, {0, 0}};
  t.player = {{2, 2}};
  t.status = kComputersTurn;
  LayOut(w, t);

  bool probed = false;
  // At 0.9 s the one-second pause has not ended: no text yet, menus locked, nothing laid; just
  // past 1 s the thinking text is up and the window busy.
  w.clock.After(0.9, [&] {
    probed = true;
    EXPECT_TRUE(w.main.messages.empty()) << "the thinking text comes after the pause";
    EXPECT_FALSE(w.main.menus[MenuId::SaveGame]);
    EXPECT_FALSE(w.main.menus[MenuId::RestartTheGame]);
    EXPECT_EQ(g.position.rightChainRows, 1);
  });
  w.clock.After(1.01, [&] {
    EXPECT_EQ(w.main.message, kThinking);
    EXPECT_TRUE(w.main.busy);
  });
  Launch(g, ComputerPlays(g));

  EXPECT_TRUE(probed);
  EXPECT_EQ(g.position.rightChainRows, 2);
  // One second of thought and the blink of the laid domino.
  EXPECT_NEAR(w.clock.totalWaited, 1.2, 1e-9);
}

// No placement fits 4 or 1; the boneyard holds 3-3, 0-5 and a last domino.
Table ComputerMustDraw(Dom last) {
  Table t;
  t.set = Dom{4, 1};
  t.left = {{4, 5}, {5, 2}, {2, 4}};
  // kGap leaves row 2 emptied, so the first draw refills it before a new row is added.
  t.computer = {{2, 3}, kGap, {5, 6}, {0, 2}};
  t.boneyard = {{5, {3, 3}}, {12, {0, 5}}, {20, last}};
  t.rest = Rest::Player;
  t.status = kComputersTurn;
  return t;
}

TEST(ComputerPlays, DrawsOneAtATimeIntoTheFirstEmptiedRowUntilADrawnDominoFits) {
  FakeWorld w;
  Game& g = w.game;
  LayOut(w, ComputerMustDraw({6, 1}));
  const int score = g.position.computerScore;
  // Slot 1 is empty and slot 5 is taken by the time it comes up again: both are drawn anew.
  w.random.values = {PickSlot(1), PickSlot(5), PickSlot(12), PickSlot(5), PickSlot(20)};

  int probes = 0;
  // The probes fall between draws: at 1.25 s row 2 holds 3-3, at 1.75 s row 5 holds 0-5, and at
  // 2.25 s row 6 holds 6-1, not yet laid.
  w.clock.After(1.25, [&] {
    ++probes;
    EXPECT_EQ(g.position.computerHand(2, 1), 3);
    EXPECT_EQ(g.position.computerHand(2, 2), 3);
    EXPECT_EQ(g.position.computerHandRows, 4) << "the emptied row 2 took the first draw";
    EXPECT_TRUE(testing::BackShown(w, 2));
    EXPECT_FALSE(testing::SlotShownFull(w, 5));
    EXPECT_TRUE(testing::SlotShownFull(w, 12));
    EXPECT_EQ(w.main.panels[1], "Computer's Score=" + std::to_string(score + 6));
  });
  w.clock.After(1.75, [&] {
    ++probes;
    EXPECT_EQ(g.position.computerHandRows, 5);
    EXPECT_EQ(g.position.computerHand(5, 1), 0);
    EXPECT_EQ(g.position.computerHand(5, 2), 5);
    EXPECT_TRUE(testing::BackShown(w, 5));
    EXPECT_TRUE(testing::SlotShownFull(w, 20));
  });
  w.clock.After(2.25, [&] {
    ++probes;
    EXPECT_EQ(g.position.computerHandRows, 6);
    EXPECT_TRUE(testing::BackShown(w, 6));
    EXPECT_EQ(g.position.rightChainRows, 1) << "the drawn domino is laid only after its pause";
  });
  Launch(g, ComputerPlays(g));
  EXPECT_EQ(probes, 3);

  // 6-1 fits the right end by its second half and is laid at once.
  ASSERT_EQ(g.position.rightChainRows, 2);
  EXPECT_EQ(g.position.rightChain(2, 2), 1);
  EXPECT_EQ(g.position.rightChain(2, 3), 6);
  EXPECT_EQ(w.main.computerPlayed, "6-1");
  // 7 is the emptied mark; laying from the last row shrinks computerHandRows by one, from 6 to 5,
  // and the score keeps the 3-3 and 0-5 drawn.
  EXPECT_EQ(g.position.computerHand(6, 1), 7);
  EXPECT_FALSE(testing::BackShown(w, 6));
  EXPECT_EQ(g.position.computerHandRows, 5);
  EXPECT_EQ(g.position.computerScore, score + 6 + 5);
  for (int slot : {5, 12, 20}) {
    EXPECT_EQ(g.position.boneYard(slot, 1), 7) << slot;
    EXPECT_FALSE(testing::SlotShownFull(w, slot)) << slot;
  }
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_FALSE(g.position.computerPassed);
  EXPECT_EQ(w.main.message, kPlayText);
  // Three draws cost 0.5 s each; the two redraws of slots 1 and 5 add no pause.
  EXPECT_NEAR(w.clock.totalWaited, 1 + 3 * 0.5 + 0.2, 1e-9);
  EXPECT_TRUE(w.random.values.empty());
}

TEST(ComputerPlays, PassesWhenItHasDrawnTheBoneYardEmptyWithoutAFit) {
  FakeWorld w;
  Game& g = w.game;
  LayOut(w, ComputerMustDraw({3, 6}));
  // 3-6 fits neither 4 nor 1, so all three slots are drawn and the boneyard ends empty.
  w.random.values = {PickSlot(5), PickSlot(12), PickSlot(20)};

  Launch(g, ComputerPlays(g));

  EXPECT_EQ(g.position.computerHandRows, 6);
  EXPECT_EQ(g.position.computerHand(6, 1), 3);
  EXPECT_EQ(g.position.computerHand(6, 2), 6);
  EXPECT_EQ(g.position.leftChainRows, 4);
  EXPECT_EQ(g.position.rightChainRows, 1);
  EXPECT_TRUE(g.position.computerPassed);
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_EQ(w.main.messages, (std::vector<std::string>{kThinking, kPassText}));
  EXPECT_TRUE(w.dialogs.results.empty()) << "the player has not passed: no block";
  EXPECT_NEAR(w.clock.totalWaited, 1 + 3 * 0.5, 1e-9);
}

TEST(ComputerPlays, PassesAtOnceWhenTheBoneYardIsEmptyAndNothingFits) {
  FakeWorld w;
  Game& g = w.game;
  Table t = BlockedLine();
  t.status = kComputersTurn;
  LayOut(w, t);
  const GameState before = g.record();

  Launch(g, ComputerPlays(g));

  EXPECT_TRUE(g.position.computerPassed);
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_EQ(w.main.messages, (std::vector<std::string>{kThinking, kPassText}));
  EXPECT_EQ(g.position.computerHand, before.position.computerHand);
  EXPECT_EQ(g.position.computerHandRows, before.position.computerHandRows);
  EXPECT_EQ(g.position.leftChainRows, before.position.leftChainRows);
  EXPECT_EQ(g.position.rightChainRows, before.position.rightChainRows);
  EXPECT_TRUE(w.dialogs.results.empty());
  EXPECT_FALSE(w.main.busy);
  ExpectGameMenusEnabled(w);
  // Only the thinking pause: with the boneyard empty there is no draw and no blink.
  EXPECT_NEAR(w.clock.totalWaited, 1, 1e-9);
}

TEST(ComputerPlays, AtItsHandLimitPutsTheDrawnDominoBackAndGivesThePlayerTheTurn) {
  FakeWorld w;
  Game& g = w.game;
  Table t;
  t.set = Dom{6, 6};
  // Every domino from 0 to 5 except 0-0, 1-1 and 2-2, 21 less 3, none bearing a 6, so nothing fits
  // the 6-6 ends.
  for (int a = 0; a <= 5; ++a) {
    for (int b = a; b <= 5; ++b) {
      if (!(a == b && a <= 2)) t.computer.push_back({a, b});
    }
  }
  ASSERT_EQ(t.computer.size(), 18u);
  t.boneyard = {{3, {0, 6}}, {17, {2, 2}}};
  t.rest = Rest::Player;
  t.status = kComputersTurn;
  LayOut(w, t);
  const GameState before = g.record();
  // One pick only: the computer takes 2-2 from slot 17, finds itself over 18, puts it back and
  // draws no more.
  w.random.values = {PickSlot(17)};

  bool boxShown = false;
  w.dialogs.whileMessageShown = [&] {
    boxShown = true;
    EXPECT_TRUE(testing::SlotShownFull(w, 17)) << "the slot is full again before the box shows";
  };
  Launch(g, ComputerPlays(g));

  ASSERT_TRUE(boxShown);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(w.dialogs.messageBoxes[0].title, "The Computer Exceeded 18 Dominos..");
  EXPECT_EQ(w.dialogs.messageBoxes[0].text,
            "Mary\r\rThe Computer has exceeded the mazimum of 18\rDominos and does not have one equal to either\r"
            "of the two target Dominos on the Screen.  It is now\ryour turn to Play...\r");
  EXPECT_EQ(w.dialogs.messageBoxes[0].style, 16);

  EXPECT_EQ(g.position.boneYard, before.position.boneYard);
  EXPECT_TRUE(testing::SlotShownFull(w, 3));
  EXPECT_TRUE(testing::SlotShownFull(w, 17));
  EXPECT_EQ(g.position.computerHandRows, 18);
  EXPECT_EQ(g.position.computerHand, before.position.computerHand);
  EXPECT_EQ(g.position.computerScore, before.position.computerScore);
  EXPECT_EQ(g.position.phase, kPlayersTurn);
  EXPECT_FALSE(g.position.computerPassed);
  EXPECT_FALSE(w.main.busy);
  ExpectGameMenusEnabled(w);
  EXPECT_EQ(w.main.message, kPlayText);
  EXPECT_TRUE(w.dialogs.results.empty());
}

TEST(ComputerPlays, DoesNothingAtAllOutsideTheComputersTurn) {
  for (Phase status :
       {kWaitingForFirstDraw, kDealing, kSetDominoAwaited, kPlayersTurn, kShowingFirstDraw, kComputerDrawingSeven}) {
    SCOPED_TRACE(status);
    FakeWorld w;
    Game& g = w.game;
    Table t;
    t.set = Dom{4, 6};
    t.computer = {{6, 1}, {0, 0}};
    t.player = {{2, 2}};
    t.status = status;
    t.computerCantPlay = true;
    LayOut(w, t);
    const GameState before = g.record();
    const auto menus = w.main.menus;

    Launch(g, ComputerPlays(g));

    EXPECT_EQ(g.record(), before);
    EXPECT_EQ(w.main.menus, menus);
    EXPECT_TRUE(w.main.messages.empty());
    EXPECT_EQ(w.clock.processEventsCalls, 0) << "not even the pause";
    EXPECT_EQ(w.clock.totalWaited, 0);
    EXPECT_TRUE(w.main.Area(PictureId::View).ops().empty());
    EXPECT_TRUE(w.main.Area(PictureId::Computers).ops().empty());
  }
}

TEST(ComputerPlays, LaysAndDrawsNothingWhileAnOpenEndIs7) {
  for (bool leftEnd : {true, false}) {
    SCOPED_TRACE(leftEnd ? "left end 7" : "right end 7");
    FakeWorld w;
    Game& g = w.game;
    Table t;
    t.set = Dom{4, 6};
    t.computer = {{6, 1}, {4, 0}, {4, 4}};
    t.player = {{2, 2}};
    t.status = kComputersTurn;
    t.computerCantPlay = true;
    LayOut(w, t);
    (leftEnd ? g.position.leftChain(1, 3) : g.position.rightChain(1, 3)) = 7;
    const GameState before = g.record();

    Launch(g, ComputerPlays(g));

    EXPECT_EQ(g.position.phase, kComputersTurn);
    EXPECT_FALSE(g.position.computerPassed);
    EXPECT_EQ(g.position.leftChainRows, 1);
    EXPECT_EQ(g.position.rightChainRows, 1);
    EXPECT_EQ(g.position.computerHand, before.position.computerHand);
    EXPECT_EQ(g.position.boneYard, before.position.boneYard);
    EXPECT_EQ(w.main.messages, std::vector<std::string>{kThinking});
    ExpectGameMenusEnabled(w);
  }
}

TEST(ComputerPlays, LayingItsLastDominoEndsTheGame) {
  struct Case {
    std::vector<Dom> hand;
    int domAfter;
  } cases[] = {{{{5, 2}}, 0}, {{kGap, kGap, {5, 2}}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand.size());
    FakeWorld w;
    Game& g = w.game;
    Table t;
    t.set = Dom{5, 3};
    t.computer = c.hand;
    t.player = {{1, 1}, {6, 6}};
    t.status = kComputersTurn;
    LayOut(w, t);

    int domAfterLay = -1;
    // Reads the row count the lay left before the game resets.
    w.clock.After(1.5, [&] { domAfterLay = g.position.computerHandRows; });  // in the ending's pause
    Launch(g, ComputerPlays(g));

    EXPECT_EQ(domAfterLay, c.domAfter);
    ASSERT_EQ(w.dialogs.results.size(), 1u);
    // The computer went out first, so the player loses, the session counts one loss and the phase
    // returns to waiting for the first draw.
    EXPECT_EQ(w.dialogs.results[0].first, ResultWindow::Loser);
    EXPECT_EQ(g.session.gamesLost, 1);
    EXPECT_EQ(g.session.gamesWon, 0);
    EXPECT_EQ(g.position.phase, kWaitingForFirstDraw);
    ExpectGameMenusEnabled(w);
  }
}

}  // namespace
}  // namespace zarvane
