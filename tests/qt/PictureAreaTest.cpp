/*
 * Tests a bordered drawing widget that maps its own units onto a 200 by 100 pixel inner part, 15
 * twips to a pixel by default. The tests cover boxes, circles, clearing, colour lookup, rescaling,
 * resizing, mouse signals and what reaches the screen. The fixture builds the area with
 * foreground, background and fill colours, records every MouseMoved position, and counts Clicked
 * signals. Mouse delivers synthetic events through QApplication, so the widget's own handlers run.
 * Drawing and ColourAt take area units, while direct image checks multiply pixel points by the
 * device pixel ratio.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "qt/PictureArea.h"

namespace zarvane::qt {
namespace {

constexpr Colour kFore = 0x000000;
constexpr Colour kBack = 0xC0C0C0;
constexpr Colour kFill = 0x00FF00;
constexpr Colour kRed = 0xFF0000;
constexpr Colour kBrown = 0x808000;

// An area whose inner part is 200 by 100 logical pixels: 3000 by 1500 twips.
class PictureAreaTest : public ::testing::Test {
 protected:
  PictureAreaTest() : area(nullptr, kFore, kBack, kFill) {
    // The one-pixel border on each side leaves 202 - 2 = 200 by 100 pixels inside, which at 15
    // twips a pixel gives the 3000 by 1500 checked below.
    area.setGeometry(10, 10, 202, 102);
    moves.reserve(8);
    QObject::connect(&area, &PictureArea::MouseMoved, [this](double x, double y) { moves.push_back({x, y}); });
    QObject::connect(&area, &PictureArea::Clicked, [this] { ++clicks; });
  }

  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    // A release leaves no button held; a press or move keeps the given button held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // A move names no button as its cause, but the held set still carries the button.
    QMouseEvent event(type, at, area.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
  }

  PictureArea area;
  std::vector<std::pair<double, double>> moves;
  int clicks = 0;
};

TEST_F(PictureAreaTest, HasOneSunkenPixelOfBorderAndTwipsFromTheInnerCorner) {
  EXPECT_EQ(area.contentsRect(), QRect(1, 1, 200, 100));
  EXPECT_DOUBLE_EQ(area.ScaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(area.ScaleHeight(), 1500);
}

TEST_F(PictureAreaTest, BackingImageFollowsTheScreensPixelRatio) {
  // The high-density run of this suite sets QT_SCALE_FACTOR to 2.
  const double expected = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  // This is an assertion, because the image size check depends on the ratio being what the
  // environment asked for.
  ASSERT_DOUBLE_EQ(area.devicePixelRatioF(), expected);
  const QImage& image = area.Image();
  EXPECT_DOUBLE_EQ(image.devicePixelRatio(), expected);
  EXPECT_EQ(image.size(), QSize(200, 100) * expected);
}

TEST_F(PictureAreaTest, FilledBoxPaintsItsSpanAndNothingFarOutside) {
  // The x corners arrive as 1500 then 750, so the span is x 750..1500 and y 300..600. The probes
  // 10 twips inside must be red, and those 50 or 60 twips outside must be background.
  area.FilledBox(1500, 300, 750, 600, kRed);  // corners in either order
  EXPECT_EQ(area.ColourAt(1125, 450), kRed);
  EXPECT_EQ(area.ColourAt(760, 310), kRed);
  EXPECT_EQ(area.ColourAt(1490, 590), kRed);
  EXPECT_EQ(area.ColourAt(700, 450), kBack);
  EXPECT_EQ(area.ColourAt(1550, 450), kBack);
  EXPECT_EQ(area.ColourAt(1125, 660), kBack);
  EXPECT_EQ(area.ColourAt(1125, 240), kBack);
}

TEST_F(PictureAreaTest, OutlinedBoxHasItsOutlineAndTheCurrentFillInside) {
  area.SetFillColour(kBlack);
  area.OutlinedBox(300, 300, 1500, 1200, kBrown);
  EXPECT_EQ(area.FillColour(), kBlack);
  EXPECT_EQ(area.ColourAt(900, 750), kBlack);
  EXPECT_EQ(area.ColourAt(300, 750), kBrown);   // left edge
  // At 1492 the probe is 8 twips, less than one pixel, inside the right edge at 1500.
  EXPECT_EQ(area.ColourAt(1492, 750), kBrown);  // right edge, two pixels wide
  EXPECT_EQ(area.ColourAt(900, 1192), kBrown);  // bottom edge
}

// Circles are smoothed, so their outline may blend a little into its neighbours.
bool CloseTo(std::optional<Colour> colour, Colour expected) {
  if (!colour) return false;
  // Each shift picks one 8-bit channel, and any channel more than 16 away from the expected colour
  // fails.
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((*colour >> shift) & 0xFF), b = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - b) > 16) return false;
  }
  return true;
}

TEST_F(PictureAreaTest, CircleIsFilledWithTheFillColourAndOutlinedInItsOwn) {
  area.SetFillColour(kRed);
  area.Circle(1500, 750, 300, kBrown);
  EXPECT_EQ(area.ColourAt(1500, 750), kRed);
  EXPECT_EQ(area.ColourAt(1500 + 150, 750), kRed);
  EXPECT_TRUE(CloseTo(area.ColourAt(1500 + 300, 750), kBrown));
  EXPECT_TRUE(CloseTo(area.ColourAt(1500, 750 - 300), kBrown));
  EXPECT_EQ(area.ColourAt(1500 + 450, 750), kBack);
  // The point (1750, 1000) lies inside the circle's bounding square but about 354 twips from the
  // centre, beyond the 300 radius.
  EXPECT_EQ(area.ColourAt(1500 + 250, 750 + 250), kBack) << "round, not a box";
}

TEST_F(PictureAreaTest, ClearPaintsTheBackgroundOverEverything) {
  area.FilledBox(0, 0, 3000, 1500, kRed);
  area.Clear();
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1500.0, 750.0}, {2990.0, 1490.0}}) {
    EXPECT_EQ(area.ColourAt(x, y), kBack) << x << ", " << y;
  }
}

TEST_F(PictureAreaTest, APointOutsideTheAreaHasNoColour) {
  area.FilledBox(0, 0, 3000, 1500, kRed);
  EXPECT_EQ(area.ColourAt(0, 0), kRed);
  // Valid points fall in [0, 3000) by [0, 1500), so the far edges themselves have no colour.
  for (const auto& [x, y] : {std::pair{-1.0, 10.0}, {10.0, -1.0}, {3000.0, 10.0}, {10.0, 1500.0}}) {
    EXPECT_EQ(area.ColourAt(x, y), std::nullopt) << x << ", " << y;
  }
}

TEST_F(PictureAreaTest, OwnScaleMapsItsUnitsOntoTheInnerArea) {
  // 1000 units over 200 pixels and 500 units over 100 pixels both give 5 units a pixel.
  area.SetScale(1000, 500);  // 5 units to a pixel both ways
  EXPECT_DOUBLE_EQ(area.ScaleWidth(), 1000);
  EXPECT_DOUBLE_EQ(area.ScaleHeight(), 500);
  // Units 900..1000 become pixels 180..200, so pixel (190, 90) is red and (170, 70) stays
  // background.
  area.FilledBox(900, 400, 1000, 500, kRed);  // the bottom-right corner, 20 by 20 pixels
  const QImage image = area.Image();
  const qreal ratio = image.devicePixelRatio();
  EXPECT_EQ(image.pixelColor(QPoint(190, 90) * ratio), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(QPoint(170, 70) * ratio), QColor(192, 192, 192));
  EXPECT_EQ(area.ColourAt(950, 450), kRed);
  EXPECT_EQ(area.ColourAt(850, 450), kBack);
  EXPECT_EQ(area.ColourAt(1000, 250), std::nullopt);
}

TEST_F(PictureAreaTest, DrawingSurvivesTheAreaGrowing) {
  area.FilledBox(150, 150, 450, 450, kRed);
  // The inner part grows to 400 by 200 pixels, or 6000 by 3000 twips, so (5000, 2500) lies in the
  // new, background-filled part.
  area.setGeometry(10, 10, 402, 202);
  EXPECT_EQ(area.ColourAt(300, 300), kRed);
  EXPECT_EQ(area.ColourAt(5000, 2500), kBack);
  EXPECT_EQ(area.Image().size(), QSize(400, 200) * area.devicePixelRatioF());
}

TEST_F(PictureAreaTest, MouseMovesArriveInTheAreasUnits) {
  // The 1 skips the border. Inner pixel (100, 50) is (1500, 750) in twips, and (500, 250) after
  // the scale becomes 5 units a pixel.
  Mouse(QEvent::MouseMove, QPointF(1 + 100, 1 + 50));
  area.SetScale(1000, 500);
  Mouse(QEvent::MouseMove, QPointF(1 + 100, 1 + 50));
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_DOUBLE_EQ(moves[0].first, 1500);
  EXPECT_DOUBLE_EQ(moves[0].second, 750);
  EXPECT_DOUBLE_EQ(moves[1].first, 500);
  EXPECT_DOUBLE_EQ(moves[1].second, 250);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PictureAreaTest, LeftClickReleasedInsideIsOneClickFromWhereItWasPressed) {
  // Inner pixel (40, 20) times 15 gives the expected (600, 300).
  Mouse(QEvent::MouseButtonPress, QPointF(41, 21));
  Mouse(QEvent::MouseButtonRelease, QPointF(41, 21));
  EXPECT_EQ(clicks, 1);
  // The press told where the pointer is, so the click has its position.
  ASSERT_FALSE(moves.empty());
  EXPECT_DOUBLE_EQ(moves.back().first, 600);
  EXPECT_DOUBLE_EQ(moves.back().second, 300);
}

TEST_F(PictureAreaTest, NoClickForAReleaseOutsideOrAnotherButton) {
  Mouse(QEvent::MouseButtonPress, QPointF(41, 21));
  // x 400 is past the widget's 202-pixel width.
  Mouse(QEvent::MouseButtonRelease, QPointF(400, 21));
  Mouse(QEvent::MouseButtonPress, QPointF(41, 21), Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, QPointF(41, 21), Qt::RightButton);
  // A release with no press before it.
  Mouse(QEvent::MouseButtonRelease, QPointF(41, 21));  // no press before it
  EXPECT_EQ(clicks, 0);
}

TEST_F(PictureAreaTest, WhatWasPaintedIsWhatTheScreenShows) {
  area.FilledBox(0, 0, 1500, 1500, kRed);
  area.show();
  // The test waits for exposure so that grab shows a real paint.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  const QImage shown = area.grab().toImage();
  const qreal ratio = shown.devicePixelRatio();
  // Widget point (51, 51) is inner pixel 50, or 750 twips, inside the red box. Point (151, 51) is
  // 2250 twips, past the box's 1500.
  EXPECT_EQ(shown.pixelColor(QPoint(1 + 50, 1 + 50) * ratio), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(QPoint(1 + 150, 1 + 50) * ratio), QColor(192, 192, 192));
}

}  // namespace
}  // namespace zarvane::qt
