#include "qt/FrontEnd.h"

namespace zarvane::qt {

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
