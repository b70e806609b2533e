#include <gtest/gtest.h>

#include "FakePorts.h"
#include "screen/MouseMoves.h"

namespace zarvane {
namespace {

using testing::FakeWorld;

TEST(MouseMoves, KeepTheLastPositionRoundedHalfToEven) {
  FakeWorld w;
  Game& g = w.game;
  BoneYardMouseMove(g, 100.5, 240.5);
  EXPECT_DOUBLE_EQ(g.BoneYardMouseX, 100.5);
  EXPECT_EQ(g.BoneYardMouseY, 240);
  PlayersMouseMove(g, 2.5, 3.5);
  EXPECT_EQ(g.PlayersMouseX, 2);
  EXPECT_EQ(g.PlayersMouseY, 4);
  ViewMouseMove(g, -0.5, 7.49);
  EXPECT_EQ(g.ViewMouseX, 0);
  EXPECT_EQ(g.ViewMouseY, 7);
}

}  // namespace
}  // namespace zarvane
