/*
 * Turns logical line widths into whole device-pixel widths and paints control bevels with them.
 * DrawBevel maps the widget's rectangle to device pixels, paints in device space, and fills each
 * ring from the outside in, shrinking the rectangle by one line per ring. BevelledLabel paints its
 * text first and its bevel over the edges.
 */
#include "qt/WholePixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zarvane::qt {

int WholeDevicePixels(double logicalPixels, double ratio) {
  // Never below one pixel: one logical pixel is lround(1.25) = 1 at 1.25 and lround(1.5) = 2 at
  // 1.5.
  return std::max(1, static_cast<int>(std::lround(logicalPixels * ratio)));
}

double WholePenWidth(double logicalPixels, double ratio) {
  // Example: one logical pixel at 1.5 becomes 2 device pixels, so 2 / 1.5 ≈ 1.33 logical; a ratio
  // of zero or less keeps the width as given.
  return ratio > 0 ? WholeDevicePixels(logicalPixels, ratio) / ratio : logicalPixels;
}

Bevel SunkenPanel() { return {{QPalette::Dark, QPalette::Light}}; }
Bevel RaisedPanel() { return {{QPalette::Light, QPalette::Dark}, {QPalette::Light, QPalette::Dark}}; }
Bevel SunkenBox() { return {{QPalette::Dark, QPalette::Light}, {QPalette::Light, QPalette::Dark}}; }

void DrawBevel(QPainter& painter, const QRect& rect, const QPalette& palette, const Bevel& bevel) {
  // Painted in device pixels: the widget's edges rounded as Qt rounds its
  // clip, then each ring whole pixels inside them.
  const QTransform toDevice = painter.deviceTransform();
  // The transform's scale: a uniform 1.5 gives a determinant of 2.25, whose square root is 1.5.
  const double ratio = std::sqrt(std::abs(toDevice.determinant()));
  const QRectF device = toDevice.mapRect(QRectF(rect));
  const int line = WholeDevicePixels(1, ratio);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // From here on, painter coordinates are device pixels, so each fillRect covers whole pixels.
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  int left = static_cast<int>(std::lround(device.left()));
  int top = static_cast<int>(std::lround(device.top()));
  int right = static_cast<int>(std::lround(device.right()));  // one past the last pixel
  int bottom = static_cast<int>(std::lround(device.bottom()));
  for (const Ring& ring : bevel) {
    if (right - left < 2 * line || bottom - top < 2 * line) break;
    const QColor topLeft = palette.color(ring.topLeft), bottomRight = palette.color(ring.bottomRight);
    painter.fillRect(QRect(left, top, right - left, line), topLeft);
    painter.fillRect(QRect(left, top, line, bottom - top), topLeft);
    // The bottom and right edges start one line in, so the top-left colour keeps the top-right and
    // bottom-left corners.
    painter.fillRect(QRect(left + line, bottom - line, right - left - line, line), bottomRight);
    painter.fillRect(QRect(right - line, top + line, line, bottom - top - line), bottomRight);
    left += line;
    top += line;
    right -= line;
    bottom -= line;
  }
  painter.restore();
}

BevelledLabel::BevelledLabel(Bevel bevel, QWidget* parent) : QLabel(parent), bevel_(std::move(bevel)) {
  const int depth = static_cast<int>(bevel_.size());
  // One logical pixel of margin per ring keeps the text inside the bevel.
  setContentsMargins(depth, depth, depth, depth);
}

void BevelledLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  DrawBevel(painter, rect(), palette(), bevel_);
}

}  // namespace zarvane::qt
