#pragma once

#include <QObject>

class QSocketNotifier;

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

// The program can end without its Quit entry: the window manager closes the
// main window (its close button, Alt+F4), the desktop session ends (the
// session manager ends the event loop, or the display goes away), or the
// system or the terminal asks the program to stop (SIGTERM, SIGHUP, SIGINT from Ctrl-C). Each of these records
// the day's wins and losses exactly as Quit does and then ends the program,
// so that no day's games are lost.
class ProgramEnd : public QObject {
 public:
  // Catches SIGTERM, SIGHUP, SIGINT and an exit() from inside Qt from now on; one at
  // a time.
  explicit ProgramEnd(Game& game);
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
