#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "play/NameEntry.h"
#include "play/StartUp.h"
#include "ports/StdRandom.h"
#include "qt/Clock.h"
#include "qt/Dialogs.h"
#include "qt/FrmDominos.h"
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
    game.playerName = "Ann";
    game.keepHistory = true;
    game.gamesWon = 2;
    game.gamesLost = 1;
    std::ofstream(HistoryFile(), std::ios::binary) << HistoryOf({{"12/12/2026", 4, 0}, {"13-Dec-2026", 1, 1}});
  }
  std::string HistoryFile() { return system.HistoryFolder() + "/Ann.tot"; }
  std::string History() {
    std::ifstream in(HistoryFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  FrmDominos main;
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

}  // namespace
}  // namespace zarvane::qt
