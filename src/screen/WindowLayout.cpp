#include "screen/WindowLayout.h"

#include "rules/Rounding.h"

namespace zarvane {

MainLayout ComputeMainLayout(const LayoutMetrics& m) {
  MainLayout l;
  const double W = m.innerWidth;
  const double bw = m.pictureBorderWidth;
  const double bh = m.pictureBorderHeight;

  // The stack is built from the status bar upwards.
  l.BoneYardPic.left = 70;
  l.BoneYardPic.width = W - 70 - 100;
  l.BoneYardPic.height = m.boneYardTextHeight + (250 + 50 + 50) + bh;
  l.BoneYardPic.top = m.statusBarTop - l.BoneYardPic.height - 25;
  l.LblBoneYard = {25, 0};

  l.PlayersPic.left = l.BoneYardPic.left;
  l.PlayersPic.width = bw + 50 + 50 + (18 - 1) * 50 + 18 * 300;
  l.PlayersPic.height = m.playerTextHeight + (2 * 300 + 50 + 50) + bh + 75;
  l.PlayersPic.top = l.BoneYardPic.top - l.PlayersPic.height - 25;
  l.LblPlayer = {25, 0};
  l.HandRowY = RoundHalfEven(m.playerTextHeight + 75 + 75);

  l.ComPlayerCantPlay = {l.LblPlayer.left + m.lblPlayerWidth + 1500, 20, m.buttonWidth, m.buttonHeight};
  l.LBLPlayerPlayed = {l.ComPlayerCantPlay.left - 900, l.ComPlayerCantPlay.top - 40, m.playedPanelWidth,
                       m.playedPanelHeight};
  const double gap = l.ComPlayerCantPlay.left - l.LBLPlayerPlayed.left - l.LBLPlayerPlayed.width;
  l.LBLComputerPlayed = {l.ComPlayerCantPlay.left + l.ComPlayerCantPlay.width + gap, l.LBLPlayerPlayed.top,
                         m.playedPanelWidth, m.playedPanelHeight};

  l.ComputersPic.left = l.PlayersPic.left + l.PlayersPic.width + 50;
  l.ComputersPic.top = l.PlayersPic.top;
  l.ComputersPic.height = l.PlayersPic.height;
  l.ComputersPic.width = bw + 50 + 50 + (9 - 1) * 50 + 9 * 262;
  if (l.BoneYardPic.right() > l.ComputersPic.right()) {
    l.ComputersPic.width = l.BoneYardPic.right() - l.ComputersPic.left;
  }
  l.LblComputer = {25, 0};

  l.Label1 = {l.BoneYardPic.left, l.PlayersPic.top - m.label1Height - 25, l.BoneYardPic.width, m.label1Height};

  l.ViewPic = {l.BoneYardPic.left, 0, l.BoneYardPic.width, l.Label1.top - 50};
  l.viewScaleWidth = l.ViewPic.width;
  l.viewScaleHeight = l.ViewPic.height;
  return l;
}

}  // namespace zarvane
