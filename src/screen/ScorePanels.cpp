#include "screen/ScorePanels.h"

namespace zarvane {

void ShowPlayerScore(Game& g) {
  g.ui.main.SetStatusPanel(1, g.playerName + "'s Score=" + std::to_string(g.playerScore));
}

void ShowComputerScore(Game& g) { g.ui.main.SetStatusPanel(2, "Computer's Score=" + std::to_string(g.computerScore)); }

}  // namespace zarvane
