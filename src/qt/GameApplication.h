#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace zarvane::qt {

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

  // A fault caught at the game's own boundary (where the front end hands an
  // event to the game) is recovered from here, as one caught in notify is.
  // Without a GameApplication it is only reported.
  static void Fault(const std::string& what);

 private:
  void Recover(const std::string& what);

  std::function<void(const std::string&)> recover_;
  bool recovering_ = false;
};

}  // namespace zarvane::qt
