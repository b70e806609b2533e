/*
 * Places every area of the main window from measured metrics, working from the bottom up. The
 * boneyard sits above the status bar, and the player's and computer's hands sit above it side by
 * side. The message line goes above the hands, and the play field fills the rest up to the top.
 * Each top is taken from the area beneath it, so the steps must run in this order.
 */
#include "screen/WindowLayout.h"

#include "rules/Rounding.h"

namespace zarvane {

MainLayout ComputeMainLayout(const LayoutMetrics& m) {
  MainLayout l;
  const double W = m.innerWidth;
  const double bw = m.pictureBorderWidth;
  const double bh = m.pictureBorderHeight;

  // The stack is built from the status bar upwards.
  l.boneYardArea.left = 70;
  l.boneYardArea.width = W - 70 - 100;
  // The boneyard holds its caption text, a 250 slot with 50 above and below it, and the border.
  l.boneYardArea.height = m.boneYardTextHeight + (250 + 50 + 50) + bh;
  l.boneYardArea.top = m.statusBarTop - l.boneYardArea.height - 25;
  l.boneYardCaption = {25, 0};

  l.playerHandArea.left = l.boneYardArea.left;
  // Room for 18 upright dominoes 300 wide with 17 gaps of 50 and a 50 margin on each side, plus
  // the border: 5400 + 850 + 100 + bw.
  l.playerHandArea.width = bw + 50 + 50 + (18 - 1) * 50 + 18 * 300;
  // Two halves of 300 stacked, with 50 margins, the caption, the border and another 75.
  l.playerHandArea.height = m.playerTextHeight + (2 * 300 + 50 + 50) + bh + 75;
  l.playerHandArea.top = l.boneYardArea.top - l.playerHandArea.height - 25;
  l.playerCaption = {25, 0};
  l.handRowTop = RoundHalfEven(m.playerTextHeight + 75 + 75);

  l.cantPlayButton = {l.playerCaption.left + m.playerCaptionWidth + 1500, 20, m.buttonWidth, m.buttonHeight};
  l.playerPlayedCaption = {l.cantPlayButton.left - 900, l.cantPlayButton.top - 40, m.playedPanelWidth,
                           m.playedPanelHeight};
  // The gap between the player's played panel and the button is repeated after the button, so the
  // computer's panel sits as far to its right.
  const double gap = l.cantPlayButton.left - l.playerPlayedCaption.left - l.playerPlayedCaption.width;
  l.computerPlayedCaption = {l.cantPlayButton.left + l.cantPlayButton.width + gap, l.playerPlayedCaption.top,
                             m.playedPanelWidth, m.playedPanelHeight};

  l.computerHandArea.left = l.playerHandArea.left + l.playerHandArea.width + 50;
  l.computerHandArea.top = l.playerHandArea.top;
  l.computerHandArea.height = l.playerHandArea.height;
  // Nine backs of 262 with eight gaps of 50 and two margins, widened when the boneyard reaches
  // further right, so the two right edges line up.
  l.computerHandArea.width = bw + 50 + 50 + (9 - 1) * 50 + 9 * 262;
  if (l.boneYardArea.right() > l.computerHandArea.right()) {
    l.computerHandArea.width = l.boneYardArea.right() - l.computerHandArea.left;
  }
  l.computerCaption = {25, 0};

  l.messageLine = {l.boneYardArea.left, l.playerHandArea.top - m.messageLineHeight - 25, l.boneYardArea.width,
                   m.messageLineHeight};

  // The play field runs from the window's top down to 50 above the message line, and its picture
  // scale matches its size.
  l.playFieldArea = {l.boneYardArea.left, 0, l.boneYardArea.width, l.messageLine.top - 50};
  l.viewScaleWidth = l.playFieldArea.width;
  l.viewScaleHeight = l.playFieldArea.height;
  return l;
}

}  // namespace zarvane
