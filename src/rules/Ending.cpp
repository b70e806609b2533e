/*
 * Reads whether the game is over. A side with an empty hand decides first, the player before the
 * computer; otherwise the game ends only once both sides have passed.
 */
#include "rules/Ending.h"

#include "rules/Hands.h"

namespace zarvane {

std::optional<GameEnd> GameEndOf(const GamePosition& s) {
  if (!HandHoldsADomino(s.playerHand, s.playerHandRows)) return GameEnd{Ending::Won, ResultWindow::Winner};
  if (!HandHoldsADomino(s.computerHand, s.computerHandRows)) return GameEnd{Ending::Lost, ResultWindow::Loser};
  // One side's pass alone keeps the game going.
  if (!(s.playerPassed && s.computerPassed)) return std::nullopt;
  if (s.playerScore < s.computerScore) return GameEnd{Ending::Won, ResultWindow::PlayerScoreWins};
  if (s.playerScore > s.computerScore) return GameEnd{Ending::Lost, ResultWindow::ComputerScoreWins};
  return GameEnd{Ending::Tied, ResultWindow::PlayerScoreTies};
}

}  // namespace zarvane
