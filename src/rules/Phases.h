#pragma once

namespace zarvane {

// Phases of play held in GameStatus.
enum Phase : int {
  kWaitingForFirstDraw = 0,
  kDealing = 1,
  kSetDominoAwaited = 2,
  kPlayersTurn = 3,
  kComputersTurn = 4,
  kShowingFirstDraw = 9,
  kComputerDrawingSeven = 10,
};

inline bool IsPhase(int status) {
  return status == 0 || status == 1 || status == 2 || status == 3 || status == 4 || status == 9 ||
         status == 10;
}

}  // namespace zarvane
