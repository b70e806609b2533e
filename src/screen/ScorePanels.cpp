#include "screen/ScorePanels.h"

#include "texts/Catalogue.h"

namespace zarvane {

void ShowPlayerScore(Game& g) { g.ui.main.SetStatusPanel(StatusPanel::PlayerScore, text::PlayerScorePanel(g.playerName, g.playerScore)); }

void ShowComputerScore(Game& g) { g.ui.main.SetStatusPanel(StatusPanel::ComputerScore, text::ComputerScorePanel(g.computerScore)); }

}  // namespace zarvane
