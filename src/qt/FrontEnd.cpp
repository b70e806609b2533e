#include "qt/FrontEnd.h"

#include <QApplication>
#include <cstdio>
#include <exception>

#include "play/EndOfGame.h"
#include "qt/BoardAccessible.h"
#include "qt/Fonts.h"
#include "qt/GameApplication.h"
#include "qt/Language.h"
#include "qt/Placement.h"
#include "qt/WindowIcon.h"
#include "screen/Pause.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Zarvane"));
  // The desktop entry's name: the Wayland app id, and what ties the windows
  // to the entry and its icon in a taskbar or Alt+Tab.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntryId));
  UseGameIcon();
  // The main window is hidden while a result is announced; the program ends
  // only through Quit.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutes();
  InstallBoardAccessibility();
  // The desktop's language, before any window takes a text.
  UseDesktopLanguage();
}

FrontEnd::FrontEnd() {
  // A paused sequence is resumed through the game's gate, as any input is.
  clock_.SetGate([this](const std::function<void()>& resume) {
    const int opened = game_.savedGamesOpened;
    GameApplication::PassGate(game_, Input::AnyTime, resume);
    // An Open chosen during the sequence may have gone ahead at its end.
    if (BoardWindow* main = main_.Built()) main->GameOpenedSince(opened);
  });
  main_.Attach(game_);
  dialogs_.Attach(game_);
}

FrontEnd::~FrontEnd() { delete prompt_.data(); }

void FrontEnd::Start() {
  prompt_ = new NamePromptWindow(game_, dialogs_);
  ShowInFront(prompt_);
}

void FrontEnd::RecoverFromFault(const std::string& what) {
  // A sequence waiting in a pause ends first: nothing of it may carry on once the game is dealt afresh.
  EndSuspendedSequence(game_);
  // The broken record goes at once, before anything reads it again (the
  // screen reader reads the board as soon as a click's handler is through);
  // the stop box then tells the player over the fresh deal. Before the name
  // is entered there is no game on the board yet.
  if (!prompt_) {
    // A fault in the fresh deal is only reported: recovering again could go round for ever.
    try {
      DealAfreshAfterFault(game_);
      main_.Show();
    } catch (const std::exception& fault) {
      std::fprintf(stderr, "zarvane: recovering failed too: %s\n", fault.what());
    } catch (...) {
      std::fprintf(stderr, "zarvane: recovering failed too\n");
    }
  }
  Launch(game_, FaultTold(what));
}

Sequence FrontEnd::FaultTold(std::string what) {
  co_await UntilMessageClosed(game_, text::FaultDealtAfresh(what), text::GameName(), kMessageStop);
}

}  // namespace zarvane::qt
