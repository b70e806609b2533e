#include "screen/MouseMoves.h"

#include "rules/Rounding.h"

namespace zarvane {

void BoneYardMouseMove(Game& g, double x, double y) {
  g.boneYardMouseX = x;
  g.boneYardMouseY = RoundHalfEven(y);
}

void HandMouseMove(Game& g, double x, double y) {
  g.handMouseX = RoundHalfEven(x);
  g.handMouseY = RoundHalfEven(y);
}

void PlayFieldMouseMove(Game& g, double x, double y) {
  g.playFieldMouseX = RoundHalfEven(x);
  g.playFieldMouseY = RoundHalfEven(y);
}

}  // namespace zarvane
