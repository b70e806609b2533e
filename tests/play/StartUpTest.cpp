#include <gtest/gtest.h>

#include "Driving.h"
#include "play/NameEntry.h"
#include "play/StartUp.h"
#include "screen/MouseMoves.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/SlotRows.h"
#include "screen/WindowLayout.h"

namespace zarvane {
namespace {

using testing::FakeWorld;

std::string Type(const std::vector<int>& keys) {
  FakeWorld w;
  MainWindowLoads(w.game);
  for (int key : keys) NameEntryKey(w.game, key);
  NameEntryKey(w.game, 13);
  return w.game.Playername;
}

std::vector<int> Keys(const std::string& text) { return {text.begin(), text.end()}; }

TEST(NameEntry, BuildsTheNameFromTheKeysByItsRules) {
  const struct {
    std::vector<int> keys;
    std::string name;
  } cases[] = {
      {Keys("mARY"), "Mary"},
      {{}, "Player"},
      {Keys("Jo3hn"), "John"},                // a digit shows in the box but is not taken
      {Keys("abcdefghijk"), "Abcdefgh"},      // cut to eight after Enter
      {Keys("a b-c'd"), "Abcd"},              // blank, hyphen, apostrophe
      {{'a', 91, 93, 94, 95, 96}, "A[]^_`"},  // codes 91..96 are taken...
      {{'a', '\\', 'b'}, "Ab"},               // ...but never the backslash
      {{'a', 123, 200, 'b'}, "Ab"},           // above 122
      {{'a', 9, 10, 'b'}, "Ab"},              // control keys
      {{'t', 'o', 'm', 'x', 8, 'm'}, "Tomm"},  // Backspace takes back the last character taken
      {{8, 8, 'z'}, "Z"},                      // Backspace on an empty name is harmless
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Type(c.keys), c.name) << std::string(c.keys.begin(), c.keys.end());
  }
}

TEST(NameEntry, EnterShowsTheMainWindowWithTheWhoPlaysFirstPrompt) {
  FakeWorld w;
  MainWindowLoads(w.game);
  EXPECT_FALSE(w.main.shown);
  for (char c : std::string("mary")) EXPECT_FALSE(NameEntryKey(w.game, c));
  EXPECT_TRUE(NameEntryKey(w.game, 13));
  EXPECT_TRUE(w.main.shown);
  EXPECT_TRUE(w.dialogs.namePromptClosed);
  EXPECT_EQ(w.main.message, "Mary, Click on any Domino in the BoneYard to see who Plays First..");
  EXPECT_EQ(w.main.labels[LabelId::Player].caption, "Mary's Dominos");
}

TEST(MainWindowLoads, LeavesAFreshDealWithGameMenusGreyedOut) {
  FakeWorld w;
  w.clock.now = 45296.78;
  MainWindowLoads(w.game);
  const Game& g = w.game;

  ASSERT_EQ(w.random.seeds.size(), 1u);
  EXPECT_DOUBLE_EQ(w.random.seeds[0], 45296.78);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(w.main.panels[p], "") << "panel " << p + 1;
  for (MenuId m : {MenuId::Author, MenuId::GameConditions, MenuId::GameHistory, MenuId::SaveGame,
                   MenuId::RestartTheGame}) {
    EXPECT_FALSE(w.main.menus[m]);
  }
  for (MenuId m : {MenuId::OpenGame, MenuId::Quit, MenuId::HelpFile}) EXPECT_TRUE(w.main.menus[m]);
  EXPECT_TRUE(g.boxes.NovicePlayer && g.boxes.EachDraws);
  EXPECT_FALSE(g.boxes.ExpertPlayer || g.boxes.WinnerStarts || g.boxes.GameHistory);
  EXPECT_FALSE(g.PlayAtExpertLevel || g.WinnerReStartsGame || g.RecordHistory || g.Restoring);
  EXPECT_EQ(g.GameStatus, 0);
  EXPECT_EQ(g.GamesWon + g.GamesLost, 0);
  EXPECT_EQ(g.HandRowY, 195 + 150);
  EXPECT_FALSE(w.main.labels[LabelId::PlayerSelect].visible);
  EXPECT_FALSE(w.main.labels[LabelId::ComputersSelect].visible);
  for (int k = 1; k <= 28; ++k) EXPECT_TRUE(BoneYardSlotFull(g, k));
  EXPECT_EQ(g.HelpFile, "/tmp/DOMINOS.HLP");
}

TEST(MainWindowBecameActive, ClearsFlagsAndPanelsInAnyPhase) {
  FakeWorld w;
  testing::StartWithName(w);
  Game& g = w.game;
  g.GameStatus = 3;
  g.PlayerCantPlay = g.ComputerCantPlay = g.PlayerHasSeven = g.ComputerHasSeven = true;
  SetPlayerPlayed(g, "2-3");
  SetComputerPlayed(g, "4-4");
  MainWindowBecameActive(g);
  EXPECT_FALSE(g.PlayerCantPlay || g.ComputerCantPlay || g.PlayerHasSeven || g.ComputerHasSeven);
  EXPECT_EQ(w.main.playerPlayed, "");
  EXPECT_EQ(w.main.computerPlayed, "");
  EXPECT_EQ(w.main.message, "Mary, Click on any Domino in the BoneYard to see who Plays First..");
  EXPECT_EQ(g.GameStatus, 3);

  // With the winner starting, the message line keeps what the game put there.
  g.WinnerReStartsGame = true;
  w.main.SetMessage("kept");
  MainWindowBecameActive(g);
  EXPECT_EQ(w.main.message, "kept");
}

TEST(MainWindowBecameActive, StopsRenamingTheHandOnceTheAboutBoxWasClosed) {
  FakeWorld w;
  testing::StartWithName(w);
  w.main.SetLabelCaption(LabelId::Player, "changed");
  w.game.AboutClosed = true;
  MainWindowBecameActive(w.game);
  EXPECT_EQ(w.main.labels[LabelId::Player].caption, "changed");
}

TEST(MouseMoves, KeepTheLastPositionRoundedHalfToEven) {
  FakeWorld w;
  Game& g = w.game;
  BoneYardMouseMove(g, 100.5, 240.5);
  EXPECT_DOUBLE_EQ(g.BoneYardMouseX, 100.5);
  EXPECT_EQ(g.BoneYardMouseY, 240);
  PlayersMouseMove(g, 2.5, 3.5);
  EXPECT_EQ(g.PlayersMouseX, 2);
  EXPECT_EQ(g.PlayersMouseY, 4);
  ViewMouseMove(g, -0.5, 7.49);
  EXPECT_EQ(g.ViewMouseX, 0);
  EXPECT_EQ(g.ViewMouseY, 7);
}

TEST(Pause, ProcessesEventsAtLeastOnceEvenForAShortPause) {
  FakeWorld w;
  int ran = 0;
  w.clock.After(0, [&] { ++ran; });
  Pause(w.game, 0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_GE(w.clock.processEventsCalls, 1);
  EXPECT_NEAR(w.clock.totalWaited, 0.05, 1e-9);
}

TEST(Pause, HandlesEventsThatArriveWhileItWaitsAndMarksTheSequenceAsWaiting) {
  FakeWorld w;
  bool waitingSeen = false;
  w.clock.After(0.7, [&] { waitingSeen = w.game.SequenceWaiting(); });
  Pause(w.game, 1.5);
  EXPECT_TRUE(waitingSeen);
  EXPECT_FALSE(w.game.SequenceWaiting());
  EXPECT_NEAR(w.clock.totalWaited, 1.5, 1e-9);
}

TEST(Pause, AcrossMidnightStillLastsItsTime) {
  FakeWorld w;
  w.clock.now = 86399.5;
  Pause(w.game, 1.5);
  EXPECT_NEAR(w.clock.totalWaited, 1.5, 1e-9);
  EXPECT_NEAR(w.clock.now, 1.0, 1e-9);
}

TEST(Layout, StacksTheAreasFromTheStatusBarUp) {
  LayoutMetrics m;
  m.innerWidth = 9600;
  m.pictureBorderWidth = 60;
  m.pictureBorderHeight = 60;
  m.boneYardTextHeight = 195;
  m.playerTextHeight = 195;
  m.statusBarTop = 6165;
  m.statusBarHeight = 360;
  m.lblPlayerWidth = 1800;
  const MainLayout l = ComputeMainLayout(m);

  EXPECT_EQ(l.PlayersPic.width, 6410);
  EXPECT_EQ(l.ComputersPic.left, 6530);
  EXPECT_EQ(l.BoneYardPic, (Box{70, 6165 - 605 - 25, 9430, 605}));
  EXPECT_EQ(l.PlayersPic.height, 195 + 700 + 60 + 75);
  EXPECT_EQ(l.PlayersPic.top, l.BoneYardPic.top - l.PlayersPic.height - 25);
  EXPECT_EQ(l.HandRowY, 345);
  EXPECT_EQ(l.ComPlayerCantPlay, (Box{25 + 1800 + 1500, 20, 1365, 320}));
  EXPECT_EQ(l.LBLPlayerPlayed, (Box{3325 - 900, -20, 480, 330}));
  EXPECT_EQ(l.LBLComputerPlayed, (Box{3325 + 1365 + 420, -20, 480, 330}));
  // The computer's hand is widened so its right edge meets the boneyard's.
  EXPECT_EQ(l.ComputersPic.right(), l.BoneYardPic.right());
  EXPECT_EQ(l.Label1, (Box{70, l.PlayersPic.top - 400, 9430, 375}));
  EXPECT_EQ(l.ViewPic, (Box{70, 0, 9430, l.Label1.top - 50}));
  EXPECT_EQ(l.viewScaleWidth, l.ViewPic.width);
  EXPECT_EQ(l.viewScaleHeight, l.ViewPic.height);
}

TEST(Layout, NeverNarrowsTheComputersHand) {
  LayoutMetrics m;
  m.innerWidth = 7000;
  m.pictureBorderWidth = 60;
  const MainLayout l = ComputeMainLayout(m);
  EXPECT_EQ(l.ComputersPic.width, 60 + 2858);
  EXPECT_LT(l.BoneYardPic.right(), l.ComputersPic.right());
}

}  // namespace
}  // namespace zarvane

namespace zarvane {
namespace {

TEST(Pause, EndsWhateverTheTimeOfDayWhenTheRemainderIsBelowTheClocksResolution) {
  // At these times 0.05 s cannot be added exactly, which once left a tiny
  // remainder that never moved the clock.
  for (double start : {21000.0, 36000.0, 70000.3, 86399.99}) {
    testing::FakeWorld w;
    w.clock.now = start;
    Pause(w.game, 0.05);
    Pause(w.game, 1.5);
    EXPECT_NEAR(w.clock.totalWaited, 1.55, 1e-5) << start;
  }
}

}  // namespace
}  // namespace zarvane
