/*
 * Turns any exception that escapes Qt's event delivery or the game's gate into a line on stderr
 * and one call of the recovery callback set by OnFault. PassGate runs one input into the game,
 * refusing Play while a sequence waits; a fault there first ends the suspended sequence, then goes
 * through Fault to the running application's Recover. Recover's recovering_ flag keeps a fault
 * raised during recovery from recovering again.
 */
#include "qt/GameApplication.h"

#include <cstdio>
#include <exception>

#include "records/SavedGame.h"
#include "screen/Pause.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& fault) {
    Recover(fault.what());
  } catch (...) {
    Recover(text::UnknownFault());
  }
  // Reached only after a caught fault: the event counts as handled.
  return true;
}

bool GameApplication::PassGate(Game& g, Input input, const std::function<void()>& toGame) {
  // Refused before toGame runs, so nothing of the move happens and the caller sees false.
  if (input == Input::Play && g.SequenceWaiting()) return false;
  std::string fault;
  try {
    toGame();
    // A sequence that has just ended lets an Open chosen during it go ahead.
    OpenWaitingGame(g);
    return true;
  } catch (const std::exception& caught) {
    fault = caught.what();
  } catch (...) {
    fault = text::UnknownFault();
  }
  // Ended before recovering, so the fresh deal never resumes the sequence's remaining steps.
  EndSuspendedSequence(g);
  Fault(fault);
  return false;
}

void GameApplication::Fault(const std::string& what) {
  if (auto* app = dynamic_cast<GameApplication*>(QCoreApplication::instance())) {
    app->Recover(what);
  } else {
    std::fprintf(stderr, "zarvane: a fault stopped a move: %s\n", what.c_str());
  }
}

void GameApplication::Recover(const std::string& what) {
  std::fprintf(stderr, "zarvane: a fault stopped a move: %s\n", what.c_str());
  // A fault while recovering from one is only reported: recovering again
  // could go round for ever.
  if (recovering_ || !recover_) return;
  recovering_ = true;
  try {
    recover_(what);
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "zarvane: recovering failed too: %s\n", fault.what());
  } catch (...) {
    std::fprintf(stderr, "zarvane: recovering failed too\n");
  }
  // Cleared afterwards, so the next separate fault is recovered from again.
  recovering_ = false;
}

}  // namespace zarvane::qt
