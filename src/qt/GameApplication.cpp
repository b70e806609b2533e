#include "qt/GameApplication.h"

#include <cstdio>
#include <exception>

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
  return true;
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
  recovering_ = false;
}

}  // namespace zarvane::qt
