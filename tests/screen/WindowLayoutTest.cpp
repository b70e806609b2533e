#include <gtest/gtest.h>

#include "FakePorts.h"
#include "screen/WindowLayout.h"

namespace zarvane {
namespace {

TEST(Layout, StacksTheAreasFromTheStatusBarUp) {
  LayoutMetrics m;
  m.innerWidth = 9600;
  m.pictureBorderWidth = 60;
  m.pictureBorderHeight = 60;
  m.boneYardTextHeight = 195;
  m.playerTextHeight = 195;
  m.statusBarTop = 6165;
  m.statusBarHeight = 360;
  m.lblPlayerWidth = 1800;
  const MainLayout l = ComputeMainLayout(m);

  EXPECT_EQ(l.PlayersPic.width, 6410);
  EXPECT_EQ(l.ComputersPic.left, 6530);
  EXPECT_EQ(l.BoneYardPic, (Box{70, 6165 - 605 - 25, 9430, 605}));
  EXPECT_EQ(l.PlayersPic.height, 195 + 700 + 60 + 75);
  EXPECT_EQ(l.PlayersPic.top, l.BoneYardPic.top - l.PlayersPic.height - 25);
  EXPECT_EQ(l.HandRowY, 345);
  EXPECT_EQ(l.ComPlayerCantPlay, (Box{25 + 1800 + 1500, 20, 1365, 320}));
  EXPECT_EQ(l.LBLPlayerPlayed, (Box{3325 - 900, -20, 480, 330}));
  EXPECT_EQ(l.LBLComputerPlayed, (Box{3325 + 1365 + 420, -20, 480, 330}));
  // The computer's hand is widened so its right edge meets the boneyard's.
  EXPECT_EQ(l.ComputersPic.right(), l.BoneYardPic.right());
  EXPECT_EQ(l.Label1, (Box{70, l.PlayersPic.top - 400, 9430, 375}));
  EXPECT_EQ(l.ViewPic, (Box{70, 0, 9430, l.Label1.top - 50}));
  EXPECT_EQ(l.viewScaleWidth, l.ViewPic.width);
  EXPECT_EQ(l.viewScaleHeight, l.ViewPic.height);
}

TEST(Layout, NeverNarrowsTheComputersHand) {
  LayoutMetrics m;
  m.innerWidth = 7000;
  m.pictureBorderWidth = 60;
  const MainLayout l = ComputeMainLayout(m);
  EXPECT_EQ(l.ComputersPic.width, 60 + 2858);
  EXPECT_LT(l.BoneYardPic.right(), l.ComputersPic.right());
}

}  // namespace
}  // namespace zarvane
