/*
 * Tests the start-up path: MainWindowLoads sets up a fresh FakeWorld, NameEntryKey feeds the name
 * prompt one key at a time, and Enter (13) settles the name and shows the main window.
 * MainWindowBecameActive then clears the round's flags and panels. Each test builds its own
 * FakeWorld, and MainWindowLoads must run before any key is fed.
 */
#include <gtest/gtest.h>

#include "Driving.h"
#include "GameMenus.h"
#include "play/NameEntry.h"
#include "play/StartUp.h"
#include "screen/PlayedPanels.h"
#include "screen/SlotRows.h"

namespace zarvane {
namespace {

using testing::FakeWorld;

// Loads the main window, feeds each key, then Enter, and returns the name the session kept. Using
// a new FakeWorld per call keeps the cases from affecting one another.
std::string Type(const std::vector<int>& keys) {
  FakeWorld w;
  MainWindowLoads(w.game);
  for (int key : keys) NameEntryKey(w.game, key);
  NameEntryKey(w.game, 13);
  return w.game.session.playerName;
}

// Turns each character into its key code, so "ab" becomes {97, 98}.
std::vector<int> Keys(const std::string& text) { return {text.begin(), text.end()}; }

// Which characters a name takes is the rule's (tests/rules/PlayerNameTest.cpp);
// here the keys, Enter and Backspace, and the capitals.
TEST(NameEntry, BuildsTheNameFromTheKeysByItsRules) {
  // Each case pairs the keys typed before Enter with the name expected; 8 is Backspace as these
  // cases use it.
  const struct {
    std::vector<int> keys;
    std::string name;
  } cases[] = {
      {Keys("mARY"), "Mary"},
      {{}, "Player"},
      {Keys("Jo3hn"), "John"},                 // a digit shows in the box but is not taken
      {Keys("abcdefghijk"), "Abcdefgh"},       // cut to eight after Enter
      {{'t', 'o', 'm', 'x', 8, 'm'}, "Tomm"},  // Backspace takes back the last character taken
      {{8, 8, 'z'}, "Z"},                      // Backspace on an empty name is harmless
  };
  for (const auto& c : cases) {
    // Streaming the keys as text names the failing case in the output.
    EXPECT_EQ(Type(c.keys), c.name) << std::string(c.keys.begin(), c.keys.end());
  }
}

TEST(NameEntry, EnterShowsTheMainWindowWithTheWhoPlaysFirstPrompt) {
  FakeWorld w;
  MainWindowLoads(w.game);
  EXPECT_FALSE(w.main.shown);
  // Letter keys return false and the main window stays hidden; Enter is the only key here that
  // returns true.
  for (char c : std::string("mary")) EXPECT_FALSE(NameEntryKey(w.game, c));
  EXPECT_TRUE(NameEntryKey(w.game, 13));
  EXPECT_TRUE(w.main.shown);
  EXPECT_TRUE(w.dialogs.namePromptClosed);
  EXPECT_EQ(w.main.message, "Mary, Click on any Domino in the BoneYard to see who Plays First..");
  EXPECT_EQ(w.main.labels[LabelId::Player].caption, "Mary's Dominos");
}

TEST(MainWindowLoads, LeavesAFreshDealWithGameMenusGreyedOut) {
  FakeWorld w;
  // This clock reading must become the one and only random seed.
  w.clock.now = 45296.78;
  MainWindowLoads(w.game);
  const Game& g = w.game;

  ASSERT_EQ(w.random.seeds.size(), 1u);
  EXPECT_DOUBLE_EQ(w.random.seeds[0], 45296.78);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(w.main.panels[p], "") << "panel " << p + 1;
  for (MenuId m : testing::kGameMenus) EXPECT_FALSE(w.main.menus[m]) << "menu " << static_cast<int>(m);
  for (MenuId m : {MenuId::OpenGame, MenuId::Quit, MenuId::HelpFile}) EXPECT_TRUE(w.main.menus[m]);
  const ConditionBoxes shown = w.dialogs.ShownBoxes();
  EXPECT_TRUE(shown.novicePlayer && shown.eachDraws) << "the dialog shows the defaults checked";
  EXPECT_FALSE(shown.expertPlayer || shown.winnerStarts || shown.gameHistory);
  EXPECT_FALSE(g.options.expertLevel || g.options.winnerStartsNext || g.options.keepHistory || g.screen.restoring);
  EXPECT_EQ(g.position.phase, 0);
  EXPECT_EQ(g.session.gamesWon + g.session.gamesLost, 0);
  // The expected top is the sum 195 + 150, that is 345.
  EXPECT_EQ(g.screen.handRowTop, 195 + 150);
  EXPECT_FALSE(w.main.labels[LabelId::PlayerSelect].visible);
  EXPECT_FALSE(w.main.labels[LabelId::ComputersSelect].visible);
  // Bone yard slots are numbered 1 to 28, and every one starts full.
  for (int k = 1; k <= 28; ++k) EXPECT_TRUE(BoneYardSlotFull(g.position, k));
  EXPECT_EQ(g.helpFile, "/tmp/DOMINOS.HLP");
}

TEST(MainWindowBecameActive, ClearsFlagsAndPanelsInAnyPhase) {
  FakeWorld w;
  testing::StartWithName(w);
  Game& g = w.game;
  g.position.phase = kPlayersTurn;
  // Every pass and seven flag is set, so the call must clear each of them.
  g.position.playerPassed = g.position.computerPassed = g.position.playerHasSeven = g.position.computerHasSeven = true;
  SetPlayerPlayed(g, "2-3");
  SetComputerPlayed(g, "4-4");
  MainWindowBecameActive(g);
  EXPECT_FALSE(g.position.playerPassed || g.position.computerPassed || g.position.playerHasSeven ||
               g.position.computerHasSeven);
  EXPECT_EQ(w.main.playerPlayed, "");
  EXPECT_EQ(w.main.computerPlayed, "");
  EXPECT_EQ(w.main.message, "Mary, Click on any Domino in the BoneYard to see who Plays First..");
  // The call leaves phase 3, even though the game was in kPlayersTurn.
  EXPECT_EQ(g.position.phase, 3);

  // With the winner starting, the message line keeps what the game put there.
  g.options.winnerStartsNext = true;
  w.main.SetMessage("kept");
  MainWindowBecameActive(g);
  EXPECT_EQ(w.main.message, "kept");
}

TEST(MainWindowBecameActive, StopsRenamingTheHandOnceTheAboutBoxWasClosed) {
  FakeWorld w;
  testing::StartWithName(w);
  w.main.SetLabelCaption(LabelId::Player, "changed");
  // With aboutClosed set, the caption changed just before must survive the call.
  w.game.session.aboutClosed = true;
  MainWindowBecameActive(w.game);
  EXPECT_EQ(w.main.labels[LabelId::Player].caption, "changed");
}

}  // namespace
}  // namespace zarvane
