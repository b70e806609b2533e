#include "screen/MouseMoves.h"

#include "rules/Rounding.h"

namespace zarvane {

void BoneYardMouseMove(Game& g, double x, double y) {
  g.BoneYardMouseX = x;
  g.BoneYardMouseY = RoundHalfEven(y);
}

void PlayersMouseMove(Game& g, double x, double y) {
  g.PlayersMouseX = RoundHalfEven(x);
  g.PlayersMouseY = RoundHalfEven(y);
}

void ViewMouseMove(Game& g, double x, double y) {
  g.ViewMouseX = RoundHalfEven(x);
  g.ViewMouseY = RoundHalfEven(y);
}

}  // namespace zarvane
