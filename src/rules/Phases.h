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

// What the end of a game leaves: the next game's opening awaited, through the
// draw for who plays first or straight through the deal.
inline bool NextOpeningAwaited(int phase) { return phase == kWaitingForFirstDraw || phase == kDealing; }

// The deal under way: the player's seven, or the computer's.
inline bool DealUnderWay(int phase) { return phase == kDealing || phase == kComputerDrawingSeven; }

// Before the deal: the draw for who plays first awaited or on show. The
// hands are empty on the table then, while the record keeps the rows of the
// game before.
inline bool BeforeTheDeal(int phase) { return phase == kWaitingForFirstDraw || phase == kShowingFirstDraw; }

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
