/*
 * Formats each side's score from the position record through the catalogue and writes it to status
 * panel 1 or 2.
 */
#include "screen/ScorePanels.h"

#include "texts/Catalogue.h"

namespace zarvane {

void ShowPlayerScore(Game& g) {
  g.ui.main.SetStatusPanel(1, text::PlayerScorePanel(g.session.playerName, g.position.playerScore));
}

void ShowComputerScore(Game& g) { g.ui.main.SetStatusPanel(2, text::ComputerScorePanel(g.position.computerScore)); }

}  // namespace zarvane
