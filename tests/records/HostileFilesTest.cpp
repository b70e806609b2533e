// The game's own files against what another program or user may put in their
// way: pipes, planted links, a second copy of the game, a power cut.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <thread>

#include "FakePorts.h"
#include "TempFolder.h"
#include "records/History.h"
#include "records/Quit.h"
#include "records/RecordFiles.h"
#include "records/SavedGame.h"

namespace zarvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeWorld;
using testing::NamesIn;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr auto kAtOnce = std::chrono::seconds(5);

// Runs the command on a thread of its own; a command still blocked after a
// few seconds fails the test, and unblock lets it go so the test can end.
template <class Command>
void ExpectDoneAtOnce(Command command, const std::function<void()>& unblock) {
  auto done = std::async(std::launch::async, command);
  if (done.wait_for(kAtOnce) != std::future_status::ready) {
    ADD_FAILURE() << "the command is still waiting";
    unblock();
  }
  done.get();
}

// Opening a pipe for writing lets a reader stuck on it go on.
std::function<void()> FeedPipe(const std::string& path) {
  return [path] { std::ofstream(path) << "x"; };
}

TEST(HostileFiles, OpeningSomethingThatIsNoFileIsRefusedAtOnce) {
  TempFolder folder;
  const std::string pipe = folder.File("pipe.txt");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder.File("folder.txt"));
  const struct {
    std::string path;
    const char* named;
  } cases[] = {{pipe, "pipe"}, {"/dev/zero", "device"}, {folder.File("folder.txt"), "folder"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    FakeWorld w;
    const GameState before = w.game.record();
    w.dialogs.fileAnswers.push_back(c.path);
    ExpectDoneAtOnce([&] { MenuOpenGame(w.game); }, FeedPipe(c.path));
    ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
    EXPECT_NE(w.dialogs.messageBoxes[0].text.find(c.named), std::string::npos) << w.dialogs.messageBoxes[0].text;
    EXPECT_TRUE(w.game.record() == before);
  }
}

TEST(HostileFiles, AHistoryFileThatIsAPipeDoesNotHoldUpQuit) {
  TempFolder folder;
  const std::string pipe = folder.File("Mary.tot");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  FakeWorld w;
  w.system.historyFolder = folder.path();
  w.game.Playername = "Mary";
  w.game.RecordHistory = true;
  w.game.GamesWon = 2;
  ExpectDoneAtOnce([&] { MenuQuit(w.game); }, FeedPipe(pipe));
  EXPECT_EQ(w.system.ended, 1);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_NE(w.dialogs.messageBoxes[0].text.find("pipe"), std::string::npos);

  // Nor the listing.
  w.dialogs.messageBoxes.clear();
  ExpectDoneAtOnce([&] { MenuGameHistory(w.game); }, FeedPipe(pipe));
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(HostileFiles, ALinkPlantedWhereTheNewFileWasOnceMadeIsNeverFollowed) {
  TempFolder folder;
  const std::string victim = folder.File("victim");
  WriteBytes(victim, "someone else's file");
  const std::string target = folder.File("game.txt");
  // Both the name the game once used and a likely one of today's.
  fs::create_symlink(victim, target + ".zarvane-new");
  fs::create_symlink(victim, folder.File(".game.txt.zarvane-XXXXXX"));

  std::string problem;
  ASSERT_TRUE(ReplaceFile(target, "the player's game", problem)) << problem;

  EXPECT_EQ(ReadBytes(victim), "someone else's file");
  EXPECT_EQ(ReadBytes(target), "the player's game");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(NamesIn(folder.path()),
            (std::vector<std::string>{".game.txt.zarvane-XXXXXX", "game.txt", "game.txt.zarvane-new", "victim"}));
}

TEST(HostileFiles, ALinkedFileIsWrittenThroughAndKeepsItsLinkAndPermissions) {
  TempFolder folder;
  fs::create_directory(folder.File("real"));
  const std::string real = folder.File("real/Mary.tot");
  WriteBytes(real, "12/11/2026     1             0 \r\n");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A relative link, as a player makes one to keep the history elsewhere.
  const std::string link = folder.File("Mary.tot");
  fs::create_symlink("real/Mary.tot", link);

  FakeWorld w;
  w.system.historyFolder = folder.path();
  w.game.Playername = "Mary";
  w.game.RecordHistory = true;
  w.game.GamesLost = 2;
  MenuQuit(w.game);

  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(ReadBytes(real), "12/11/2026     1             0 \r\n12/13/2026     0             2 \r\n");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(NamesIn(folder.File("real")), std::vector<std::string>{"Mary.tot"});

  // A saved game through a link that points at nothing yet makes the file it names.
  const std::string dangling = folder.File("game.txt");
  fs::create_symlink("real/game.txt", dangling);
  std::string problem;
  ASSERT_TRUE(ReplaceFile(dangling, "a game", problem)) << problem;
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadBytes(folder.File("real/game.txt")), "a game");

  fs::create_symlink("loop-b", folder.File("loop-a"));
  fs::create_symlink("loop-a", folder.File("loop-b"));
  EXPECT_FALSE(ReplaceFile(folder.File("loop-a"), "a game", problem));
  EXPECT_NE(problem.find("circle"), std::string::npos) << problem;
}

TEST(HostileFiles, TwoCopiesQuittingAtOnceBothKeepTheirGames) {
  TempFolder folder;
  const std::string path = folder.File("Mary.tot");
  WriteBytes(path, "12/12/2026     1             1 \r\n");

  // The first copy reads the file, then stays between its reading and its
  // writing until the second copy is well under way.
  std::promise<void> firstHasRead;
  std::atomic<bool> secondStarted = false;
  std::string firstProblem, secondProblem;
  std::thread first([&] {
    RecordInHistory(path, HistoryRecord{"12/13/2026", 3, 0}, firstProblem, [&] {
      firstHasRead.set_value();
      while (!secondStarted) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
  });
  firstHasRead.get_future().wait();
  std::thread second([&] {
    secondStarted = true;
    RecordInHistory(path, HistoryRecord{"12/13/2026", 0, 4}, secondProblem);
  });
  first.join();
  second.join();

  EXPECT_EQ(firstProblem, "");
  EXPECT_EQ(secondProblem, "");
  EXPECT_EQ(ReadBytes(path), "12/12/2026     1             1 \r\n12/13/2026     3             4 \r\n");
}

TEST(HostileFiles, ALineQuitCannotReadIsKeptAndTheListingCountsIt) {
  TempFolder folder;
  const std::string path = folder.File("Mary.tot");
  const std::string before =
      "12/11/2026     1             0 \r\n"
      "12/12/2026     99999999999   0 \r\n"
      "a note the player typed\r\n"
      "12/11/2026     0             1 \r\n";
  WriteBytes(path, before);
  FakeWorld w;
  w.system.historyFolder = folder.path();
  w.game.Playername = "Mary";
  w.game.RecordHistory = true;
  w.game.GamesWon = 1;

  MenuQuit(w.game);
  EXPECT_EQ(ReadBytes(path),
            "12/12/2026     99999999999   0 \r\n"
            "a note the player typed\r\n"
            "12/11/2026     1             1 \r\n"
            "12/13/2026     1             0 \r\n");

  MenuGameHistory(w.game);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  const std::string& text = w.dialogs.messageBoxes[0].text;
  EXPECT_NE(text.find("2 lines of the file could not be read."), std::string::npos) << text;
}

// A save reaches the disk before it takes the old file's place, and the
// rename is flushed with its folder. Watched from outside with strace, on a
// run of the helper below.
TEST(HostileFiles, ASaveIsOnTheDiskBeforeItReplacesTheOldFile) {
  TempFolder folder;
  const std::string target = folder.File("game.txt");
  WriteBytes(target, "an older game");
  const std::string log = folder.File("strace.log");
  // LeakSanitizer cannot work under a tracer; the sanitizer build runs this too.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 ZARVANE_REPLACE_TARGET='" + target +
                              "' strace -f -qq -e trace=openat,fsync,rename -o '" + log + "' /proc/" +
                              std::to_string(getpid()) +
                              "/exe --gtest_also_run_disabled_tests"
                              " --gtest_filter=HostileFiles.DISABLED_ReplaceTheTarget >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "strace must be able to run the helper: " << command;
  EXPECT_EQ(ReadBytes(target), "a newer game");

  // Only the calls on the files of the save, in their order. A line starts
  // with the process number when strace saw more than one thread.
  std::ifstream in(log);
  std::vector<std::string> calls;
  const std::regex call(R"(^(\d+\s+)?(\w+)\((.*)$)");
  for (std::string line; std::getline(in, line);) {
    std::smatch parts;
    if (!std::regex_match(line, parts, call)) continue;
    const std::string name = parts[2], arguments = parts[3];
    if (name == "fsync" || name == "rename") calls.push_back(name);
    if (name == "openat" && arguments.find(".game.txt.zarvane-") != std::string::npos &&
        arguments.find("O_EXCL") != std::string::npos) {
      calls.push_back("create exclusively");
    }
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"create exclusively", "fsync", "rename", "fsync"}));
}

TEST(HostileFiles, DISABLED_ReplaceTheTarget) {
  const char* target = std::getenv("ZARVANE_REPLACE_TARGET");
  ASSERT_NE(target, nullptr);
  std::string problem;
  ASSERT_TRUE(ReplaceFile(target, "a newer game", problem)) << problem;
}

}  // namespace
}  // namespace zarvane
