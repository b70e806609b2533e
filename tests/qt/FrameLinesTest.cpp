// Frames and pens at the screen's scale: run at 1 and again at 1.25 and 1.5
// (QT_SCALE_FACTOR), where a line one logical pixel wide falls across device
// pixels. Every frame line must be there, as at 1, each a whole number of
// device pixels and the same on every side.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <string>
#include <vector>

#include "Starting.h"
#include "qt/FrontEnd.h"
#include "qt/PictureArea.h"
#include "qt/ResultWindows.h"

namespace zarvane::qt {
namespace {

// A window as it is painted, in device pixels, every widget at its place.
QImage ScreenOf(QWidget* window) {
  QCoreApplication::processEvents();
  return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colours from the outside in of a framed widget's bevel, each a line.
struct Framed {
  std::string name;
  QWidget* widget;
  std::vector<QPalette::ColorRole> topLeft, bottomRight;
};

std::vector<Framed> FramesOf(BoardWindow& main) {
  const std::vector<QPalette::ColorRole> dark{QPalette::Dark}, light{QPalette::Light};
  std::vector<Framed> frames;
  for (PictureId id : {PictureId::View, PictureId::Players, PictureId::Computers, PictureId::BoneYard}) {
    PictureArea& area = main.Area(id);
    frames.push_back({area.objectName().toStdString(), &area, dark, light});
  }
  frames.push_back({"message line", main.MessageLine(), dark, light});
  for (PlayedPanel panel : {PlayedPanel::Player, PlayedPanel::Computer}) {
    QLabel* label = main.PlayedPanelLabel(panel);
    frames.push_back({label->objectName().toStdString(), label, dark, light});
  }
  for (int panel = 1; panel <= 5; ++panel) {
    frames.push_back({"StatusPanel" + std::to_string(panel),
                      main.StatusPanelLabel(panel),
                      {QPalette::Dark, QPalette::Light},
                      {QPalette::Light, QPalette::Dark}});
  }
  return frames;
}

// The runs of one colour along a line of pixels, from its start.
struct Run {
  QRgb colour;
  int length;
};

std::vector<Run> Runs(const std::vector<QRgb>& pixels) {
  std::vector<Run> runs;
  for (QRgb p : pixels) {
    if (!runs.empty() && runs.back().colour == p) {
      ++runs.back().length;
    } else {
      runs.push_back({p, 1});
    }
  }
  return runs;
}

// The lines a bevel draws from one edge inwards: neighbours of one colour
// make one run.
std::vector<Run> Expected(const std::vector<QPalette::ColorRole>& roles, const QPalette& palette, int line) {
  std::vector<QRgb> pixels;
  for (QPalette::ColorRole role : roles) pixels.insert(pixels.end(), line, palette.color(role).rgb() | 0xFF000000u);
  return Runs(pixels);
}

std::string Show(const std::vector<Run>& runs) {
  std::string text;
  for (const Run& r : runs) text += QColor(r.colour).name().toStdString() + "x" + std::to_string(r.length) + " ";
  return text;
}

// From just outside one edge of the widget inwards, through its middle: the
// frame's lines come first, then something else.
void ExpectEdge(const QImage& image, const Framed& framed, QWidget* window, const char* edge,
                const std::vector<QPalette::ColorRole>& roles) {
  const double ratio = window->devicePixelRatioF();
  const QRectF device(QPointF(framed.widget->mapTo(window, QPoint(0, 0))) * ratio,
                      QSizeF(framed.widget->size()) * ratio);
  const int line = static_cast<int>(std::lround(ratio));
  const std::vector<Run> expected = Expected(roles, framed.widget->palette(), std::max(1, line));
  const int depth = static_cast<int>(roles.size()) * std::max(1, line);
  std::vector<QRgb> pixels;
  const int midX = static_cast<int>(device.center().x()), midY = static_cast<int>(device.center().y());
  const std::string which(edge);
  // From two pixels outside the widget's edge to well inside it.
  for (int step = -2; step < depth + 3; ++step) {
    QPoint at;
    if (which == "top") at = QPoint(midX, static_cast<int>(std::lround(device.top())) + step);
    if (which == "bottom") at = QPoint(midX, static_cast<int>(std::lround(device.bottom())) - 1 - step);
    if (which == "left") at = QPoint(static_cast<int>(std::lround(device.left())) + step, midY);
    if (which == "right") at = QPoint(static_cast<int>(std::lround(device.right())) - 1 - step, midY);
    if (image.rect().contains(at)) pixels.push_back(image.pixel(at) | 0xFF000000u);
  }
  // The frame's first line lies at the edge, give or take the rounding of
  // the edge itself.
  const std::vector<Run> runs = Runs(pixels);
  std::size_t start = 0;
  while (start < runs.size() && runs[start].colour != expected.front().colour) ++start;
  bool found = start + expected.size() < runs.size();
  for (std::size_t i = 0; found && i < expected.size(); ++i) {
    found = runs[start + i].colour == expected[i].colour && runs[start + i].length == expected[i].length;
  }
  EXPECT_TRUE(found && start <= 2) << framed.name << ", " << edge << " edge at scale " << ratio << " in a picture of "
                                   << image.width() << "x" << image.height() << ": expected " << Show(expected)
                                   << "inside, found " << Show(runs);
}

void ExpectWholeFrames(QWidget* window, const std::vector<Framed>& frames) {
  const QImage image = ScreenOf(window);
  ASSERT_FALSE(image.isNull());
  for (const Framed& framed : frames) {
    ExpectEdge(image, framed, window, "top", framed.topLeft);
    ExpectEdge(image, framed, window, "left", framed.topLeft);
    ExpectEdge(image, framed, window, "bottom", framed.bottomRight);
    ExpectEdge(image, framed, window, "right", framed.bottomRight);
  }
}

TEST(FrameLines, EveryFrameOfTheMainWindowIsWholeOnEverySide) {
  FrontEnd program;
  StartWithName(program, "Ann");
  if (HasFatalFailure()) return;
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  if (HasFatalFailure()) return;
  BoardWindow& main = program.Main();
  ExpectWholeFrames(&main, FramesOf(main));
}

TEST(FrameLines, TheTieWindowsPanelAndTheComputersFramedIconAreWhole) {
  BoardWindow main;
  main.show();
  ResultDialog tie(ResultWindow::PlayerScoreTies, &main);
  tie.SetTexts({"Ann, You and the Computer Tied with a Score of 9", "Sorry, Ties Don't Count", ""});
  tie.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tie));
  auto* panel = tie.findChild<QLabel*>(QStringLiteral("TiePanel"));
  ASSERT_NE(panel, nullptr);
  ExpectWholeFrames(&tie, {{"TiePanel", panel, {QPalette::Light, QPalette::Light}, {QPalette::Dark, QPalette::Dark}}});

  ResultDialog computer(ResultWindow::ComputerScoreWins, &main);
  computer.SetTexts({"Sorry, Ann", "The Computer Wins", "With a Score of 12"});
  computer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&computer));
  auto* icon = computer.findChild<QLabel*>(QStringLiteral("DominoPicture"));
  ASSERT_NE(icon, nullptr);
  ExpectWholeFrames(&computer, {{"DominoPicture", icon, {QPalette::Dark}, {QPalette::Light}}});
}

// The thickness of a horizontal line of the given colour down a column.
int ThicknessAt(const QImage& image, int x, int fromY, QRgb colour) {
  int y = fromY;
  while (y < image.height() && (image.pixel(x, y) | 0xFF000000u) != colour) ++y;
  int thickness = 0;
  while (y < image.height() && (image.pixel(x, y) | 0xFF000000u) == colour) ++thickness, ++y;
  return thickness;
}

TEST(FrameLines, OutlinesInAPictureAreaAreOneWholeWidthWhereverTheyFall) {
  QWidget window;
  window.resize(400, 120);
  PictureArea area(&window, kBlack, kLightGrey, kGreen);
  area.setGeometry(0, 0, 400, 120);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Boxes whose top edges fall at every fraction of a device pixel.
  for (int i = 0; i < 10; ++i) area.OutlinedBox(100 + i * 500, 300 + i * 7, 400 + i * 500, 900, kBlack);
  const QImage& image = area.Image();
  const double ratio = image.devicePixelRatio();
  const int expected = static_cast<int>(std::lround(2 * ratio));
  for (int i = 0; i < 10; ++i) {
    const int x = static_cast<int>((250 + i * 500) / 15.0 * ratio);
    EXPECT_EQ(ThicknessAt(image, x, 0, 0xFF000000u), expected) << "box " << i << " at scale " << ratio;
  }
}

}  // namespace
}  // namespace zarvane::qt
