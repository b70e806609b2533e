#include "play/Results.h"

#include "play/StartUp.h"

namespace zarvane {

ResultTexts ResultTextsFor(const std::string& playerName, ResultWindow window, FinalTotals totals) {
  switch (window) {
    case ResultWindow::Winner: return {"W I N N E R", "", ""};
    case ResultWindow::Loser: return {"You Lost", "", ""};
    case ResultWindow::PlayerScoreWins:
      return {playerName + " ...WINS...", "You Win", "With A Score of " + std::to_string(totals.player)};
    case ResultWindow::ComputerScoreWins:
      return {"Sorry, " + playerName, "The Computer Wins", "With a Score of " + std::to_string(totals.computer)};
    case ResultWindow::PlayerScoreTies:
      return {playerName + ", You and the Computer Tied with a Score of " + std::to_string(totals.player),
              "Sorry, Ties Don't Count", ""};
  }
  return {};
}

void ShowResultWindow(Game& g, ResultWindow window, FinalTotals totals) {
  g.ui.dialogs.ShowResult(window, ResultTextsFor(g.playerName, window, totals));
  g.ui.main.Show();
  MainWindowBecameActive(g);
}

}  // namespace zarvane
