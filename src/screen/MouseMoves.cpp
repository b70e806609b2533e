/*
 * Each handler keeps the pointer's last position over its area in the screen scratch, rounded half
 * to even, except the boneyard's x, which is kept unrounded.
 */
#include "screen/MouseMoves.h"

#include "rules/Rounding.h"

namespace zarvane {

void BoneYardMouseMove(Game& g, double x, double y) {
  g.screen.boneYardMouseX = x;
  g.screen.boneYardMouseY = RoundHalfEven(y);
}

void HandMouseMove(Game& g, double x, double y) {
  g.screen.handMouseX = RoundHalfEven(x);
  g.screen.handMouseY = RoundHalfEven(y);
}

void PlayFieldMouseMove(Game& g, double x, double y) {
  g.screen.playFieldMouseX = RoundHalfEven(x);
  g.screen.playFieldMouseY = RoundHalfEven(y);
}

}  // namespace zarvane
