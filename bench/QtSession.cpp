// The real Qt windows and services joined to a game, with a clock that can
// make the game's pauses cost nothing or wait for real.
//
//   zarvane_bench_session memory GAMES
//     Plays GAMES whole games through the game's handlers with zero-length
//     pauses and compares the resident memory, main window up, after the
//     first game and after the last.
//   zarvane_bench_session computer-move MOVES
//     Plays with zero-length pauses up to the player's turn, then makes the
//     player's move and the computer's answer with the real clock, MOVES
//     times, and reports the CPU they used against the time they took.
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "Driving.h"
#include "Verdict.h"
#include "play/NameEntry.h"
#include "ports/StdRandom.h"
#include "qt/BoardWindow.h"
#include "qt/Clock.h"
#include "qt/Dialogs.h"
#include "qt/FrontEnd.h"
#include "qt/NamePromptWindow.h"
#include "qt/System.h"
#include "rules/Fits.h"

namespace zarvane::bench {
namespace {

// The Qt clock, or a virtual one that still lets Qt handle its events but
// moves the time on at once when the game waits.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class SwitchableClock : public zarvane::Clock {
 public:
  bool real = false;
  // CPU and wall time spent inside the real waits, to tell waiting from work.
  double waitCpu = 0, waitWall = 0;

  double SecondsSinceMidnight() override { return real ? qt_.SecondsSinceMidnight() : virtual_; }
  // The benchmark calls the game's handlers itself and measures each whole
  // move, so a pause lets its time pass here, in an event loop of the
  // benchmark's own, and the sequence goes straight on.
  bool CallBackAfter(double seconds, std::function<void()>) override {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (real) {
      const double cpuBefore = CpuSeconds();
      const auto wallBefore = std::chrono::steady_clock::now();
      if (seconds > 0) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::ceil(seconds * 1000.0)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
      }
      waitCpu += CpuSeconds() - cpuBefore;
      waitWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
      return false;
    }
    const double next = virtual_ + seconds;
    virtual_ = next > virtual_ ? next : std::nextafter(virtual_, 1e9);
    return false;
  }

 private:
  qt::Clock qt_;
  double virtual_ = 10 * 3600.0;
};

// Clicks OK on every modal window as soon as it is up, as a player would, and
// counts the result windows among them.
class ClicksOk : public QObject {
 public:
  long resultsShown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QDialog*>(watched)) {
        if (dialog->inherits("zarvane::qt::ResultDialog")) ++resultsShown;
        QTimer::singleShot(0, dialog, [dialog] {
          if (auto* ok = dialog->findChild<QPushButton*>()) {
            ok->click();
          } else {
            dialog->accept();
          }
        });
      }
    }
    return false;
  }
};

// The program's windows and services as FrontEnd joins them, with the clock above.
struct Session {
  explicit Session(ClicksOk& clicker) : results(clicker) {
    main.Attach(game);
    dialogs.Attach(game);
    // The prompt loads the main window and the others behind itself, as at
    // start-up; it deletes itself once the name is in.
    auto* prompt = new qt::NamePromptWindow(game, dialogs);
    prompt->show();
    Settle();
    prompt->LoadBehind();
    StartWithNameTyped();
  }

  void StartWithNameTyped() {
    for (const char* c = "bench"; *c; ++c) NameEntryKey(game, *c);
    NameEntryKey(game, 13);
    Settle();
  }

  // Lets the windows show and paint what the last step changed.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  // One player's action, and whatever answer the game makes to it.
  void PlayerActs() { testing::PlayerActs(game); }

  bool PlayOneGame() {
    const long target = results.resultsShown + 1;
    for (int actions = 0; actions < 2000; ++actions) {
      PlayerActs();
      if (results.resultsShown >= target) return true;
    }
    return false;
  }

  qt::BoardWindow main;
  qt::Dialogs dialogs{main};
  SwitchableClock clock;
  StdRandom random;
  qt::System system;
  Ports ports{main, dialogs, clock, random, system};
  Game game{ports};
  ClicksOk& results;
};

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

int Memory(ClicksOk& clicker, int games) {
  Session s(clicker);
  if (!s.PlayOneGame()) return 1;
  Session::Settle();
  const double afterFirst = ResidentMiB();
  for (int game = 2; game <= games; ++game) {
    if (!s.PlayOneGame()) {
      std::fprintf(stderr, "game %d did not end\n", game);
      return 1;
    }
  }
  Session::Settle();
  const double afterLast = ResidentMiB();
  if (!s.main.isVisible()) {
    std::fprintf(stderr, "the main window is not up\n");
    return 1;
  }
  const double ratio = afterLast / afterFirst;
  PrintVerdict(Format("memory: resident, main window up, after %d games", games), Format("%.1f MiB", afterLast),
               Format("%.1f MiB after game 1", afterFirst), Format("%.3f", ratio), "ratio <= 1.10", ratio <= 1.10);
  return 0;
}

int ComputerMove(ClicksOk& clicker, int moves) {
  Session s(clicker);
  double cpu = 0, wall = 0, waitCpu = 0, waitWall = 0;
  int measured = 0;
  for (int actions = 0; measured < moves && actions < 20000; ++actions) {
    Game& g = s.game;
    if (g.position.phase == kPlayersTurn && PlayersHandPlayable(g.position)) {
      s.clock.real = true;
      const double cpuBefore = CpuSeconds();
      const auto wallBefore = std::chrono::steady_clock::now();
      const int laidBefore = g.position.leftChainRows + g.position.rightChainRows;
      const double waitCpuBefore = s.clock.waitCpu, waitWallBefore = s.clock.waitWall;
      s.PlayerActs();
      const double cpuUsed = CpuSeconds() - cpuBefore;
      const double wallUsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
      s.clock.real = false;
      // Only a move that the computer answered and that left the game going.
      if (g.position.phase == kPlayersTurn && g.position.leftChainRows + g.position.rightChainRows > laidBefore) {
        cpu += cpuUsed;
        wall += wallUsed;
        waitCpu += s.clock.waitCpu - waitCpuBefore;
        waitWall += s.clock.waitWall - waitWallBefore;
        ++measured;
        std::printf("  move %d: %.1f ms CPU in %.2f s\n", measured, cpuUsed * 1000, wallUsed);
      }
      continue;
    }
    s.PlayerActs();
  }
  if (measured < moves) return 1;
  std::printf("  of which in the pauses: %.1f ms CPU in %.2f s (%.2f%% of a core); the rest is drawing the moves\n",
              waitCpu * 1000, waitWall, waitCpu / waitWall * 100);
  const double share = cpu / wall * 100;
  PrintVerdict(Format("idle: player's move and computer's answer with real pauses (%d moves)", moves),
               Format("%.2f%% of a core", share), Format("%.1f ms CPU in %.1f s", cpu * 1000, wall), "",
               "< 1% of a core", share < 1.0);
  return 0;
}

}  // namespace
}  // namespace zarvane::bench

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zarvane::qt::SetUpApplication();
  zarvane::bench::ClicksOk clicker;
  app.installEventFilter(&clicker);
  const std::string mode = argc > 1 ? argv[1] : "";
  const int count = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "memory" && count > 0) return zarvane::bench::Memory(clicker, count);
  if (mode == "computer-move" && count > 0) return zarvane::bench::ComputerMove(clicker, count);
  std::fprintf(stderr, "usage: %s memory GAMES | computer-move MOVES\n", argv[0]);
  return 2;
}
