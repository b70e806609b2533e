#include "screen/ScorePanels.h"

namespace zarvane {

void ShowPlayerScore(Game& g) {
  g.ui.main.SetStatusPanel(1, g.Playername + "'s Score=" + std::to_string(g.PlayerScore));
}

void ShowComputerScore(Game& g) {
  g.ui.main.SetStatusPanel(2, "Computer's Score=" + std::to_string(g.ComputerScore));
}

}  // namespace zarvane
