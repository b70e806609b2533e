#pragma once

#include <QApplication>
#include <functional>
#include <string>

#include "screen/Game.h"

namespace zarvane::qt {

// What comes into the game, as its gate sees it.
enum class Input {
  // A move or a command of the game (a click on the board, Can't Play, Restart, Save, the game
  // history, the playing conditions, About): turned away while a sequence waits in a pause or on a
  // window, as the game's menus say.
  Play,
  // What may come at any time: Quit and closing, a stop signal, Help, Open (which waits for the
  // sequence itself), the pointer's moves, the name prompt, a dialog's box, and the timer or the
  // window's close that resumes the waiting sequence.
  AnyTime,
};

// The program's application object. A fault that escapes one of the game's
// handlers is caught here, where Qt hands the event over, instead of ending
// the program and the player's game with it.
class GameApplication : public QApplication {
 public:
  GameApplication(int& argc, char** argv);

  // Called with the fault's description; it tells the player and puts the
  // game back on its feet.
  void OnFault(std::function<void(const std::string&)> recover) { recover_ = std::move(recover); }

  bool notify(QObject* receiver, QEvent* event) override;

  // The one way into the game: every input of every window, the clock's
  // timers and the stop signals come through here. Play is turned away while a
  // sequence waits; a fault stops here, before it could unwind through Qt's
  // frames, ends the sequence that waits (so that nothing of it carries on
  // with the game dealt afresh) and is then recovered from (Fault). Once
  // nothing waits, an Open chosen during the sequence goes ahead. True when
  // the input ran to its end.
  static bool PassGate(Game& g, Input input, const std::function<void()>& toGame);

  // A fault caught at the gate is recovered from here, as one caught in
  // notify is. Without a GameApplication it is only reported.
  static void Fault(const std::string& what);

 private:
  void Recover(const std::string& what);

  std::function<void(const std::string&)> recover_;
  bool recovering_ = false;
};

}  // namespace zarvane::qt
