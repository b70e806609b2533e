#include "rules/Ending.h"

namespace zarvane {

namespace {

bool HoldsADomino(const Grid<int, 28, 2>& hand, int count) {
  for (int row = 1; row <= count; ++row) {
    if (hand(row, 1) < kEmptied) return true;
  }
  return false;
}

}  // namespace

std::optional<GameEnd> GameEndOf(const GameState& s) {
  if (!HoldsADomino(s.PlayerArray, s.Playerdom)) return GameEnd{Ending::Won, ResultWindow::Winner};
  if (!HoldsADomino(s.ComputerArray, s.ComputerDom)) return GameEnd{Ending::Lost, ResultWindow::Loser};
  if (!(s.PlayerCantPlay && s.ComputerCantPlay)) return std::nullopt;
  if (s.PlayerScore < s.ComputerScore) return GameEnd{Ending::Won, ResultWindow::PlayerScoreWins};
  if (s.PlayerScore > s.ComputerScore) return GameEnd{Ending::Lost, ResultWindow::ComputerScoreWins};
  return GameEnd{Ending::Tied, ResultWindow::PlayerScoreTies};
}

}  // namespace zarvane
