#pragma once

#include <QPointer>
#include <string>

#include "ports/StdRandom.h"
#include "qt/BoardWindow.h"
#include "qt/Clock.h"
#include "qt/Dialogs.h"
#include "qt/MainWindowOnDemand.h"
#include "qt/NamePromptWindow.h"
#include "qt/System.h"
#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane::qt {

// The desktop entry's id (data/io.github.zarvane.zarvane.desktop).
inline constexpr const char* kDesktopEntryId = "io.github.zarvane.zarvane";

// What the program sets on its QApplication before it makes any window; the
// benchmark of start-up runs the same.
void SetUpApplication();

// The program's windows and services joined to its one game.
class FrontEnd {
 public:
  FrontEnd();
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // Loads the name prompt and shows it; it loads everything else once it has
  // painted.
  void Start();

  // A fault stopped one of the game's handlers: a fresh deal waits on the
  // main window so that a click moves on, and the player is told which fault
  // in a stop box over it, shown without waiting for it. The game's input is
  // turned away while the box is up, as in a pause.
  void RecoverFromFault(const std::string& what);

  // The main window, built now if it is not yet.
  BoardWindow& Main() { return main_.Window(); }
  // The main window if it has been built, else null.
  BoardWindow* MainIfBuilt() const { return main_.Built(); }
  Dialogs& Windows() { return dialogs_; }
  Game& TheGame() { return game_; }
  // Gone once the name has been entered.
  NamePromptWindow* NamePrompt() const { return prompt_; }

 private:
  // The stop box, waited for as a pause is.
  Sequence FaultTold(std::string what);

  MainWindowOnDemand main_;
  Dialogs dialogs_{main_};
  Clock clock_;
  StdRandom random_;
  System system_;
  Ports ports_{main_, dialogs_, clock_, random_, system_};
  Game game_{ports_};
  QPointer<NamePromptWindow> prompt_;
};

}  // namespace zarvane::qt
