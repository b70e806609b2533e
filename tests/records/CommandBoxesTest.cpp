#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Driving.h"
#include "FakePorts.h"
#include "TempFolder.h"
#include "play/BoneYardClick.h"
#include "records/History.h"
#include "records/Quit.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"
#include "screen/Pause.h"

namespace zarvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeWorld;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A world whose message boxes and question stay up until the test clicks
// them, as on the screen, past its name and waiting for the draw.
struct BoxesStayUp {
  explicit BoxesStayUp(const TempFolder& folder) {
    w.dialogs.boxesStayUp = true;
    w.system.historyFolder = folder.path();
    testing::StartWithName(w, "ann");
  }
  FakeWorld w;
};

// The mouse on a full slot of the boneyard, so that a click there would draw.
void PointAtTheBoneYard(Game& g) {
  g.screen.boneYardMouseX = 200;
  g.screen.boneYardMouseY = g.screen.boneYardRowTop + 100;
}

// Save, Open and the history wait while their box is up: the handler has
// returned, the game's input is turned away as in a pause, a second Save or
// history is refused and an Open waits for the box; at its close the command
// goes on to its end, and the kept Open then goes ahead.
TEST(CommandBoxes, ACommandWaitsWhileItsBoxIsUpAndTheGameWaitsWithIt) {
  const struct Case {
    const char* what;
    std::function<void(FakeWorld&, const TempFolder&)> command;
    bool asks;  // the question, rather than a message box
    std::function<void(FakeWorld&)> close;
    std::function<void(FakeWorld&, const TempFolder&)> after;
  } cases[] = {
      {"Open, of a file that is no saved game",
       [](FakeWorld& w, const TempFolder& folder) {
         WriteBytes(folder.File("notes.txt"), "a shopping list\r\n");
         w.dialogs.fileAnswers.push_back(folder.File("notes.txt"));
         MenuOpenGame(w.game);
       },
       false, [](FakeWorld& w) { w.dialogs.ClickOk(); },
       [](FakeWorld& w, const TempFolder&) {
         EXPECT_EQ(w.dialogs.messageBoxes[0].style, kMessageStop);
         EXPECT_EQ(w.game.savedGamesOpened, 0);
       }},
      {"Save, into a folder that is not there",
       [](FakeWorld& w, const TempFolder& folder) {
         w.dialogs.fileAnswers.push_back(folder.File("gone/evening.txt"));
         MenuSaveGame(w.game);
       },
       false, [](FakeWorld& w) { w.dialogs.ClickOk(); },
       [](FakeWorld& w, const TempFolder& folder) {
         EXPECT_EQ(w.dialogs.messageBoxes[0].style, kMessageStop);
         EXPECT_FALSE(fs::exists(folder.File("gone")));
       }},
      {"Save through a link to no file, answered Yes",
       [](FakeWorld& w, const TempFolder& folder) {
         fs::create_symlink(folder.File("elsewhere.txt"), folder.File("evening.txt"));
         w.dialogs.fileAnswers.push_back(folder.File("evening.txt"));
         MenuSaveGame(w.game);
       },
       true, [](FakeWorld& w) { w.dialogs.AnswerQuestion(true); },
       [](FakeWorld& w, const TempFolder& folder) {
         EXPECT_EQ(ReadBytes(folder.File("elsewhere.txt")),
                   WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName));
         EXPECT_TRUE(w.dialogs.messageBoxes.empty());
       }},
      {"Save through a link to no file, answered No",
       [](FakeWorld& w, const TempFolder& folder) {
         fs::create_symlink(folder.File("elsewhere.txt"), folder.File("evening.txt"));
         w.dialogs.fileAnswers.push_back(folder.File("evening.txt"));
         MenuSaveGame(w.game);
       },
       true, [](FakeWorld& w) { w.dialogs.AnswerQuestion(false); },
       [](FakeWorld& w, const TempFolder& folder) {
         EXPECT_FALSE(fs::exists(folder.File("elsewhere.txt")));
         EXPECT_TRUE(w.dialogs.messageBoxes.empty());
       }},
      {"the game history", [](FakeWorld& w, const TempFolder&) { MenuGameHistory(w.game); }, false,
       [](FakeWorld& w) { w.dialogs.ClickOk(); },
       [](FakeWorld& w, const TempFolder&) {
         EXPECT_NE(w.dialogs.messageBoxes[0].text.find("12-Dec-2026"), std::string::npos)
             << w.dialogs.messageBoxes[0].text;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    BoxesStayUp world(folder);
    FakeWorld& w = world.w;
    Game& g = w.game;
    // A history to show, so that the history's command would show a box too.
    WriteBytes(folder.File(g.session.playerName + ".tot"), WriteHistory({HistoryRecord{"12-Dec-2026", 2, 1}}));
    c.command(w, folder);
    ASSERT_EQ(c.asks ? w.dialogs.QuestionUp() : w.dialogs.MessageUp(), true) << "the box is up";
    EXPECT_TRUE(g.SequenceWaiting());

    PointAtTheBoneYard(g);
    const GameState before = g.record();
    BoneYardClick(g);
    EXPECT_TRUE(g.record() == before) << "a draw while the box is up";
    const std::size_t asked = w.dialogs.fileRequests.size();
    const std::size_t shown = w.dialogs.messageBoxes.size();
    MenuSaveGame(g);
    MenuGameHistory(g);
    MenuOpenGame(g);
    EXPECT_EQ(w.dialogs.fileRequests.size(), asked) << "a file dialog while the box is up";
    EXPECT_EQ(w.dialogs.messageBoxes.size(), shown) << "a second box while the box is up";
    EXPECT_TRUE(g.openWaiting);

    c.close(w);
    EXPECT_FALSE(w.dialogs.MessageUp() || w.dialogs.QuestionUp());
    EXPECT_FALSE(g.SequenceWaiting());
    EXPECT_TRUE(g.sequence.Ended());
    c.after(w, folder);

    // As the gate does once the sequence has ended.
    OpenWaitingGame(g);
    ASSERT_EQ(w.dialogs.fileRequests.size(), asked + 1) << "the kept open goes ahead";
    EXPECT_FALSE(w.dialogs.fileRequests.back().saving);
  }
}

Sequence WaitsASecond(Game& g, bool& wentOn) {
  co_await Pause(g, 1);
  wentOn = true;
}

// Quit comes at any time and ends the program at its box's close; meanwhile
// a second Quit records nothing more, and a sequence that waited when Quit
// came is left as it was, neither ended nor counted again.
TEST(CommandBoxes, QuitEndsTheProgramAtItsBoxsCloseAndLeavesAWaitingSequenceAlone) {
  TempFolder folder;
  BoxesStayUp world(folder);
  FakeWorld& w = world.w;
  Game& g = w.game;
  g.options.keepHistory = true;
  g.session.gamesWon = 1;
  // The history cannot be recorded: a folder has its name.
  fs::create_directory(folder.File(g.session.playerName + ".tot"));
  w.clock.suspendPauses = true;
  bool wentOn = false;
  Launch(g, WaitsASecond(g, wentOn));
  ASSERT_TRUE(g.SequenceWaiting());

  MenuQuit(g);
  ASSERT_TRUE(w.dialogs.MessageUp());
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(w.dialogs.messageBoxes[0].style, kMessageStop);
  EXPECT_EQ(w.system.ended, 0) << "the program ended under the box";
  MenuQuit(g);
  EXPECT_EQ(w.dialogs.messageBoxes.size(), 1u) << "a second Quit while the first shows its message";
  EXPECT_TRUE(g.SequenceWaiting()) << "Quit ended the sequence that waited";

  w.dialogs.ClickOk();
  EXPECT_EQ(w.system.ended, 1);
  EXPECT_FALSE(g.quitting);
  w.clock.RunUntilIdle();
  EXPECT_TRUE(wentOn);
}

}  // namespace
}  // namespace zarvane
