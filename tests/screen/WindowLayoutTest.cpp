/*
 * Tests ComputeMainLayout on typical metrics, where the areas stack upward from the status bar
 * with 25 between them, and on a narrow window, where the computer's hand is not narrowed below
 * its border plus 2858.
 */
#include <gtest/gtest.h>

#include "FakePorts.h"
#include "screen/WindowLayout.h"

namespace zarvane {
namespace {

TEST(Layout, StacksTheAreasFromTheStatusBarUp) {
  const LayoutMetrics m = testing::TypicalMetrics();
  const MainLayout l = ComputeMainLayout(m);

  EXPECT_EQ(l.playerHandArea.width, 6410);
  EXPECT_EQ(l.computerHandArea.left, 6530);
  EXPECT_EQ(l.boneYardArea, (Box{70, 6165 - 605 - 25, 9430, 605}));
  // The player's hand height is the sum of its parts: 195 + 700 + 60 + 75 = 1030.
  EXPECT_EQ(l.playerHandArea.height, 195 + 700 + 60 + 75);
  EXPECT_EQ(l.playerHandArea.top, l.boneYardArea.top - l.playerHandArea.height - 25);
  EXPECT_EQ(l.handRowTop, 345);
  EXPECT_EQ(l.cantPlayButton, (Box{25 + 1800 + 1500, 20, 1365, 320}));
  EXPECT_EQ(l.playerPlayedCaption, (Box{3325 - 900, -20, 480, 330}));
  EXPECT_EQ(l.computerPlayedCaption, (Box{3325 + 1365 + 420, -20, 480, 330}));
  // The computer's hand is widened so its right edge meets the boneyard's.
  EXPECT_EQ(l.computerHandArea.right(), l.boneYardArea.right());
  EXPECT_EQ(l.messageLine, (Box{70, l.playerHandArea.top - 400, 9430, 375}));
  // The play field takes everything above the message line, less a gap of 50.
  EXPECT_EQ(l.playFieldArea, (Box{70, 0, 9430, l.messageLine.top - 50}));
  EXPECT_EQ(l.viewScaleWidth, l.playFieldArea.width);
  EXPECT_EQ(l.viewScaleHeight, l.playFieldArea.height);
}

TEST(Layout, NeverNarrowsTheComputersHand) {
  LayoutMetrics m;
  m.innerWidth = 7000;
  m.pictureBorderWidth = 60;
  const MainLayout l = ComputeMainLayout(m);
  // The width is the border of 60 plus 2858, even though the boneyard then ends short of it.
  EXPECT_EQ(l.computerHandArea.width, 60 + 2858);
  EXPECT_LT(l.boneYardArea.right(), l.computerHandArea.right());
}

}  // namespace
}  // namespace zarvane
