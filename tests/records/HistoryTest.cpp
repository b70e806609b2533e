#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "FakePorts.h"
#include "TempFolder.h"
#include "records/History.h"
#include "records/Quit.h"
#include "screen/Pause.h"

namespace zarvane {
namespace {

using testing::FakeWorld;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() {
    w.system.historyFolder = folder.path();
    w.system.today = "12/13/2026";
    w.game.Playername = "Mary";
    w.game.RecordHistory = true;
  }

  std::string file() const { return folder.File("Mary.tot"); }
  bool fileExists() const { return std::filesystem::exists(file()); }

  TempFolder folder;
  FakeWorld w;
};

struct QuitCase {
  const char* name;
  std::optional<std::string> before;  // the file before Quit; nothing: no file
  int won, lost;
  std::optional<std::string> after;
};

TEST_F(HistoryTest, QuitAddsTodayAndLeavesOneRecordPerDateAtItsLastPlace) {
  const QuitCase cases[] = {
      {"first recording", std::nullopt, 12, 0, "12/13/2026     12            0 \r\n"},
      {"two runs on one day", "12/13/2026     2             1 \r\n", 1, 3, "12/13/2026     3             4 \r\n"},
      {"a date whose records are apart",
       "12/11/2026     1             0 \r\n"
       "12/12/2026     0             2 \r\n"
       "12/11/2026     2             2 \r\n",
       1, 0,
       "12/12/2026     0             2 \r\n"
       "12/11/2026     3             2 \r\n"
       "12/13/2026     1             0 \r\n"},
      {"nothing won or lost: an existing file is still tidied",
       "12/11/2026     1             0 \r\n"
       "12/11/2026     0             0 \r\n"
       "12/12/2026     0             2 \r\n"
       "12/11/2026     0             1 \r\n",
       0, 0,
       "12/12/2026     0             2 \r\n"
       "12/11/2026     1             1 \r\n"},
      {"nothing won or lost and no file: none is made", std::nullopt, 0, 0, std::nullopt},
      {"only losses count too", std::nullopt, 0, 2, "12/13/2026     0             2 \r\n"},
      {"lines that cannot be read are kept in their place",
       "12/11/2026     1             0 \r\n"
       "\x01\x02garbage\r\n"
       "12/11/2026     x             0 \r\n"
       "12/11/2026     1 \r\n"
       "12/10/2026    -4             0 \r\n"
       "12/10/2026ABCD 1             0 \r\n"
       "12/09/2026     1000000000    0 \r\n"
       "\r\n"
       "12/13/2026     1             1 \r\n",
       1, 0,
       "12/11/2026     1             0 \r\n"
       "\x01\x02garbage\r\n"
       "12/11/2026     x             0 \r\n"
       "12/11/2026     1 \r\n"
       "12/10/2026    -4             0 \r\n"
       "12/10/2026ABCD 1             0 \r\n"
       "12/09/2026     1000000000    0 \r\n"
       "\r\n"
       "12/13/2026     2             1 \r\n"},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file());
    if (c.before) WriteBytes(file(), *c.before);
    w.game.GamesWon = c.won;
    w.game.GamesLost = c.lost;
    w.system.ended = 0;

    MenuQuit(w.game);

    EXPECT_EQ(w.system.ended, 1);
    ASSERT_EQ(fileExists(), c.after.has_value());
    if (c.after) {
      EXPECT_EQ(ReadBytes(file()), *c.after);
    }
    EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "nothing is left beside the history file";
}

TEST_F(HistoryTest, QuitWithoutRecordingTouchesNothing) {
  w.game.RecordHistory = false;
  w.game.GamesWon = 3;
  MenuQuit(w.game);
  EXPECT_EQ(w.system.ended, 1);
  EXPECT_FALSE(fileExists());

  const std::string earlier = "12/11/2026     1             0 \r\n12/11/2026     1             0 \r\n";
  WriteBytes(file(), earlier);
  MenuQuit(w.game);
  EXPECT_EQ(w.system.ended, 2);
  EXPECT_EQ(ReadBytes(file()), earlier) << "not even tidied";
}

TEST_F(HistoryTest, AFailedRewriteKeepsTheHistoryAndStillEnds) {
  const std::string earlier = "12/11/2026     1             0 \r\n";
  WriteBytes(file(), earlier);
  w.game.GamesWon = 1;
  // The disk is full: the new file cannot be written.
  EXPECT_EXIT(
      {
        testing::LimitFileSizes(10);
        MenuQuit(w.game);
        const bool told = w.dialogs.messageBoxes.size() == 1 &&
                          w.dialogs.messageBoxes[0].text.find(file()) != std::string::npos;
        std::exit(w.system.ended == 1 && told ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(file()), earlier);
  EXPECT_EQ(testing::NamesIn(folder.path()), std::vector<std::string>{"Mary.tot"}) << "no new file is left behind";
}

TEST_F(HistoryTest, AHistoryThatCannotBeReadIsNeverWrittenOver) {
  std::filesystem::create_directory(file());
  w.game.GamesLost = 1;
  MenuQuit(w.game);
  EXPECT_EQ(w.system.ended, 1);
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  EXPECT_EQ(w.dialogs.messageBoxes.size(), 1u);
}

TEST_F(HistoryTest, QuitWorksInTheMiddleOfAPause) {
  w.game.GamesWon = 1;
  w.clock.After(0.1, [this] { MenuQuit(w.game); });
  Pause(w.game, 0.5);
  EXPECT_EQ(w.system.ended, 1);
  EXPECT_EQ(ReadBytes(file()), "12/13/2026     1             0 \r\n");
}

TEST_F(HistoryTest, TheListingShowsEveryRecordInItsFixedColumns) {
  const std::string history =
      "12/11/2026     1             0 \r\n"
      "not a record\r\n"
      "12/12/2026     10            2 \r\n";
  WriteBytes(file(), history);
  MenuGameHistory(w.game);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  const auto& box = w.dialogs.messageBoxes[0];
  EXPECT_EQ(box.title, "Mary's Game History..");
  EXPECT_EQ(box.style, 0);
  EXPECT_EQ(box.text,
            "Mary,  Your game history is:\r"
            "\r"
            "Date of Play       Games Won        Games Lost\r"
            "  12/11/2026                       1                        0\r"
            "  12/12/2026                       10                        2\r"
            "\r"
            "1 line of the file could not be read.\r");
  EXPECT_EQ(ReadBytes(file()), history) << "the listing does not change the file";
}

TEST_F(HistoryTest, NoHistoryFileShowsNothing) {
  MenuGameHistory(w.game);
  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  EXPECT_FALSE(fileExists());
}

TEST_F(HistoryTest, EachPlayerHasAFileOfHisOwn) {
  w.game.GamesWon = 1;
  w.game.Playername = "John";
  MenuQuit(w.game);
  EXPECT_TRUE(std::filesystem::exists(folder.File("John.tot")));
  EXPECT_FALSE(fileExists());
}

TEST(HistoryRecords, CountsThatWouldLeaveTheirZoneAreKeptWithin) {
  const std::vector<HistoryLine> lines = {HistoryRecord{"12/11/2026", kHistoryCountLimit, 1},
                                          HistoryRecord{"12/11/2026", 5, kHistoryCountLimit}};
  const std::vector<HistoryLine> merged = MergeHistory(lines);
  ASSERT_EQ(merged.size(), 1u);
  ASSERT_TRUE(merged[0].record);
  EXPECT_EQ(merged[0].record->won, kHistoryCountLimit);
  EXPECT_EQ(merged[0].record->lost, kHistoryCountLimit);
  EXPECT_EQ(ReadHistory(WriteHistory(merged)), merged);
  const std::vector<HistoryLine> tooLarge = ReadHistory("12/11/2026     1000000000    0 \r\n");
  ASSERT_EQ(tooLarge.size(), 1u);
  EXPECT_FALSE(tooLarge[0].record) << "more than a count may hold";
}

}  // namespace
}  // namespace zarvane
