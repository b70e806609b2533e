#pragma once

#include <QObject>
#include <chrono>

class QSocketNotifier;

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

// How long the program may take to end once a stop signal has reached it: the
// wait for another copy holding the history's lock (kStopLockPatience, 5 s),
// then reading, tidying and writing the largest history, with room to spare
// on a busy machine.
inline constexpr std::chrono::seconds kStopBound{10};
// The exit status of a program ended by that bound.
inline constexpr int kStopOverdueStatus = 3;

// The program can end without its Quit entry: the window manager closes the
// main window (its close button, Alt+F4), the desktop session ends (the
// session manager ends the event loop, or the display goes away), or the
// system or the terminal asks the program to stop (SIGTERM, SIGHUP, SIGINT from Ctrl-C). Each of these records
// the day's wins and losses exactly as Quit does and then ends the program,
// so that no day's games are lost.
//
// A stop signal ends the program within stopBound, whether recording works
// or not: from the signal on, nothing waits for the player (what could not be
// recorded is said on standard error, and a message box Quit had up closes
// and is said there too), further signals start nothing new, and should the
// program still be there when the bound is reached, it says so on standard
// error and ends with kStopOverdueStatus.
class ProgramEnd : public QObject {
 public:
  // Catches SIGTERM, SIGHUP, SIGINT and an exit() from inside Qt from now on; one at
  // a time.
  explicit ProgramEnd(Game& game, std::chrono::seconds stopBound = kStopBound);
  ~ProgramEnd() override;
  ProgramEnd(const ProgramEnd&) = delete;
  ProgramEnd& operator=(const ProgramEnd&) = delete;

  // What the main window's unload does, then Quit.
  static void EndAsQuit(Game& game);
  void EndAsQuit() { EndAsQuit(game_); }

 private:
  void SignalArrived();

  Game& game_;
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zarvane::qt
