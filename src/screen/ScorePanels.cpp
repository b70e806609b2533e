#include "screen/ScorePanels.h"

#include "texts/Catalogue.h"

namespace zarvane {

void ShowPlayerScore(Game& g) {
  g.ui.main.SetStatusPanel(StatusPanel::PlayerScore,
                           text::PlayerScorePanel(g.session.playerName, g.position.playerScore));
}

void ShowComputerScore(Game& g) {
  g.ui.main.SetStatusPanel(StatusPanel::ComputerScore, text::ComputerScorePanel(g.position.computerScore));
}

}  // namespace zarvane
