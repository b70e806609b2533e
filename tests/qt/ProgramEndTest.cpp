#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "WhenModalShown.h"
#include "play/NameEntry.h"
#include "play/StartUp.h"
#include "ports/StdRandom.h"
#include "qt/BoardWindow.h"
#include "qt/Clock.h"
#include "qt/Dialogs.h"
#include "qt/ProgramEnd.h"
#include "records/History.h"
#include "records/Quit.h"
#include "screen/BusyPointers.h"
#include "screen/Menus.h"
#include "screen/MouseMoves.h"
#include "screen/Pause.h"

namespace zarvane::qt {
namespace {

std::string HistoryOf(std::initializer_list<HistoryRecord> records) {
  return WriteHistory(std::vector<HistoryLine>(records.begin(), records.end()));
}

// Ends the program in a test by counting the end; history goes to a folder
// of the test's.
class CountingEnds : public zarvane::System {
 public:
  explicit CountingEnds(std::string folder) : folder_(std::move(folder)) {}
  std::string ProgramFolder() override { return folder_; }
  std::vector<std::string> Languages() override { return {}; }
  std::string HistoryFolder() override { return folder_; }
  std::string SavedGamesFolder() override { return folder_; }
  CalendarDate Today() override { return {2026, 12, 13}; }
  void EndProgram() override { ++ends; }
  int ends = 0;

 private:
  std::string folder_;
};

// The real main window and dialogs on a game that won 2 and lost 1 today,
// recording its history into a file that already holds a record of today.
struct Evening {
  explicit Evening(const QString& folder) : system(folder.toStdString()) {
    main.Attach(game);
    dialogs.Attach(game);
    MainWindowLoads(game);
    game.session.playerName = "Ann";
    game.options.keepHistory = true;
    game.session.gamesWon = 2;
    game.session.gamesLost = 1;
    std::ofstream(HistoryFile(), std::ios::binary) << HistoryOf({{"12/12/2026", 4, 0}, {"13-Dec-2026", 1, 1}});
  }
  std::string HistoryFile() { return system.HistoryFolder() + "/Ann.tot"; }
  std::string History() {
    std::ifstream in(HistoryFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  BoardWindow main;
  Dialogs dialogs{main};
  Clock clock;
  StdRandom random;
  CountingEnds system;
  Ports ports{main, dialogs, clock, random, system};
  Game game{ports};
};

void Signal(Evening& evening, int signal) {
  ProgramEnd ends(evening.game);
  std::raise(signal);
  EXPECT_TRUE(QTest::qWaitFor([&] { return evening.system.ends > 0; }, 2000));
}

TEST(ProgramEnd, EveryEndOtherThanQuitRecordsTheDaysGamesAsQuitDoes) {
  QTemporaryDir quitFolder;
  Evening byQuit(quitFolder.path());
  MenuQuit(byQuit.game);
  ASSERT_EQ(byQuit.system.ends, 1);
  const std::string recorded = byQuit.History();
  ASSERT_EQ(recorded, HistoryOf({{"12/12/2026", 4, 0}, {"13-Dec-2026", 3, 2}}));

  const struct {
    const char* what;
    std::function<void(Evening&)> end;
  } ends[] = {
      {"the window manager closes the main window (its close button, Alt+F4)",
       [](Evening& e) {
         e.main.show();
         e.main.close();
       }},
      {"the desktop session ends (SIGHUP)", [](Evening& e) { Signal(e, SIGHUP); }},
      {"the system stops the program (SIGTERM)", [](Evening& e) { Signal(e, SIGTERM); }},
      {"Ctrl-C in the terminal the game was started from (SIGINT)", [](Evening& e) { Signal(e, SIGINT); }},
  };
  for (const auto& end : ends) {
    QTemporaryDir folder;
    Evening evening(folder.path());
    end.end(evening);
    EXPECT_EQ(evening.system.ends, 1) << end.what;
    EXPECT_EQ(evening.History(), recorded) << end.what;
  }
}

// When the display goes, Qt leaves through exit(): the day is recorded then,
// and a problem with it is told on standard error, not in a box on a screen
// that is gone, where the program would wait for ever.
TEST(ProgramEnd, ARecordingThatFailsAtExitIsToldWithoutAWindow) {
  QTemporaryDir folder;
  EXPECT_EXIT(
      {
        Evening evening(folder.path());
        // The history cannot be read: it is a folder.
        std::remove(evening.HistoryFile().c_str());
        QDir(folder.path()).mkdir(QStringLiteral("Ann.tot"));
        ProgramEnd ends(evening.game);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "could not be recorded");
}

// Every message box that comes up from now on while this lives: noted, and
// closed after a while, so that a test of a program that would wait for the
// player fails rather than hangs.
class BoxWatch {
 public:
  BoxWatch() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      ++polls_;
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        if (std::find(seen.begin(), seen.end(), box) == seen.end()) seen.push_back(box);
        if (polls_ > 150) box->done(QMessageBox::Ok);
      }
    });
    poll_.start(20);
  }
  std::vector<const QWidget*> seen;

 private:
  QTimer poll_;
  int polls_ = 0;
};

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The history cannot be read: it is a folder.
void MakeUnrecordable(Evening& evening, const QString& folder) {
  std::remove(evening.HistoryFile().c_str());
  QDir(folder).mkdir(QStringLiteral("Ann.tot"));
}

// A stop by signal is the end, whether the day can be recorded or not: what
// could not be recorded is said on standard error and in no box that would
// wait for the player; signals that come meanwhile start nothing more.
TEST(ProgramEnd, AStopWhoseRecordingFailsSaysSoOnStandardErrorAndShowsNoBox) {
  QTemporaryDir folder;
  Evening evening(folder.path());
  MakeUnrecordable(evening, folder.path());
  evening.main.show();
  const BoxWatch boxes;
  ProgramEnd ends(evening.game);
  ::testing::internal::CaptureStderr();
  std::raise(SIGTERM);
  std::raise(SIGHUP);
  std::raise(SIGTERM);
  const bool ended = QTest::qWaitFor([&] { return evening.system.ends > 0; }, 5000);
  QTest::qWait(200);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ended);
  EXPECT_EQ(evening.system.ends, 1);
  EXPECT_EQ(Occurrences(said, "Today's games could not be recorded in " + evening.HistoryFile()), 1) << said;
  EXPECT_TRUE(boxes.seen.empty()) << "a box came up";
}

// Quit from the menu shows its problem in a box; a stop that comes while the
// box is up closes it, says the problem on standard error and ends, without
// recording again or showing another box.
TEST(ProgramEnd, AStopWhileQuitsMessageIsUpClosesItAndSaysItOnStandardError) {
  QTemporaryDir folder;
  Evening evening(folder.path());
  MakeUnrecordable(evening, folder.path());
  evening.main.show();
  ProgramEnd ends(evening.game);
  std::string shown;
  const QWidget* quitsBox = nullptr;
  WhenModalShown([&](QWidget* modal) {
    shown = modal->windowTitle().toStdString();
    quitsBox = modal;
    std::raise(SIGTERM);
  });
  const BoxWatch boxes;
  ::testing::internal::CaptureStderr();
  MenuQuit(evening.game);
  // The box waits without an event loop of its own; the stop closes it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return evening.system.ends > 0; }, 5000));
  QTest::qWait(200);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown, "Ann's Game History..");
  EXPECT_EQ(evening.system.ends, 1);
  for (const QWidget* box : boxes.seen) EXPECT_EQ(box, quitsBox) << "a second box came up";
  EXPECT_EQ(Occurrences(said, "Today's games could not be recorded in " + evening.HistoryFile()), 1) << said;
}

// Should the program not have ended when the bound is reached (here it never
// comes back to its event loop), it says so and ends all the same.
TEST(ProgramEnd, AProgramStillThereWhenTheStopsBoundIsReachedEndsThen) {
  QTemporaryDir folder;
  EXPECT_EXIT(
      {
        Evening evening(folder.path());
        ProgramEnd ends(evening.game, std::chrono::seconds(1));
        std::raise(SIGTERM);
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::exit(0);
      },
      ::testing::ExitedWithCode(kStopOverdueStatus),
      "had not ended 1 second after it was told to stop, and was ended then: today's games may not have been "
      "recorded");
}

}  // namespace
}  // namespace zarvane::qt
