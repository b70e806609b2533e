#include "play/Results.h"

#include "play/StartUp.h"
#include "screen/Pause.h"

namespace zarvane {

namespace {

std::string SpokenResult(ResultWindow window, FinalTotals totals) {
  const std::string sums =
      " Totals: you " + std::to_string(totals.player) + ", the computer " + std::to_string(totals.computer) + ".";
  switch (window) {
    case ResultWindow::Winner: return "You won: you laid your last domino." + sums;
    case ResultWindow::Loser: return "You lost: the computer laid its last domino." + sums;
    case ResultWindow::PlayerScoreWins: return "You won: both blocked, the lower total wins." + sums;
    case ResultWindow::ComputerScoreWins: return "You lost: both blocked, the lower total wins." + sums;
    case ResultWindow::PlayerScoreTies: return "A tie: both blocked with equal totals; ties don't count." + sums;
  }
  return {};
}

}  // namespace

ResultTexts ResultTextsFor(const std::string& playerName, ResultWindow window, FinalTotals totals) {
  const std::string spoken = SpokenResult(window, totals);
  switch (window) {
    case ResultWindow::Winner: return {"W I N N E R", "", "", spoken};
    case ResultWindow::Loser: return {"You Lost", "", "", spoken};
    case ResultWindow::PlayerScoreWins:
      return {playerName + " ...WINS...", "You Win", "With A Score of " + std::to_string(totals.player), spoken};
    case ResultWindow::ComputerScoreWins:
      return {"Sorry, " + playerName, "The Computer Wins", "With a Score of " + std::to_string(totals.computer),
              spoken};
    case ResultWindow::PlayerScoreTies:
      return {playerName + ", You and the Computer Tied with a Score of " + std::to_string(totals.player),
              "Sorry, Ties Don't Count", "", spoken};
  }
  return {};
}

Sequence ShowResultWindow(Game& g, ResultWindow window, FinalTotals totals) {
  const ResultTexts texts = ResultTextsFor(g.playerName, window, totals);
  co_await UntilClosed(g, [&g, window, &texts](std::function<void()> closed) {
    return g.ui.dialogs.ShowResult(window, texts, std::move(closed));
  });
  g.ui.main.Show();
  MainWindowBecameActive(g);
}

}  // namespace zarvane
