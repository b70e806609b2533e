#include "records/SavedGame.h"

namespace zarvane {

// Placeholder until the saved-game file lands.
void MenuSaveGame(Game&) {}
void MenuOpenGame(Game&) {}

}  // namespace zarvane
