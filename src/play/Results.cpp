/*
 * Turns how the game ended and both final totals into the result window's texts, shows that window
 * until it is closed, then brings back the main window.
 */
#include "play/Results.h"

#include "play/StartUp.h"
#include "screen/Pause.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

std::string SpokenResult(ResultWindow window, FinalTotals totals) {
  const int you = totals.player;
  const int computer = totals.computer;
  switch (window) {
    case ResultWindow::Winner: return text::SpokenYouWonLastDomino(you, computer);
    case ResultWindow::Loser: return text::SpokenYouLostLastDomino(you, computer);
    case ResultWindow::PlayerScoreWins: return text::SpokenYouWonBlocked(you, computer);
    case ResultWindow::ComputerScoreWins: return text::SpokenYouLostBlocked(you, computer);
    case ResultWindow::PlayerScoreTies: return text::SpokenTieBlocked(you, computer);
  }
  return {};
}

}  // namespace

ResultTexts ResultTextsFor(const std::string& playerName, ResultWindow window, FinalTotals totals) {
  const std::string spoken = SpokenResult(window, totals);
  // Each result gives a title, two lines and a spoken text; the last-domino results leave both
  // lines empty and a tie leaves the second.
  switch (window) {
    case ResultWindow::Winner: return {text::WinnerTitle(), "", "", spoken};
    case ResultWindow::Loser: return {text::YouLostTitle(), "", "", spoken};
    case ResultWindow::PlayerScoreWins:
      return {text::PlayerWinsByScoreTitle(playerName), text::YouWin(), text::WithAScoreOfPlayers(totals.player),
              spoken};
    case ResultWindow::ComputerScoreWins:
      return {text::SorryName(playerName), text::ComputerWins(), text::WithAScoreOfComputers(totals.computer), spoken};
    case ResultWindow::PlayerScoreTies:
      return {text::TiedWithAScoreOf(playerName, totals.player), text::SorryTiesDontCount(), "", spoken};
  }
  // Values outside the five results give empty texts.
  return {};
}

Sequence ShowResultWindow(Game& g, ResultWindow window, FinalTotals totals) {
  const ResultTexts texts = ResultTextsFor(g.session.playerName, window, totals);
  // Named before the wait: a lambda kept in the sequence's frame would have no linkage.
  const Arrange show = [&g, window, &texts](std::function<void()> closed) {
    return g.ui.dialogs.ShowResult(window, texts, std::move(closed));
  };
  co_await UntilClosed(g, show);
  // Once closed, the main window is shown again and treated as active.
  g.ui.main.Show();
  MainWindowBecameActive(g);
}

}  // namespace zarvane
