#include "qt/FrontEnd.h"

#include <QApplication>

#include "qt/BoardAccessible.h"
#include "qt/Fonts.h"

namespace zarvane::qt {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Zarvane"));
  // The main window is hidden while a result is announced; the program ends
  // only through Quit.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutes();
  InstallBoardAccessibility();
}

FrontEnd::FrontEnd() {
  main_.Attach(game_);
  dialogs_.Attach(game_);
}

FrontEnd::~FrontEnd() { delete prompt_.data(); }

void FrontEnd::Start() {
  prompt_ = new FrmTitle(game_, dialogs_);
  prompt_->show();
  prompt_->raise();
  prompt_->activateWindow();
}

}  // namespace zarvane::qt
