#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "AnotherLanguage.h"
#include "FakePorts.h"
#include "TempFolder.h"
#include "records/History.h"
#include "records/PrintZones.h"
#include "records/Quit.h"
#include "rules/Texts.h"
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
    w.game.session.playerName = "Mary";
    w.game.options.keepHistory = true;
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
      {"first recording", std::nullopt, 12, 0, "13-Dec-2026    12            0 \r\n"},
      {"two runs on one day", "13-Dec-2026    2             1 \r\n", 1, 3, "13-Dec-2026    3             4 \r\n"},
      {"a date whose records are apart",
       "12/11/2026     1             0 \r\n"
       "12/12/2026     0             2 \r\n"
       "12/11/2026     2             2 \r\n",
       1, 0,
       "12/12/2026     0             2 \r\n"
       "12/11/2026     3             2 \r\n"
       "13-Dec-2026    1             0 \r\n"},
      {"nothing won or lost: an existing file is still tidied",
       "12/11/2026     1             0 \r\n"
       "12/11/2026     0             0 \r\n"
       "12/12/2026     0             2 \r\n"
       "12/11/2026     0             1 \r\n",
       0, 0,
       "12/12/2026     0             2 \r\n"
       "12/11/2026     1             1 \r\n"},
      {"nothing won or lost and no file: none is made", std::nullopt, 0, 0, std::nullopt},
      {"only losses count too", std::nullopt, 0, 2, "13-Dec-2026    0             2 \r\n"},
      {"lines that cannot be read are kept in their place",
       "12/11/2026     1             0 \r\n"
       "\x01\x02garbage\r\n"
       "12/11/2026     x             0 \r\n"
       "12/11/2026     1 \r\n"
       "12/10/2026    -4             0 \r\n"
       "12/10/2026ABCD 1             0 \r\n"
       "12/09/2026     1000000000    0 \r\n"
       "\r\n"
       "13-Dec-2026    1             1 \r\n",
       1, 0,
       "12/11/2026     1             0 \r\n"
       "\x01\x02garbage\r\n"
       "12/11/2026     x             0 \r\n"
       "12/11/2026     1 \r\n"
       "12/10/2026    -4             0 \r\n"
       "12/10/2026ABCD 1             0 \r\n"
       "12/09/2026     1000000000    0 \r\n"
       "\r\n"
       "13-Dec-2026    2             1 \r\n"},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file());
    if (c.before) WriteBytes(file(), *c.before);
    w.game.session.gamesWon = c.won;
    w.game.session.gamesLost = c.lost;
    w.system.ended = 0;

    MenuQuit(w.game);

    EXPECT_EQ(w.system.ended, 1);
    ASSERT_EQ(fileExists(), c.after.has_value());
    if (c.after) {
      EXPECT_EQ(ReadBytes(file()), *c.after);
    }
    EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  }
  EXPECT_EQ(testing::NamesIn(folder.path()), (std::vector<std::string>{".Mary.tot.lock", "Mary.tot"}))
      << "nothing but the history's lock is left beside the history file";
}

// The history is part of the game, not a message: its dates, month names and
// counts are written and read the same under a translation with digits of its
// own.
TEST_F(HistoryTest, QuitUnderAnotherLanguageWritesAndReadsTheSameBytes) {
  testing::AnotherLanguage language;
  WriteBytes(file(), "12/11/2026     1             0 \r\n13-Dec-2026    2             1 \r\n");
  w.game.session.gamesWon = 10;
  w.game.session.gamesLost = 3;

  MenuQuit(w.game);

  EXPECT_EQ(ReadBytes(file()), "12/11/2026     1             0 \r\n13-Dec-2026    12            4 \r\n");
  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
}

TEST_F(HistoryTest, QuitWithoutRecordingTouchesNothing) {
  w.game.options.keepHistory = false;
  w.game.session.gamesWon = 3;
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
  w.game.session.gamesWon = 1;
  // The disk is full: the new file cannot be written.
  EXPECT_EXIT(
      {
        testing::LimitFileSizes(10);
        MenuQuit(w.game);
        const bool told =
            w.dialogs.messageBoxes.size() == 1 && w.dialogs.messageBoxes[0].text.find(file()) != std::string::npos;
        std::exit(w.system.ended == 1 && told ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(file()), earlier);
  EXPECT_EQ(testing::NamesIn(folder.path()), (std::vector<std::string>{".Mary.tot.lock", "Mary.tot"}))
      << "no new file is left behind";
}

TEST_F(HistoryTest, AHistoryThatCannotBeReadIsNeverWrittenOver) {
  std::filesystem::create_directory(file());
  w.game.session.gamesLost = 1;
  MenuQuit(w.game);
  EXPECT_EQ(w.system.ended, 1);
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  EXPECT_EQ(w.dialogs.messageBoxes.size(), 1u);
}

TEST_F(HistoryTest, QuitWorksInTheMiddleOfAPause) {
  w.game.session.gamesWon = 1;
  w.clock.After(0.1, [this] { MenuQuit(w.game); });
  auto sequence = [](Game& g) -> Sequence { co_await Pause(g, 0.5); };
  Launch(w.game, sequence(w.game));
  EXPECT_EQ(w.system.ended, 1);
  EXPECT_EQ(ReadBytes(file()), "13-Dec-2026    1             0 \r\n");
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
  w.game.session.gamesWon = 1;
  w.game.session.playerName = "John";
  MenuQuit(w.game);
  EXPECT_TRUE(std::filesystem::exists(folder.File("John.tot")));
  EXPECT_FALSE(fileExists());
}

TEST_F(HistoryTest, TheDayIsTheOneTheGamesWereCountedOnInTheGamesOwnForm) {
  // Counted before midnight, quit after it.
  w.game.session.gamesWon = 1;
  w.game.session.dayOfPlay = "13-Dec-2026";
  w.system.today = {2026, 12, 14};
  MenuQuit(w.game);
  EXPECT_EQ(ReadBytes(file()), "13-Dec-2026    1             0 \r\n");

  const struct {
    CalendarDate date;
    const char* text;
  } days[] = {
      {{2026, 12, 13}, "13-Dec-2026"},  {{2027, 1, 1}, "1-Jan-2027"},
      {{1999, 7, 31}, "31-Jul-1999"},   {{0, 0, 0}, "1-Jan-1"},  // a clock gone wrong still gives a date
      {{123456, 99, -4}, "1-Dec-9999"},                          // that fits its zone
  };
  for (const auto& day : days) {
    EXPECT_EQ(DayOfPlayText(day.date.year, day.date.month, day.date.day), day.text);
  }
}

// Every line kept keeps its bytes, line end included; a merged date is written
// anew; today's record is the only growth.
TEST(HistoryRecords, TidyingKeepsTheBytesOfEveryLineItKeeps) {
  const std::optional<HistoryRecord> win = HistoryRecord{"13-Dec-2026", 1, 0};
  const struct {
    const char* name;
    std::string before;
    std::optional<HistoryRecord> today;
    std::string after;
  } cases[] = {
      {"bare line feeds stay bare", "\n\n12/11/2026     1             0 \n\n", win,
       "\n\n12/11/2026     1             0 \n\n13-Dec-2026    1             0 \r\n"},
      {"a last line without its end gets one before today's", "12/11/2026     1             0", win,
       "12/11/2026     1             0\r\n13-Dec-2026    1             0 \r\n"},
      {"a lone carriage return stays", "note\r\rx\n", std::nullopt, "note\r\rx\n"},
      {"a record written another way stays as it was", "12/11/2026  1  0  oops\n12/12/2026     4             2\n",
       std::nullopt, "12/11/2026  1  0  oops\n12/12/2026     4             2\n"},
      {"a merged date is written anew at its last place",
       "12/11/2026     1             0\n12/12/2026     0             2\n12/11/2026     2             0\n", std::nullopt,
       "12/12/2026     0             2\n12/11/2026     3             0 \r\n"},
      {"today merges into its earlier record", "13-Dec-2026    2             2 \n", win,
       "13-Dec-2026    3             2 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string after = TidyHistory(c.before, c.today);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(TidyHistory(after, std::nullopt), after) << "tidying twice changes nothing";
  }
}

// A history of exactly the given size that holds no record: one line of NUL
// bytes, which the game cannot read and keeps as it is. Written as a sparse
// file, so that the tests at the limit write nearly nothing to the disk.
void WriteJunkOfSize(const std::string& path, std::size_t size) {
  { std::ofstream(path, std::ios::binary | std::ios::trunc); }
  std::filesystem::resize_file(path, size - 2);
  std::ofstream(path, std::ios::binary | std::ios::app) << "\r\n";
}

// What tells a file from any other, and whether it was written since: a file
// set aside keeps all of it.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  off_t size;
  std::int64_t modifiedNs;
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

// A history never grows past its limit, and no day is lost there: a day that
// would take it past is recorded in a new history, and the full one is kept,
// whole, under a name that says so.
TEST_F(HistoryTest, AtItsLimitTheHistoryIsSetAsideWholeAndTheDayStartsANewOne) {
  const std::string win = "13-Dec-2026    1             0 \r\n";
  constexpr std::size_t kLimit = kHistoryMaxBytes;
  ASSERT_EQ(win.size(), 33u);
  const struct {
    const char* name;
    std::size_t junk;   // bytes of a line that is no record
    bool todayAlready;  // a record of today follows it
    int won;            // today's wins, the games to record
    bool setAside;
  } cases[] = {
      {"one line below the limit: the day fills it exactly", kLimit - 33, false, 1, false},
      {"at the limit with today's record last: it merges and does not grow", kLimit - 33, true, 1, false},
      {"a byte more: the day would take it past", kLimit - 32, false, 1, true},
      {"67,108,844 bytes and no line for today", 67'108'844, false, 1, true},
      {"at the limit", kLimit, false, 1, true},
      {"past it already, as an older game left it: set aside unread", kLimit + 33, false, 1, true},
      {"past it with no game to record: set aside, and no new one", kLimit + 33, false, 0, true},
  };
  const std::string aside = file() + ".full-1";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file());
    std::filesystem::remove(aside);
    w.dialogs.messageBoxes.clear();
    WriteJunkOfSize(file(), c.junk);
    if (c.todayAlready) std::ofstream(file(), std::ios::binary | std::ios::app) << win;
    const FileIdentity before = IdentityOf(file());
    w.game.session.gamesWon = c.won;

    MenuQuit(w.game);

    ASSERT_EQ(w.dialogs.messageBoxes.size(), c.setAside ? 1u : 0u);
    if (!c.setAside) {
      EXPECT_FALSE(std::filesystem::exists(aside));
      const std::string after = ReadBytes(file());
      EXPECT_EQ(after.size(), kLimit);
      EXPECT_EQ(after.find_first_not_of('\0'), c.junk - 2) << "the line that is no record is kept";
      EXPECT_EQ(after.substr(c.junk - 2), "\r\n" + (c.todayAlready ? "13-Dec-2026    2             0 \r\n" : win));
      continue;
    }
    EXPECT_EQ(IdentityOf(aside), before) << "the full history is kept whole, as it was";
    if (c.won > 0) {
      EXPECT_EQ(ReadBytes(file()), win) << "a new history holds the day";
    } else {
      EXPECT_FALSE(fileExists());
    }
    const auto& box = w.dialogs.messageBoxes[0];
    EXPECT_EQ(box.style, kMessageOk);
    EXPECT_EQ(box.title, "Mary's Game History..");
    EXPECT_EQ(box.text,
              "The game history " + file() + " had reached the limit of 64 MiB a history may hold. It is kept, " +
                  "as it was, in " + aside + ", and " +
                  (c.won > 0 ? "a new history holds today's games." : "the next day recorded starts a new one."));
  }
  EXPECT_EQ(testing::NamesIn(folder.path()), (std::vector<std::string>{".Mary.tot.lock", "Mary.tot.full-1"}))
      << "nothing but the lock and the full history is left";
}

// A full history goes to the first name free; when it cannot be set aside,
// nothing changes and Quit says why.
TEST_F(HistoryTest, AFullHistoryTakesTheFirstFreeNameOrStaysAsItWas) {
  WriteJunkOfSize(file(), kHistoryMaxBytes + 1);
  const FileIdentity full = IdentityOf(file());
  WriteBytes(file() + ".full-1", "an earlier one\r\n");
  w.game.session.gamesWon = 1;
  MenuQuit(w.game);
  EXPECT_EQ(ReadBytes(file() + ".full-1"), "an earlier one\r\n");
  EXPECT_EQ(IdentityOf(file() + ".full-2"), full);
  EXPECT_EQ(ReadBytes(file()), "13-Dec-2026    1             0 \r\n");

  for (int n = 3; n <= 1000; ++n) WriteBytes(file() + ".full-" + std::to_string(n), "");
  WriteJunkOfSize(file(), kHistoryMaxBytes + 1);
  const FileIdentity stays = IdentityOf(file());
  w.dialogs.messageBoxes.clear();
  MenuQuit(w.game);
  EXPECT_EQ(w.system.ended, 2);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(w.dialogs.messageBoxes[0].style, kMessageStop);
  EXPECT_EQ(w.dialogs.messageBoxes[0].text,
            "Today's games could not be recorded in " + file() +
                ": it has reached the limit of 64 MiB a history may hold, and every name to set it aside under is "
                "taken.");
  EXPECT_EQ(IdentityOf(file()), stays) << "the history stays as it was";
}

// A history of about the given size, every line a record of a date of its
// own, as the game writes them (33 bytes a line).
std::string RecordsOfDatesOfTheirOwn(std::size_t size) {
  std::string bytes;
  bytes.reserve(size);
  char line[64];
  for (int day = 0; bytes.size() + 33 <= size; ++day) {
    std::snprintf(line, sizeof line, "D%-13d 1             0 \r\n", day);
    bytes += line;
  }
  return bytes;
}

// Centuries of history, or a file of junk, is read, merged and written in
// time that grows with its size alone, and in memory within twice its size:
// the file's bytes, tidied where they lie, and once for a moment a copy with
// room for today's line. Measured on a run of the helper below, a process of
// its own, which measures its own peak.
TEST(HistoryRecords, AHugeHistoryIsRecordedQuicklyInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers check every byte the merge touches, shadow all memory and
  // keep what is freed for a while: the bounds are the player's build's, with
  // the sanitizers' own cost on top.
  constexpr int kSlowdown = 4;
  constexpr double kMemory = 4;
#else
  constexpr int kSlowdown = 1;
  constexpr double kMemory = 2;
#endif
  constexpr std::size_t kSize = 20 * 1024 * 1024;
  const struct {
    const char* name;
    std::string bytes;
  } histories[] = {
      {"every day a record of its own", RecordsOfDatesOfTheirOwn(kSize)},
      {"a file of bare line feeds", std::string(kSize, '\n')},
  };
  for (const auto& history : histories) {
    SCOPED_TRACE(history.name);
    TempFolder folder;
    const std::string path = folder.File("Mary.tot");
    const std::string said = folder.File("helper.out");
    WriteBytes(path, history.bytes);
    const std::string command = "ZARVANE_HISTORY='" + path + "' exec /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_also_run_disabled_tests"
                                " --gtest_filter=HistoryRecords.DISABLED_RecordIn >'" +
                                said + "' 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    pid_t done = 0;
    // It took minutes and gigabytes when it was quadratic. The time that
    // counts is the processor's: a machine busy with other work stretches the
    // clock's, which only stops a helper that hangs.
    while ((done = wait4(child, &status, WNOHANG, &usage)) == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60 * kSlowdown)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (done == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "recording a 20 MiB history took more than " << 60 * kSlowdown << " seconds";
      continue;
    }
    const double seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const std::string output = ReadBytes(said);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_LT(seconds, 10.0 * kSlowdown) << "seconds of processor time";
    const auto grew = output.find("grew by ");
    ASSERT_NE(grew, std::string::npos) << output;
    const double peak = std::stod(output.substr(grew + 8));
    // A mebibyte for what the helper itself does besides.
    const double size = static_cast<double>(history.bytes.size());
    EXPECT_LT(peak, kMemory * size + 1024 * 1024) << "bytes more at the peak than before recording";
    const std::string after = ReadBytes(path);
    EXPECT_EQ(after.size(), history.bytes.size() + std::string("13-Dec-2026    1             0 \r\n").size())
        << "the file grew by more than today's record";
    EXPECT_TRUE(after.compare(0, history.bytes.size(), history.bytes) == 0) << "every line stays as it was";
    std::cout << history.name << ": recorded in " << seconds << " s of processor time, " << peak / size
              << " times the file's size at the peak\n";
  }
}

// The resident memory in bytes that /proc/self/status gives for the field.
std::size_t ResidentBytes(const std::string& field) {
  std::istringstream status(ReadBytes("/proc/self/status"));
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

TEST(HistoryRecords, DISABLED_RecordIn) {
  const char* path = std::getenv("ZARVANE_HISTORY");
  ASSERT_NE(path, nullptr);
  // The peak starts again from what the process holds now.
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  const std::size_t before = ResidentBytes("VmRSS");
  ASSERT_LT(ResidentBytes("VmHWM"), before + 1024 * 1024) << "the peak could not be measured from here";
  const HistoryRecording recording = RecordInHistory(path, HistoryRecord{"13-Dec-2026", 1, 0});
  ASSERT_TRUE(recording.recorded) << recording.problem;
  std::cout << "grew by " << ResidentBytes("VmHWM") - before << " bytes\n";
}

TEST_F(HistoryTest, TheListingOfALongHistoryShowsTheNewestDaysAndCountsTheOthers) {
  std::string history;
  for (int day = 1; day <= 1000; ++day) {
    std::string date(1, 'd');
    date += std::to_string(day);
    history += PrintZoneLine().Text(date).Integer(day).Integer(1).Finish();
  }
  WriteBytes(file(), history);
  MenuGameHistory(w.game);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  const std::string& text = w.dialogs.messageBoxes[0].text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), static_cast<long>(3 + 1 + kListedDays)) << text;
  EXPECT_NE(text.find("(980 earlier days are not shown)\r"), std::string::npos) << text;
  EXPECT_EQ(text.find("  d980 "), std::string::npos) << "an older day is left out";
  EXPECT_NE(text.find("  d981 "), std::string::npos) << text;
  const std::string newest = "  d1000" + std::string(23, ' ') + "1000" + std::string(24, ' ') + "1\r";
  EXPECT_EQ(text.substr(text.size() - newest.size()), newest) << "the newest day comes last";

  // Sixteen megabytes of records are listed at once.
  std::string big;
  while (big.size() < 16u * 1024 * 1024) big += history;
  const auto start = std::chrono::steady_clock::now();
  const std::string listing = HistoryListing("Mary", big);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_NE(listing.find("  d1000 "), std::string::npos);
}

TEST_F(HistoryTest, AHistoryThatCannotBeReadIsReported) {
  std::filesystem::create_directory(file());
  MenuGameHistory(w.game);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  const auto& box = w.dialogs.messageBoxes[0];
  EXPECT_EQ(box.style, kMessageStop);
  EXPECT_NE(box.text.find(file()), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("folder"), std::string::npos) << box.text;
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
