#include "records/History.h"

namespace zarvane {

// Placeholder until the history file lands.
void MenuQuit(Game& g) { g.ui.system.EndProgram(); }
void MenuGameHistory(Game&) {}

}  // namespace zarvane
