#include "screen/WindowLayout.h"

#include "rules/Rounding.h"

namespace zarvane {

MainLayout ComputeMainLayout(const LayoutMetrics& m) {
  MainLayout l;
  const double W = m.innerWidth;
  const double bw = m.pictureBorderWidth;
  const double bh = m.pictureBorderHeight;

  // The stack is built from the status bar upwards.
  l.BoneYardPicture.left = 70;
  l.BoneYardPicture.width = W - 70 - 100;
  l.BoneYardPicture.height = m.boneYardTextHeight + (250 + 50 + 50) + bh;
  l.BoneYardPicture.top = m.statusBarTop - l.BoneYardPicture.height - 25;
  l.LblBoneYard = {25, 0};

  l.HandPicture.left = l.BoneYardPicture.left;
  l.HandPicture.width = bw + 50 + 50 + (18 - 1) * 50 + 18 * 300;
  l.HandPicture.height = m.playerTextHeight + (2 * 300 + 50 + 50) + bh + 75;
  l.HandPicture.top = l.BoneYardPicture.top - l.HandPicture.height - 25;
  l.LblPlayer = {25, 0};
  l.handRowTop = RoundHalfEven(m.playerTextHeight + 75 + 75);

  l.ComPlayerCantPlay = {l.LblPlayer.left + m.lblPlayerWidth + 1500, 20, m.buttonWidth, m.buttonHeight};
  l.playerPlayedCaption = {l.ComPlayerCantPlay.left - 900, l.ComPlayerCantPlay.top - 40, m.playedPanelWidth,
                           m.playedPanelHeight};
  const double gap = l.ComPlayerCantPlay.left - l.playerPlayedCaption.left - l.playerPlayedCaption.width;
  l.computerPlayedCaption = {l.ComPlayerCantPlay.left + l.ComPlayerCantPlay.width + gap, l.playerPlayedCaption.top,
                             m.playedPanelWidth, m.playedPanelHeight};

  l.ComputersHandPicture.left = l.HandPicture.left + l.HandPicture.width + 50;
  l.ComputersHandPicture.top = l.HandPicture.top;
  l.ComputersHandPicture.height = l.HandPicture.height;
  l.ComputersHandPicture.width = bw + 50 + 50 + (9 - 1) * 50 + 9 * 262;
  if (l.BoneYardPicture.right() > l.ComputersHandPicture.right()) {
    l.ComputersHandPicture.width = l.BoneYardPicture.right() - l.ComputersHandPicture.left;
  }
  l.LblComputer = {25, 0};

  l.Label1 = {l.BoneYardPicture.left, l.HandPicture.top - m.label1Height - 25, l.BoneYardPicture.width, m.label1Height};

  l.PlayFieldPicture = {l.BoneYardPicture.left, 0, l.BoneYardPicture.width, l.Label1.top - 50};
  l.viewScaleWidth = l.PlayFieldPicture.width;
  l.viewScaleHeight = l.PlayFieldPicture.height;
  return l;
}

}  // namespace zarvane
