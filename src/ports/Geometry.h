#pragma once

namespace zarvane {

// What the toolkit reports before the main window's areas are placed (twips).
struct LayoutMetrics {
  double innerWidth = 0;           // W: the window's client width
  double pictureBorderWidth = 0;   // bw: outer minus inner width of a picture area
  double pictureBorderHeight = 0;  // bh: outer minus inner height of a picture area
  double boneYardTextHeight = 0;   // th("BoneYard Dominos")
  double playerTextHeight = 0;     // th("Player's Dominos")
  double statusBarTop = 0;
  double statusBarHeight = 0;
  double playerCaptionWidth = 0;  // playerCaption sized to its caption
  double messageLineHeight = 375;
  double buttonWidth = 1365;  // cantPlayButton
  double buttonHeight = 320;
  double playedPanelWidth = 480;  // playerPlayedCaption, computerPlayedCaption
  double playedPanelHeight = 330;
};

struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool operator==(const Box&) const = default;
};

struct Point {
  double left = 0;
  double top = 0;
  bool operator==(const Point&) const = default;
};

// Where every area of the main window goes. Positions of labels, the button and
// the panels are inside their parent picture area.
struct MainLayout {
  Box boneYardArea;
  Point boneYardCaption;
  Box playerHandArea;
  Point playerCaption;
  Box cantPlayButton;
  Box playerPlayedCaption;
  Box computerPlayedCaption;
  Box computerHandArea;
  Point computerCaption;
  Box messageLine;
  Box playFieldArea;
  double viewScaleWidth = 0;  // the play field's own scale
  double viewScaleHeight = 0;
  int handRowTop = 0;
};

// The window's fixed outer size.
constexpr double kMainWindowWidth = 9720;
constexpr double kMainWindowHeight = 7320;
constexpr double kTwipsPerPixel = 15;

}  // namespace zarvane
