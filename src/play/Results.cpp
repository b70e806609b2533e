#include "play/Results.h"

#include "play/StartUp.h"

namespace zarvane {

ResultTexts ResultTextsFor(const GameState& s, ResultWindow window) {
  switch (window) {
    case ResultWindow::Winner: return {"W I N N E R", "", ""};
    case ResultWindow::Loser: return {"You Lost", "", ""};
    case ResultWindow::PlayerScoreWins:
      return {s.Playername + " ...WINS...", "You Win", "With A Score of " + std::to_string(s.PlayerScore)};
    case ResultWindow::ComputerScoreWins:
      return {"Sorry, " + s.Playername, "The Computer Wins", "With a Score of " + std::to_string(s.ComputerScore)};
    case ResultWindow::PlayerScoreTies:
      return {s.Playername + ", You and the Computer Tied with a Score of " + std::to_string(s.PlayerScore),
              "Sorry, Ties Don't Count", ""};
  }
  return {};
}

void ShowResultWindow(Game& g, ResultWindow window) {
  g.ui.dialogs.ShowResult(window, ResultTextsFor(g, window));
  g.ui.main.Show();
  MainWindowBecameActive(g);
}

}  // namespace zarvane
