// The game's own files against what another program or user may put in their
// way: pipes, planted links, a second copy of the game, a power cut.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <regex>
#include <thread>

#include "Driving.h"
#include "FakePorts.h"
#include "TempFolder.h"
#include "records/History.h"
#include "records/Quit.h"
#include "records/RecordFiles.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"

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
  w.game.session.playerName = "Mary";
  w.game.options.keepHistory = true;
  w.game.session.gamesWon = 2;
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
  w.game.session.playerName = "Mary";
  w.game.options.keepHistory = true;
  w.game.session.gamesLost = 2;
  MenuQuit(w.game);

  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(ReadBytes(real), "12/11/2026     1             0 \r\n13-Dec-2026    0             2 \r\n");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The lock lies beside the history's own name, in the player's folder.
  EXPECT_EQ(NamesIn(folder.File("real")), std::vector<std::string>{"Mary.tot"});
  EXPECT_TRUE(fs::is_regular_file(folder.File(".Mary.tot.lock")));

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
    firstProblem = RecordInHistory(path, HistoryRecord{"12/13/2026", 3, 0}, [&] {
                     firstHasRead.set_value();
                     while (!secondStarted) std::this_thread::yield();
                     std::this_thread::sleep_for(std::chrono::milliseconds(300));
                   }).problem;
  });
  firstHasRead.get_future().wait();
  std::thread second([&] {
    secondStarted = true;
    secondProblem = RecordInHistory(path, HistoryRecord{"12/13/2026", 0, 4}).problem;
  });
  first.join();
  second.join();

  EXPECT_EQ(firstProblem, "");
  EXPECT_EQ(secondProblem, "");
  EXPECT_EQ(ReadBytes(path), "12/12/2026     1             1 \r\n12/13/2026     3             4 \r\n");
}

// A copy that takes long over a history (a large one, a loaded machine) keeps
// the other waiting for as long as it is at work: both keep their games.
TEST(HostileFiles, ACopyWaitsForAnotherAsLongAsItIsAtWork) {
  TempFolder folder;
  const std::string path = folder.File("Mary.tot");
  WriteBytes(path, "12/12/2026     1             1 \r\n");
  std::promise<void> firstHasRead;
  std::string firstProblem;
  std::thread first([&] {
    firstProblem = RecordInHistory(path, HistoryRecord{"12/13/2026", 3, 0}, [&] {
                     firstHasRead.set_value();
                     std::this_thread::sleep_for(std::chrono::seconds(7));
                   }).problem;
  });
  firstHasRead.get_future().wait();
  const HistoryRecording second = RecordInHistory(path, HistoryRecord{"12/13/2026", 0, 4});
  first.join();

  EXPECT_EQ(firstProblem, "");
  EXPECT_TRUE(second.recorded) << second.problem;
  EXPECT_EQ(ReadBytes(path), "12/12/2026     1             1 \r\n12/13/2026     3             4 \r\n");
}

// A copy that holds the lock and gives no sign of work (stopped, or hanging
// on a disk) is waited for only as long as the silence allowed; one that keeps
// giving signs, only as long as the patience allows.
TEST(HostileFiles, TheWaitForTheLockEndsWhenItsHolderStopsOrKeepsItTooLong) {
  TempFolder folder;
  const std::string history = folder.File("Mary.tot");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::string problem;
    const auto lock = HistoryLock::Take(history, kHistoryLockPatience, problem);
    const char held = lock ? 1 : 0;
    if (::write(ready[1], &held, 1) != 1) _exit(1);
    for (;;) ::pause();
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(held, 1);
  ::kill(holder, SIGSTOP);
  std::string problem;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(HistoryLock::Take(history, LockPatience{std::chrono::seconds(60), std::chrono::seconds(1)}, problem));
  auto took = std::chrono::steady_clock::now() - start;
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_EQ(problem, "another copy of the game (process " + std::to_string(holder) +
                         ") holds it locked and has given no sign of work for 1 second");

  // At work in this process, and kept far too long.
  const auto busy = HistoryLock::Take(history, kHistoryLockPatience, problem);
  ASSERT_TRUE(busy) << problem;
  start = std::chrono::steady_clock::now();
  EXPECT_FALSE(HistoryLock::Take(history, LockPatience{std::chrono::seconds(3), std::chrono::seconds(1)}, problem));
  took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::seconds(3));
  EXPECT_EQ(problem,
            "another copy of the game (process " + std::to_string(::getpid()) + ") has held it locked for 3 seconds");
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
  w.game.session.playerName = "Mary";
  w.game.options.keepHistory = true;
  w.game.session.gamesWon = 1;

  MenuQuit(w.game);
  EXPECT_EQ(ReadBytes(path),
            "12/12/2026     99999999999   0 \r\n"
            "a note the player typed\r\n"
            "12/11/2026     1             1 \r\n"
            "13-Dec-2026    1             0 \r\n");

  MenuGameHistory(w.game);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  const std::string& text = w.dialogs.messageBoxes[0].text;
  EXPECT_NE(text.find("2 lines of the file could not be read."), std::string::npos) << text;
}

// Another local user, for what only another user can do. Made with useradd
// when missing, which needs root; without it the tests say so and skip.
struct Neighbour {
  uid_t uid = 0;
  gid_t gid = 0;
  // Runs a shell command as the neighbour, a member of the group when one is
  // given; its exit status.
  int Run(const std::string& command, std::optional<gid_t> group = std::nullopt) const {
    const std::string groups = group ? " --groups=" + std::to_string(*group) : " --clear-groups";
    return std::system(("setpriv --reuid=" + std::to_string(uid) + " --regid=" + std::to_string(gid) + groups +
                        " sh -c '" + command + "' >/dev/null 2>&1")
                           .c_str());
  }
};

std::optional<Neighbour> LocalUser(const std::string& name, std::string& why) {
  if (::geteuid() != 0) {
    why = "a second local user can only be made and played as by root; run the tests as root to try this";
    return std::nullopt;
  }
  if (::getpwnam(name.c_str()) == nullptr) {
    std::system(("useradd --system --no-create-home --shell /usr/sbin/nologin " + name + " >/dev/null 2>&1").c_str());
  }
  const passwd* user = ::getpwnam(name.c_str());
  if (user == nullptr) {
    why = "useradd could not make the local user " + name;
    return std::nullopt;
  }
  return Neighbour{user->pw_uid, user->pw_gid};
}

std::optional<Neighbour> TheNeighbour(std::string& why) { return LocalUser("zarvane-neighbour", why); }

TEST(HostileFiles, AnotherUserCanNeitherTakeNorHoldUpTheHistorysLock) {
  std::string why;
  const auto neighbour = TheNeighbour(why);
  if (!neighbour) GTEST_SKIP() << why;
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  const std::string history = folder.File("Mary.tot");
  WriteBytes(history, "12/11/2026     1             0 \r\n");

  // The neighbour locks the folder, as the game once did, and keeps it.
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    setpgid(0, 0);
    const std::string uid = "--reuid=" + std::to_string(neighbour->uid);
    const std::string gid = "--regid=" + std::to_string(neighbour->gid);
    execlp("setpriv", "setpriv", uid.c_str(), gid.c_str(), "--clear-groups", "flock", folder.path().c_str(), "sleep",
           "60", static_cast<char*>(nullptr));
    _exit(127);
  }
  auto folderHeld = [&] {
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
  };
  for (int i = 0; i < 500 && !folderHeld(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(folderHeld()) << "the neighbour's flock did not start";

  FakeWorld w;
  w.system.historyFolder = folder.path();
  w.game.session.playerName = "Mary";
  w.game.options.keepHistory = true;
  w.game.session.gamesWon = 1;
  const auto start = std::chrono::steady_clock::now();
  MenuQuit(w.game);
  const auto took = std::chrono::steady_clock::now() - start;
  kill(-holder, SIGKILL);
  waitpid(holder, nullptr, 0);

  EXPECT_LT(took, std::chrono::seconds(2)) << "Quit waited for the neighbour";
  EXPECT_TRUE(w.dialogs.messageBoxes.empty()) << w.dialogs.messageBoxes[0].text;
  EXPECT_EQ(ReadBytes(history), "12/11/2026     1             0 \r\n13-Dec-2026    1             0 \r\n");

  // The history's own lock is the player's alone: the neighbour cannot even open it.
  const std::string lock = HistoryLock::LockFileOf(history);
  struct stat info {};
  ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_uid, ::geteuid());
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_NE(neighbour->Run("flock -n " + lock + " true"), 0) << "the neighbour took the player's lock";
}

TEST(HostileFiles, ASaveNeverFollowsALinkAnotherUserPlantedInASharedFolder) {
  std::string why;
  const auto neighbour = TheNeighbour(why);
  if (!neighbour) GTEST_SKIP() << why;
  TempFolder home, shared;
  // Sticky and writable by all, as /tmp.
  fs::permissions(shared.path(), fs::perms(01777));
  const std::string profile = home.File("profile");
  WriteBytes(profile, "the player's own settings");
  const std::string planted = shared.File("game.txt");
  ASSERT_EQ(neighbour->Run("ln -s " + profile + " " + planted), 0);
  ASSERT_TRUE(fs::is_symlink(planted));

  FakeWorld w;
  testing::StartWithName(w, "mary");
  w.dialogs.fileAnswers.push_back(planted);  // the file dialog asked before replacing, and the player said Yes
  MenuSaveGame(w.game);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_NE(w.dialogs.messageBoxes[0].text.find("the link " + planted + " is owned by user zarvane-neighbour"),
            std::string::npos)
      << w.dialogs.messageBoxes[0].text;
  EXPECT_EQ(ReadBytes(profile), "the player's own settings");
  EXPECT_TRUE(fs::is_symlink(planted));

  // A link of the player's own in the same folder is followed.
  const std::string mine = shared.File("mine.txt");
  fs::create_symlink(home.File("kept.txt"), mine);
  WriteBytes(home.File("kept.txt"), "an older game");
  w.dialogs.messageBoxes.clear();
  w.dialogs.fileAnswers.push_back(mine);
  MenuSaveGame(w.game);
  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  EXPECT_EQ(ReadBytes(home.File("kept.txt")),
            WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName));
}

// A group the neighbour can be a member of, for a folder a group shares.
std::optional<gid_t> TheSharersGroup(std::string& why) {
  const char* const name = "zarvane-sharers";
  if (::getgrnam(name) == nullptr) std::system("groupadd --system zarvane-sharers >/dev/null 2>&1");
  const group* found = ::getgrnam(name);
  if (found == nullptr) {
    why = "groupadd could not make the group zarvane-sharers";
    return std::nullopt;
  }
  return found->gr_gid;
}

// Folders other users can write to or own, each with the neighbour's links to
// the player's own settings in it: nothing is written there, through a link or
// not, whatever the folder's mode.
TEST(HostileFiles, NothingIsWrittenInAFolderAnotherUserCanWriteOrOwns) {
  std::string why;
  const auto neighbour = TheNeighbour(why);
  if (!neighbour) GTEST_SKIP() << why;
  const auto sharers = TheSharersGroup(why);
  if (!sharers) GTEST_SKIP() << why;
  const struct {
    const char* what;
    const char* mode;
    bool groups;        // made by root for the group; else by the neighbour
    const char* wrong;  // what the message says of the folder
  } cases[] = {
      {"a folder of the neighbour's, open to all", "0777", false, "is owned by user zarvane-neighbour"},
      {"a sticky folder of the neighbour's", "1777", false, "is owned by user zarvane-neighbour"},
      {"a group's folder, the neighbour a member", "2775", true, "is writable by the group zarvane-sharers"},
      // XDG_DATA_HOME=/tmp, and the neighbour made /tmp/zarvane first.
      {"the neighbour's data folder in /tmp", "0755", false, "is owned by user zarvane-neighbour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder home, tmp;
    fs::permissions(tmp.path(), fs::perms(01777));  // as /tmp
    const std::string profile = home.File(".profile");
    WriteBytes(profile, "the player's own settings");
    const std::string shared = tmp.File("zarvane");
    if (c.groups) {
      fs::create_directory(shared);
      ASSERT_EQ(::chown(shared.c_str(), 0, *sharers), 0);
      ASSERT_EQ(::chmod(shared.c_str(), std::stoi(c.mode, nullptr, 8)), 0);
    } else {
      ASSERT_EQ(neighbour->Run(std::string("mkdir -m ") + c.mode + " " + shared), 0);
    }
    ASSERT_EQ(
        neighbour->Run("ln -s " + profile + " " + shared + "/Mary.tot && ln -s " + profile + " " + shared + "/game.txt",
                       sharers),
        0);

    FakeWorld w;
    testing::StartWithName(w, "mary");
    w.system.historyFolder = shared;
    w.game.options.keepHistory = true;
    w.game.session.playerName = "Mary";
    w.game.session.gamesWon = 1;
    // The file dialog asked before replacing, and the player said Yes.
    w.dialogs.fileAnswers.push_back(shared + "/game.txt");
    MenuSaveGame(w.game);
    MenuQuit(w.game);
    // And a name of the player's own there, which the folder itself refuses.
    w.dialogs.fileAnswers.push_back(shared + "/mine.txt");
    MenuSaveGame(w.game);

    EXPECT_EQ(ReadBytes(profile), "the player's own settings");
    EXPECT_EQ(NamesIn(home.path()), std::vector<std::string>{".profile"}) << "a lock file was made beside it";
    // Each write is refused, and the message names the folder and its fault.
    EXPECT_EQ(w.dialogs.messageBoxes.size(), 3u);
    for (const auto& said : w.dialogs.messageBoxes) {
      EXPECT_NE(said.text.find("the folder " + shared + " " + c.wrong), std::string::npos) << said.text;
    }
    EXPECT_FALSE(fs::exists(shared + "/mine.txt"));
  }
}

// A folder an access control list lets the neighbour write to is no more the
// player's alone than one whose mode does; one the player's own private group
// may write to is.
TEST(HostileFiles, WhoElseMayWriteToAFolderIsLearntFromItsGroupAndItsAccessList) {
  std::string why;
  const auto neighbour = TheNeighbour(why);
  if (!neighbour) GTEST_SKIP() << why;
  TempFolder listed;
  // user::rwx, user:neighbour:rwx, group::r-x, mask::rwx, other::r-x, as setfacl writes it.
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  const std::uint32_t header = 2;
  const Entry entries[] = {{0x01, 7, ~0u}, {0x02, 7, neighbour->uid}, {0x04, 5, ~0u}, {0x10, 7, ~0u}, {0x20, 5, ~0u}};
  std::string acl(reinterpret_cast<const char*>(&header), sizeof header);
  acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
  if (::setxattr(listed.path().c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "this file system keeps no access control lists";
  }
  ASSERT_EQ(neighbour->Run("touch " + listed.File("planted")), 0) << "the list does not let the neighbour write";
  std::string problem;
  EXPECT_FALSE(ReplaceFile(listed.File("game.txt"), "a game", problem));
  EXPECT_EQ(problem, "the folder " + listed.path() + " is writable by other users through its access control list");
  EXPECT_FALSE(fs::exists(listed.File("game.txt")));

  const passwd* me = ::getpwuid(::geteuid());
  const group* mine = ::getgrgid(::getegid());
  if (me == nullptr || mine == nullptr || std::string(mine->gr_name) != me->pw_name || mine->gr_mem[0] != nullptr) {
    GTEST_SKIP() << "the player has no group of their own";
  }
  TempFolder grouped;
  fs::permissions(grouped.path(), fs::perms(02775));
  EXPECT_TRUE(ReplaceFile(grouped.File("game.txt"), "a game", problem)) << problem;
}

// The same for a player who is not root, whom the system itself stops less:
// the neighbour made the data folder in /tmp first, open to all, and put a
// link to the player's own settings in it.
TEST(HostileFiles, APlayerWhoIsNotRootIsKeptOutOfAnotherUsersDataFolderToo) {
  std::string why;
  const auto neighbour = TheNeighbour(why);
  if (!neighbour) GTEST_SKIP() << why;
  const auto player = LocalUser("zarvane-player", why);
  if (!player) GTEST_SKIP() << why;
  TempFolder home, tmp;
  fs::permissions(tmp.path(), fs::perms(01777));
  const std::string profile = home.File(".profile");
  WriteBytes(profile, "the player's own settings");
  ASSERT_EQ(::chown(profile.c_str(), player->uid, player->gid), 0);
  ASSERT_EQ(::chown(home.path().c_str(), player->uid, player->gid), 0);
  ASSERT_EQ(::chmod(home.path().c_str(), 0700), 0);
  const std::string data = tmp.File("zarvane");
  ASSERT_EQ(neighbour->Run("mkdir -m 0777 " + data + " && ln -s " + profile + " " + data + "/Mary.tot"), 0);

  std::vector<char> self(PATH_MAX + 1);
  ASSERT_GT(::readlink("/proc/self/exe", self.data(), PATH_MAX), 0);
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 ZARVANE_FOLDER='" + data + "' ZARVANE_REFUSED='the folder " +
                              data +
                              " is owned by user zarvane-neighbour' setpriv --reuid=" + std::to_string(player->uid) +
                              " --regid=" + std::to_string(player->gid) + " --clear-groups " + self.data() +
                              " --gtest_also_run_disabled_tests --gtest_filter=HostileFiles.DISABLED_QuitAsThePlayer"
                              " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(ReadBytes(profile), "the player's own settings");
  EXPECT_EQ(NamesIn(home.path()), std::vector<std::string>{".profile"});
}

TEST(HostileFiles, DISABLED_QuitAsThePlayer) {
  const char* folder = std::getenv("ZARVANE_FOLDER");
  const char* refused = std::getenv("ZARVANE_REFUSED");
  ASSERT_NE(folder, nullptr);
  ASSERT_NE(refused, nullptr);
  FakeWorld w;
  w.system.historyFolder = folder;
  w.game.session.playerName = "Mary";
  w.game.options.keepHistory = true;
  w.game.session.gamesWon = 1;
  MenuQuit(w.game);
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_NE(w.dialogs.messageBoxes[0].text.find(refused), std::string::npos) << w.dialogs.messageBoxes[0].text;
}

// The history kept, through a link of the player's own, in a folder all can
// write to (as /tmp): what the neighbour puts at the lock's name there
// neither stops nor holds up Quit.
TEST(HostileFiles, WhatAnotherUserPutsAtTheLocksNameInASharedFolderDoesNotStopQuit) {
  std::string why;
  const auto neighbour = TheNeighbour(why);
  if (!neighbour) GTEST_SKIP() << why;
  const struct {
    const char* what;
    const char* command;  // run as the neighbour, with the lock's path after it
  } cases[] = {{"a pipe", "mkfifo -m 0666"}, {"a lock file of the neighbour's, held", "exec flock"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder data, tmp;
    fs::permissions(tmp.path(), fs::perms(01777));
    const std::string kept = tmp.File("Mary.tot");
    WriteBytes(kept, "12/11/2026     1             0 \r\n");
    fs::create_symlink(kept, data.File("Mary.tot"));
    const std::string planted = HistoryLock::LockFileOf(kept);
    pid_t holder = -1;
    if (std::string(c.command) == "exec flock") {
      // The neighbour holds a lock of its own on the name, for long.
      holder = fork();
      ASSERT_GE(holder, 0);
      if (holder == 0) {
        setpgid(0, 0);
        const std::string uid = "--reuid=" + std::to_string(neighbour->uid);
        const std::string gid = "--regid=" + std::to_string(neighbour->gid);
        execlp("setpriv", "setpriv", uid.c_str(), gid.c_str(), "--clear-groups", "flock", planted.c_str(), "sleep",
               "60", static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 500 && !fs::exists(planted); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } else {
      ASSERT_EQ(neighbour->Run(std::string(c.command) + " " + planted), 0);
    }
    struct stat info {};
    ASSERT_EQ(::lstat(planted.c_str(), &info), 0);
    ASSERT_EQ(info.st_uid, neighbour->uid);

    FakeWorld w;
    w.system.historyFolder = data.path();
    w.game.session.playerName = "Mary";
    w.game.options.keepHistory = true;
    w.game.session.gamesWon = 1;
    const auto start = std::chrono::steady_clock::now();
    MenuQuit(w.game);
    const auto took = std::chrono::steady_clock::now() - start;
    if (holder > 0) {
      kill(-holder, SIGKILL);
      waitpid(holder, nullptr, 0);
    }
    EXPECT_LT(took, std::chrono::seconds(2)) << "Quit waited for the neighbour";
    EXPECT_TRUE(w.dialogs.messageBoxes.empty()) << w.dialogs.messageBoxes[0].text;
    EXPECT_EQ(ReadBytes(kept), "12/11/2026     1             0 \r\n13-Dec-2026    1             0 \r\n");
  }
}

TEST(HostileFiles, ALinkToNoFileAsksBeforeASaveMakesOne) {
  TempFolder folder;
  const std::string link = folder.File("game.txt");
  fs::create_symlink(folder.File("elsewhere.txt"), link);
  FakeWorld w;
  testing::StartWithName(w, "mary");
  w.dialogs.fileAnswers.push_back(link);
  w.dialogs.yesNoAnswers.push_back(false);
  MenuSaveGame(w.game);
  ASSERT_EQ(w.dialogs.questions.size(), 1u);
  EXPECT_NE(w.dialogs.questions[0].text.find("does not exist"), std::string::npos) << w.dialogs.questions[0].text;
  EXPECT_FALSE(fs::exists(folder.File("elsewhere.txt")));
  EXPECT_TRUE(w.dialogs.messageBoxes.empty());

  w.dialogs.fileAnswers.push_back(link);
  w.dialogs.yesNoAnswers.push_back(true);
  MenuSaveGame(w.game);
  EXPECT_EQ(w.dialogs.questions.size(), 2u);
  EXPECT_EQ(ReadBytes(folder.File("elsewhere.txt")),
            WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName));

  // An existing file asks nothing more than the file dialog did.
  w.dialogs.fileAnswers.push_back(link);
  MenuSaveGame(w.game);
  EXPECT_EQ(w.dialogs.questions.size(), 2u);
}

// A device in the file's place is recognised without being opened: opening
// some devices does something (a tape rewinds, a modem hangs up).
TEST(HostileFiles, ADeviceIsNeverOpenedToLearnWhatItIs) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  TempFolder folder;
  const std::string device = folder.File("game.txt");
  ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);  // the null device
  const std::string log = folder.File("strace.log");
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 ZARVANE_DEVICE='" + device +
                              "' strace -f -qq -e trace=open,openat -o '" + log + "' /proc/" +
                              std::to_string(getpid()) +
                              "/exe --gtest_also_run_disabled_tests"
                              " --gtest_filter=HostileFiles.DISABLED_TryTheDevice >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string calls = ReadBytes(log);
  EXPECT_EQ(calls.find(device), std::string::npos) << calls;
}

TEST(HostileFiles, DISABLED_TryTheDevice) {
  const char* device = std::getenv("ZARVANE_DEVICE");
  ASSERT_NE(device, nullptr);
  std::string problem;
  EXPECT_FALSE(ReadWholeFile(device, 1000, problem));
  EXPECT_NE(problem.find("device"), std::string::npos) << problem;
  problem.clear();
  EXPECT_FALSE(ReplaceFile(device, "a game", problem));
  EXPECT_NE(problem.find("device"), std::string::npos) << problem;
}

// Nor is a lock file that is no file: its kind is learnt before it is opened.
TEST(HostileFiles, ALockFileThatIsNoFileIsRefusedUnopened) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  const struct {
    const char* named;
    mode_t kind;
  } cases[] = {{"pipe", S_IFIFO}, {"device", S_IFCHR}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    TempFolder folder;
    const std::string history = folder.File("Mary.tot");
    WriteBytes(history, "12/11/2026     1             0 \r\n");
    const std::string lock = HistoryLock::LockFileOf(history);
    ASSERT_EQ(::mknod(lock.c_str(), c.kind | 0600, c.kind == S_IFCHR ? makedev(1, 3) : 0), 0);
    const std::string log = folder.File("strace.log");
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 ZARVANE_HISTORY='" + history + "' ZARVANE_REFUSED='" +
                                c.named + "' strace -f -qq -e trace=open,openat -o '" + log + "' /proc/" +
                                std::to_string(getpid()) +
                                "/exe --gtest_also_run_disabled_tests"
                                " --gtest_filter=HostileFiles.DISABLED_RecordTheDay >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string calls = ReadBytes(log);
    EXPECT_EQ(calls.find(lock), std::string::npos) << calls;
    EXPECT_EQ(ReadBytes(history), "12/11/2026     1             0 \r\n");
  }
}

TEST(HostileFiles, DISABLED_RecordTheDay) {
  const char* history = std::getenv("ZARVANE_HISTORY");
  const char* refused = std::getenv("ZARVANE_REFUSED");
  ASSERT_NE(history, nullptr);
  ASSERT_NE(refused, nullptr);
  const HistoryRecording recording = RecordInHistory(history, HistoryRecord{"12/13/2026", 1, 0});
  EXPECT_FALSE(recording.recorded);
  EXPECT_NE(recording.problem.find(refused), std::string::npos) << recording.problem;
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
                              "' strace -f -qq -e trace=openat,fsync,linkat,rename,umask -o '" + log + "' /proc/" +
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
    if (name == "fsync" || name == "rename" || name == "umask") calls.push_back(name);
    if (name == "linkat" && arguments.find(".game.txt.zarvane-") != std::string::npos) calls.push_back("name");
    if (name == "openat" && arguments.find("O_TMPFILE") != std::string::npos) calls.push_back("create unnamed");
    if (name == "openat" && arguments.find(".game.txt.zarvane-") != std::string::npos &&
        arguments.find("O_EXCL") != std::string::npos) {
      calls.push_back("create exclusively");
    }
  }
  // Unnamed until just before the rename where the file system allows; the
  // umask, which other threads may rely on, is never touched.
  if (!calls.empty() && calls[0] == "create unnamed") {
    EXPECT_EQ(calls, (std::vector<std::string>{"create unnamed", "fsync", "name", "rename", "fsync"}));
  } else {
    EXPECT_EQ(calls, (std::vector<std::string>{"create exclusively", "fsync", "rename", "fsync"}));
  }
}

// Runs the helper that replaces target under strace, which kills it at the
// given call (strace's syntax, as "rename" or "fsync:when=1").
void KillTheSaveAt(const std::string& target, const std::string& call) {
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 ZARVANE_REPLACE_TARGET='" + target +
                              "' strace -f -qq -o /dev/null -e trace=" + call.substr(0, call.find(':')) +
                              " -e inject=" + call + ":signal=KILL /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_also_run_disabled_tests"
                              " --gtest_filter=HostileFiles.DISABLED_ReplaceTheTarget >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // strace reports the helper's death by its signal as its own.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the helper was not killed: " << command;
}

TEST(HostileFiles, ASaveKilledHalfWayLeavesTheOldFileAndNoTemporaryForGood) {
  TempFolder folder;
  const std::string target = folder.File("game.txt");
  const std::string other = folder.File("other.txt");
  WriteBytes(target, "an older game");
  WriteBytes(other, "another game");

  // Killed while the new file is flushed: it has no name yet where the file
  // system allows, and goes with the process.
  KillTheSaveAt(target, "fsync:when=1");
  EXPECT_EQ(ReadBytes(target), "an older game");
  std::vector<std::string> names = NamesIn(folder.path());
  if (names.size() > 2) std::cout << "this file system has no unnamed files: " << names[0] << " is left for now\n";

  // Killed at the rename itself, when the new file has its name.
  KillTheSaveAt(target, "rename");
  EXPECT_EQ(ReadBytes(target), "an older game");

  // A save of another file leaves that file's temporaries alone; the next
  // save of the same file removes them.
  std::string problem;
  ASSERT_TRUE(ReplaceFile(other, "another game, later", problem)) << problem;
  EXPECT_GT(NamesIn(folder.path()).size(), 2u) << "the killed save left its named temporary";
  ASSERT_TRUE(ReplaceFile(target, "the newest game", problem)) << problem;
  EXPECT_EQ(ReadBytes(target), "the newest game");
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"game.txt", "other.txt"}));
}

TEST(HostileFiles, DISABLED_ReplaceTheTarget) {
  const char* target = std::getenv("ZARVANE_REPLACE_TARGET");
  ASSERT_NE(target, nullptr);
  std::string problem;
  ASSERT_TRUE(ReplaceFile(target, "a newer game", problem)) << problem;
}

}  // namespace
}  // namespace zarvane
