/*
 * Paints the game's result pictures with QPainter: small icons into a pixmap and full winner,
 * loser and tie scenes onto a caller's painter. Helpers draw one figure each (domino, star,
 * trophy, computer, confetti, smiley, chip). The larger ones draw in a fixed design box that the
 * painter is translated and scaled into. Most helpers save and restore the painter, so each figure
 * leaves the caller's pen, brush and transform as they were. IconPixmap builds a transparent
 * 32-unit square at the given device pixel ratio. The three Paint functions lay figures out by
 * fractions of the size they are given.
 */
#include "qt/ResultPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace zarvane::qt {

namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kDominoFace(20, 20, 20);
const QColor kDominoEdge(128, 64, 0);  // the brown edge of the game's own dominoes
const QColor kGoldDark(139, 101, 8);
const QColor kGold(255, 215, 0);
const QColor kGoldLight(255, 243, 160);

// Pip centres inside one half, as fractions of its side.
const std::array<std::array<QPointF, 6>, 7> kPips = {{
    {},
    {QPointF(.5, .5)},
    {QPointF(.25, .25), QPointF(.75, .75)},
    {QPointF(.25, .25), QPointF(.5, .5), QPointF(.75, .75)},
    {QPointF(.25, .25), QPointF(.75, .25), QPointF(.25, .75), QPointF(.75, .75)},
    {QPointF(.25, .25), QPointF(.75, .25), QPointF(.5, .5), QPointF(.25, .75), QPointF(.75, .75)},
    {QPointF(.25, .25), QPointF(.25, .5), QPointF(.25, .75), QPointF(.75, .25), QPointF(.75, .5), QPointF(.75, .75)},
}};
// How many entries of each kPips row are real: value v has v pips, so values run 0 to 6.
constexpr std::array<int, 7> kPipCount = {0, 1, 2, 3, 4, 5, 6};

// An upright domino in the game's colours filling the rectangle (half above
// half); turn the painter first for any other angle.
void DrawDomino(QPainter& p, const QRectF& r, int first, int second, const QColor& edge = kDominoEdge) {
  p.save();
  // Every measure comes from the width; the rectangle is meant to be twice as tall as wide, so
  // each half is a square of side width.
  const double side = r.width();
  // The outline is a fourteenth of the side but never under one pixel; a side of 14 gives exactly
  // 1.
  p.setPen(QPen(edge, std::max(1.0, side / 14)));
  p.setBrush(kDominoFace);
  p.drawRoundedRect(r, side * 0.12, side * 0.12);
  p.setPen(QPen(edge, std::max(1.0, side / 20)));
  // The dividing line sits at mid-height, inset 15% of the side at each end.
  p.drawLine(QPointF(r.left() + side * 0.15, r.center().y()), QPointF(r.right() - side * 0.15, r.center().y()));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const double radius = side * 0.085;
  for (int h = 0; h < 2; ++h) {
    const int value = h == 0 ? first : second;
    // The first half starts at the top, the second at the middle.
    const QPointF origin(r.left(), r.top() + h * r.height() / 2);
    for (int i = 0; i < kPipCount[static_cast<std::size_t>(value)]; ++i) {
      const QPointF at = kPips[static_cast<std::size_t>(value)][static_cast<std::size_t>(i)];
      // A pip's fractions scale by the side: with side 14, (.25, .25) lands 3.5 right and 3.5 down
      // from the half's corner.
      p.drawEllipse(origin + QPointF(at.x() * side, at.y() * side), radius, radius);
    }
  }
  p.restore();
}

// A domino of the given half size centred at a point and turned by an angle.
void DrawDominoAt(QPainter& p, QPointF centre, double half, double degrees, int first, int second,
                  const QColor& edge = kDominoEdge) {
  p.save();
  p.translate(centre);
  p.rotate(degrees);
  // The rectangle is centred on the origin, so the rotation turns the domino about its own centre.
  // Example: half 14 gives a 14 by 28 box from (-7, -14).
  DrawDomino(p, QRectF(-half / 2, -half, half, 2 * half), first, second, edge);
  p.restore();
}

QPainterPath StarPath(QPointF centre, double outer, double inner, int points = 5) {
  QPainterPath path;
  // The star has twice as many vertices as points, alternating between the outer and inner radius.
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Starting at -pi/2 puts the first tip straight up, since y grows downward; each step is
    // pi/points, which is 36 degrees for five points.
    const double angle = -kPi / 2 + i * kPi / points;
    const QPointF at = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (i == 0) {
      path.moveTo(at);
    } else {
      path.lineTo(at);
    }
  }
  path.closeSubpath();
  return path;
}

void DrawStar(QPainter& p, QPointF centre, double outer, const QColor& fill, const QColor& line) {
  p.save();
  p.setPen(QPen(line, std::max(1.0, outer / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  // The inner radius is 45% of the outer one.
  p.drawPath(StarPath(centre, outer, outer * 0.45));
  p.restore();
}

// A trophy cup drawn in a box 100 wide and 120 tall, scaled into the rectangle.
void DrawTrophy(QPainter& p, const QRectF& r) {
  p.save();
  p.translate(r.topLeft());
  // From here on every coordinate is in the 100 by 120 design box.
  p.scale(r.width() / 100, r.height() / 120);

  // A horizontal gradient across the bowl's span gives the gold a highlight a little right of
  // centre.
  QLinearGradient gold(20, 0, 80, 0);
  gold.setColorAt(0, kGoldDark);
  gold.setColorAt(0.35, kGold);
  gold.setColorAt(0.5, kGoldLight);
  gold.setColorAt(0.7, QColor(218, 165, 32));
  gold.setColorAt(1, kGoldDark);
  const QPen outline(QColor(90, 60, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  // Handles first, so the bowl covers their inner ends.
  p.setBrush(Qt::NoBrush);
  // Each handle is stroked twice, a 9-wide dark stroke under a 6-wide gold one, leaving a dark rim
  // 1.5 wide on each side.
  p.setPen(QPen(QColor(90, 60, 0), 9, Qt::SolidLine, Qt::RoundCap));
  // Arc angles are in sixteenths of a degree: the left handle runs from 90 through 180 degrees
  // (the left half of its ellipse), the right one from 270 (the right half).
  p.drawArc(QRectF(4, 14, 30, 34), 90 * 16, 180 * 16);
  p.drawArc(QRectF(66, 14, 30, 34), 270 * 16, 180 * 16);
  p.setPen(QPen(QBrush(gold), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(4, 14, 30, 34), 90 * 16, 180 * 16);
  p.drawArc(QRectF(66, 14, 30, 34), 270 * 16, 180 * 16);

  QPainterPath bowl;
  bowl.moveTo(18, 10);
  bowl.lineTo(82, 10);
  // The two curves meet at the bowl's lowest point, (50, 74).
  bowl.cubicTo(82, 56, 66, 72, 50, 74);
  bowl.cubicTo(34, 72, 18, 56, 18, 10);
  p.setPen(outline);
  p.setBrush(gold);
  p.drawPath(bowl);
  p.drawEllipse(QRectF(18, 6, 64, 9));

  // The stem runs from 73 to 91, overlapping the bowl's bottom and meeting the foot's top.
  p.drawRect(QRectF(45, 73, 10, 18));
  QPainterPath foot;
  foot.moveTo(32, 91);
  foot.lineTo(68, 91);
  foot.lineTo(74, 103);
  foot.lineTo(26, 103);
  foot.closeSubpath();
  p.drawPath(foot);

  QLinearGradient wood(0, 103, 0, 119);
  wood.setColorAt(0, QColor(110, 55, 20));
  wood.setColorAt(1, QColor(60, 28, 8));
  p.setBrush(wood);
  p.drawRect(QRectF(20, 103, 60, 16));
  p.setBrush(kGoldLight);
  p.setPen(QPen(QColor(90, 60, 0), 0.8));
  p.drawRect(QRectF(36, 107, 28, 8));

  // A translucent white star sits on the bowl's face.
  DrawStar(p, QPointF(50, 36), 15, QColor(255, 255, 255, 200), QColor(160, 110, 0));
  p.restore();
}

// A computer with a face on its screen; smiling when it has won.
void DrawComputer(QPainter& p, const QRectF& r, bool face) {
  p.save();
  p.translate(r.topLeft());
  // The computer is drawn in a 100 by 100 design box.
  p.scale(r.width() / 100, r.height() / 100);
  const QPen outline(QColor(40, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(outline);
  p.setBrush(QColor(205, 205, 200));
  p.drawRoundedRect(QRectF(4, 4, 92, 70), 6, 6);
  QLinearGradient glass(0, 12, 0, 64);
  glass.setColorAt(0, QColor(20, 40, 140));
  glass.setColorAt(1, QColor(0, 0, 70));
  p.setBrush(glass);
  p.drawRoundedRect(QRectF(13, 12, 74, 52), 3, 3);
  p.setBrush(QColor(205, 205, 200));
  p.drawRect(QRectF(42, 74, 16, 10));
  p.drawRoundedRect(QRectF(22, 84, 56, 12), 3, 3);
  if (face) {
    p.setPen(QPen(QColor(80, 255, 120), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Upper-half arcs give closed, happy eyes.
    p.drawArc(QRectF(28, 24, 14, 12), 0, 180 * 16);
    p.drawArc(QRectF(58, 24, 14, 12), 0, 180 * 16);
    // An arc from 200 through 340 degrees is the lower part of its ellipse, so the mouth curves up
    // as a smile.
    p.drawArc(QRectF(30, 30, 40, 24), 200 * 16, 140 * 16);
  } else {
    p.setPen(QPen(QColor(80, 255, 120), 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(22, 26), QPointF(30, 26));
    p.drawLine(QPointF(22, 40), QPointF(48, 40));
    p.drawLine(QPointF(22, 54), QPointF(38, 54));
  }
  p.restore();
}

// Pseudo-random but fixed, so every showing of a window looks the same.
struct Scatter {
  unsigned state;
  double Next() {
    // A linear congruential step; unsigned arithmetic wraps it modulo 2^32.
    state = state * 1103515245u + 12345u;
    // Bits 8 to 23 divided by 65536 give a value from 0 up to, but not including, 1.
    return ((state >> 8) & 0xFFFF) / 65536.0;
  }
};

void DrawConfetti(QPainter& p, QSizeF size, int pieces, unsigned seed, double bottom) {
  const QColor colours[] = {QColor(255, 215, 0), QColor(0, 170, 255),   QColor(60, 200, 60),
                            QColor(255, 80, 80), QColor(255, 255, 255), QColor(120, 60, 220)};
  // The same seed always gives the same pieces in the same places.
  Scatter s{seed};
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < pieces; ++i) {
    // Pieces spread across the whole width but only down to bottom, so none fall on the stage.
    const QPointF at(s.Next() * size.width(), s.Next() * bottom);
    const double angle = s.Next() * 180;
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setBrush(colours[i % 6]);
    // Each piece is an 8 by 3 strip centred on its point, so the rotation turns it in place.
    p.drawRect(QRectF(-4, -1.5, 8, 3));
    p.restore();
  }
  p.restore();
}

void DrawSmile(QPainter& p, const QRectF& r) {
  // The highlight's centre is 15% up and left of the middle, with a radius of 70% of the width.
  QRadialGradient sun(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.7);
  sun.setColorAt(0, QColor(255, 250, 160));
  sun.setColorAt(1, QColor(245, 190, 0));
  p.setPen(QPen(QColor(120, 80, 0), 1.5));
  p.setBrush(sun);
  p.drawEllipse(r);
  p.setBrush(QColor(60, 40, 0));
  p.setPen(Qt::NoPen);
  const double w = r.width();
  // Eye positions are measured by the width for both axes, so they assume a square rectangle. This
  // helper does not save the painter and leaves its last pen and brush set.
  p.drawEllipse(QPointF(r.left() + w * 0.35, r.top() + w * 0.38), w * 0.07, w * 0.1);
  p.drawEllipse(QPointF(r.left() + w * 0.65, r.top() + w * 0.38), w * 0.07, w * 0.1);
  p.setPen(QPen(QColor(60, 40, 0), std::max(1.5, w / 14), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(r.left() + w * 0.25, r.top() + w * 0.3, w * 0.5, w * 0.45), 200 * 16, 140 * 16);
}

void DrawChip(QPainter& p, const QRectF& r) {
  const double w = r.width();
  p.setPen(QPen(QColor(150, 150, 150), std::max(1.0, w / 22)));
  for (int i = 0; i < 4; ++i) {
    // Four pins per side, from 30% of the width in steps of 13.3%: for a width of 30 they fall at
    // 9, 13, 17 and 21.
    const double t = r.left() + w * (0.3 + i * 0.133);
    p.drawLine(QPointF(t, r.top()), QPointF(t, r.top() + w * 0.2));
    p.drawLine(QPointF(t, r.bottom() - w * 0.2), QPointF(t, r.bottom()));
    const double u = r.top() + w * (0.3 + i * 0.133);
    p.drawLine(QPointF(r.left(), u), QPointF(r.left() + w * 0.2, u));
    p.drawLine(QPointF(r.right() - w * 0.2, u), QPointF(r.right(), u));
  }
  // The body is inset 17% on each side, so the 20%-long pins reach 3% into it.
  const QRectF body = r.adjusted(w * 0.17, w * 0.17, -w * 0.17, -w * 0.17);
  p.setPen(QPen(QColor(10, 10, 10), 1));
  p.setBrush(QColor(45, 45, 50));
  p.drawRoundedRect(body, 2, 2);
  p.setBrush(QColor(90, 90, 100));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(body.left() + w * 0.12, body.top() + w * 0.12), w * 0.05, w * 0.05);
  p.setPen(QPen(QColor(80, 255, 120), std::max(1.0, w / 20)));
  p.drawLine(QPointF(body.left() + w * 0.15, body.center().y() + w * 0.05),
             QPointF(body.right() - w * 0.12, body.center().y() + w * 0.05));
}

}  // namespace

QPixmap IconPixmap(ResultIcon icon, qreal devicePixelRatio) {
  constexpr int kSide = 32;
  // The pixmap is sized in device pixels but tagged with the ratio, so it paints as 32 logical
  // units: a ratio of 2 gives 64 by 64 pixels.
  QPixmap pixmap(QSize(kSide, kSide) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A one-unit margin keeps outlines inside the pixmap.
  const QRectF box(1, 1, kSide - 2, kSide - 2);
  switch (icon) {
    case ResultIcon::Star: DrawStar(p, QPointF(16, 17), 15, kGold, QColor(150, 90, 0)); break;
    case ResultIcon::Trophy: DrawTrophy(p, QRectF(3, 1, 26, 30)); break;
    case ResultIcon::Smile: DrawSmile(p, box); break;
    case ResultIcon::Computer: DrawComputer(p, box, true); break;
    case ResultIcon::Chip: DrawChip(p, box); break;
    // Turned 90 degrees, the double six lies across the icon, 28 long and 14 high.
    case ResultIcon::Domino: DrawDominoAt(p, QPointF(16, 16), 14, 90, 6, 6); break;
  }
  return pixmap;
}

void PaintWinnerPicture(QPainter& p, QSizeF size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The burst and the cup centre sit at 40% of the height.
  const QPointF centre(size.width() / 2, size.height() * 0.4);

  // A burst of light behind the cup.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 175, 255));
  constexpr int kRays = 18;
  for (int i = 0; i < kRays; ++i) {
    // Each ray spans pi/18, or 10 degrees, with an equal gap before the next, so the 18 rays
    // alternate evenly with gaps around the circle.
    const double a1 = 2 * kPi * i / kRays, a2 = a1 + kPi / kRays;
    // Rays reach a full width from the centre, so they run past every edge.
    const double reach = size.width();
    QPainterPath ray;
    ray.moveTo(centre);
    ray.lineTo(centre + QPointF(reach * std::cos(a1), reach * std::sin(a1)));
    ray.lineTo(centre + QPointF(reach * std::cos(a2), reach * std::sin(a2)));
    ray.closeSubpath();
    p.drawPath(ray);
  }

  // Confetti stops at 80% of the height, where the stage begins.
  DrawConfetti(p, size, 46, 7u, size.height() * 0.8);

  // The stage the trophy stands on.
  QLinearGradient stage(0, size.height() * 0.8, 0, size.height());
  stage.setColorAt(0, QColor(150, 40, 150));
  stage.setColorAt(1, QColor(90, 10, 90));
  p.setBrush(stage);
  p.drawRect(QRectF(0, size.height() * 0.8, size.width(), size.height() * 0.2));

  const double cupWidth = size.height() * 0.5;
  // The cup is half the height wide and 1.2 times that tall, standing 2 above the stage. Example:
  // height 300 gives a cup 150 by 180 with its top at 240 - 180 - 2 = 58.
  DrawTrophy(p, QRectF(centre.x() - cupWidth / 2, size.height() * 0.8 - cupWidth * 1.2 - 2, cupWidth, cupWidth * 1.2));

  const double half = size.height() * 0.13;
  // Each domino's centre is half + 4 above the stage, so its bottom clears the stage by 4; the
  // pair lean 12 degrees toward each other.
  DrawDominoAt(p, QPointF(size.width() * 0.2, size.height() * 0.8 - half - 4), half, -12, 6, 6);
  DrawDominoAt(p, QPointF(size.width() * 0.8, size.height() * 0.8 - half - 4), half, 12, 6, 6);

  DrawStar(p, QPointF(size.width() * 0.1, size.height() * 0.15), 14, kGold, QColor(150, 90, 0));
  DrawStar(p, QPointF(size.width() * 0.9, size.height() * 0.13), 17, kGold, QColor(150, 90, 0));
  DrawStar(p, QPointF(size.width() * 0.27, size.height() * 0.33), 9, kGoldLight, QColor(150, 90, 0));
  DrawStar(p, QPointF(size.width() * 0.74, size.height() * 0.36), 10, kGoldLight, QColor(150, 90, 0));
  p.restore();
}

void PaintLoserPicture(QPainter& p, QSizeF size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The red floor takes the bottom 16%.
  const double floor = size.height() * 0.84;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 0, 0));
  p.drawRect(QRectF(0, floor, size.width(), size.height() - floor));

  // A line of dominoes going down one after the other, the first flat out.
  const double half = size.height() * 0.11;
  const double angles[] = {82, 70, 57, 43, 28, 12, 0};
  const int faces[][2] = {{6, 6}, {5, 3}, {4, 4}, {2, 6}, {1, 5}, {3, 3}, {0, 2}};
  for (int i = 0; i < 7; ++i) {
    p.save();
    // Each domino pivots on the floor at its bottom right corner, 1.3 halves to the right of the
    // one before.
    p.translate(size.width() * 0.04 + i * half * 1.3 + half, floor);
    // The angles shrink along the line, so the first is nearly flat and the last stands upright.
    p.rotate(angles[i]);
    DrawDomino(p, QRectF(-half, -2 * half, half, 2 * half), faces[i][0], faces[i][1], QColor(255, 235, 235));
    p.restore();
  }

  // The computer that won, pleased with itself.
  const double screen = size.height() * 0.44;
  // The computer stands at the right, 5% of the width in from the edge and 2 above the floor, with
  // a side of 44% of the height.
  DrawComputer(p, QRectF(size.width() - screen - size.width() * 0.05, floor - screen - 2, screen, screen), true);
  p.restore();
}

void PaintTiePicture(QPainter& p, QSizeF size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double cx = size.width() / 2;
  const double top = size.height() * 0.25;
  const double base = size.height() * 0.8;
  const double arm = size.width() * 0.24;
  const QColor brass(184, 134, 11), brassDark(110, 75, 0);

  // The stand.
  p.setPen(QPen(brassDark, 1.5));
  QLinearGradient post(cx - 6, 0, cx + 6, 0);
  post.setColorAt(0, brassDark);
  post.setColorAt(0.5, QColor(240, 200, 90));
  post.setColorAt(1, brassDark);
  p.setBrush(post);
  // The post is a fixed 10 wide, running from top to base.
  p.drawRect(QRectF(cx - 5, top, 10, base - top));
  QPainterPath foot;
  // The foot is a trapezoid in fixed units, 40 wide at the post and 110 at its bottom, 18 high.
  foot.moveTo(cx - 20, base);
  foot.lineTo(cx + 20, base);
  foot.lineTo(cx + 55, base + 18);
  foot.lineTo(cx - 55, base + 18);
  foot.closeSubpath();
  p.drawPath(foot);

  // The beam, level: both sides weigh the same.
  p.drawRoundedRect(QRectF(cx - arm - 6, top + 8, 2 * arm + 12, 8), 4, 4);
  p.setBrush(brass);
  p.drawEllipse(QPointF(cx, top + 12), 11, 11);

  // Two pans, each holding a domino of seven pips.
  const int faces[2][2] = {{3, 4}, {5, 2}};
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? cx - arm : cx + arm;
    // The pans hang 32% of the height below the top.
    const double panY = top + size.height() * 0.32;
    p.setPen(QPen(brassDark, 1.5));
    p.drawLine(QPointF(x, top + 12), QPointF(x - 48, panY));
    p.drawLine(QPointF(x, top + 12), QPointF(x + 48, panY));
    p.setBrush(brass);
    p.drawEllipse(QPointF(x, top + 12), 4, 4);
    const double half = 24;
    // Lying across, the domino is 48 long and 24 high; its bottom rests 1 above the pan's rim.
    DrawDominoAt(p, QPointF(x, panY - half / 2 - 1), half, 90, faces[side][0], faces[side][1]);
    QPainterPath pan;
    pan.moveTo(x - 58, panY);
    pan.lineTo(x + 58, panY);
    // The rim is 116 wide, and the curve bows down below it to form the pan's bowl.
    pan.cubicTo(x + 50, panY + 22, x - 50, panY + 22, x - 58, panY);
    p.setBrush(post);
    p.setPen(QPen(brassDark, 1.5));
    p.drawPath(pan);
  }
  p.restore();
}

}  // namespace zarvane::qt
