#include "rules/Ending.h"

#include "rules/Hands.h"

namespace zarvane {

std::optional<GameEnd> GameEndOf(const GameState& s) {
  if (!HandHoldsADomino(s.PlayerArray, s.Playerdom)) return GameEnd{Ending::Won, ResultWindow::Winner};
  if (!HandHoldsADomino(s.ComputerArray, s.ComputerDom)) return GameEnd{Ending::Lost, ResultWindow::Loser};
  if (!(s.PlayerCantPlay && s.ComputerCantPlay)) return std::nullopt;
  if (s.PlayerScore < s.ComputerScore) return GameEnd{Ending::Won, ResultWindow::PlayerScoreWins};
  if (s.PlayerScore > s.ComputerScore) return GameEnd{Ending::Lost, ResultWindow::ComputerScoreWins};
  return GameEnd{Ending::Tied, ResultWindow::PlayerScoreTies};
}

}  // namespace zarvane
