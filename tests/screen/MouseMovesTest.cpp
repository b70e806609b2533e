/*
 * Checks that the mouse-move handlers store the pointer's last position on the screen state,
 * rounding half to even.
 */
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
  EXPECT_DOUBLE_EQ(g.screen.boneYardMouseX, 100.5);
  EXPECT_EQ(g.screen.boneYardMouseY, 240);
  HandMouseMove(g, 2.5, 3.5);
  EXPECT_EQ(g.screen.handMouseX, 2);
  EXPECT_EQ(g.screen.handMouseY, 4);
  // -0.5 rounds to the even 0, and 7.49 is below the half, so it gives 7.
  PlayFieldMouseMove(g, -0.5, 7.49);
  EXPECT_EQ(g.screen.playFieldMouseX, 0);
  EXPECT_EQ(g.screen.playFieldMouseY, 7);
}

}  // namespace
}  // namespace zarvane
