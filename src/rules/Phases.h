#pragma once

namespace zarvane {

// Phases of play held in phase.
enum Phase : int {
  kWaitingForFirstDraw = 0,
  kDealing = 1,
  kSetDominoAwaited = 2,
  kPlayersTurn = 3,
  kComputersTurn = 4,
  kShowingFirstDraw = 9,
  kComputerDrawingSeven = 10,
};

// True when a number read from outside (a saved game) names a phase.
inline bool IsPhase(int status) {
  switch (static_cast<Phase>(status)) {
    case kWaitingForFirstDraw:
    case kDealing:
    case kSetDominoAwaited:
    case kPlayersTurn:
    case kComputersTurn:
    case kShowingFirstDraw:
    case kComputerDrawingSeven: return true;
  }
  return false;
}

}  // namespace zarvane
