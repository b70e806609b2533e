#include "qt/PictureArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "qt/Twips.h"
#include "qt/WholePixels.h"

namespace zarvane::qt {

PictureArea::PictureArea(QWidget* parent, Colour fore, Colour back, Colour fill)
    : QFrame(parent), fore_(fore), back_(back), fill_(fill) {
  // The toolkit's default single border: one sunken pixel, drawn whole at
  // every scale (paintEvent).
  setFrameStyle(QFrame::NoFrame);
  setContentsMargins(1, 1, 1, 1);
  // Moves are wanted without a button held: clicks carry no position.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A picture of the table: it keeps its left and right in a language written
  // right to left, as the board's places around it do.
  setLayoutDirection(Qt::LeftToRight);
}

QImage& PictureArea::Canvas() const {
  const QSize inner = contentsRect().size();
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::ceil(inner.width() * ratio)),
                     static_cast<int>(std::ceil(inner.height() * ratio)));
  if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
    QImage resized(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(ToQColor(back_));
    if (!image_.isNull()) {
      QPainter copy(&resized);
      copy.drawImage(QPointF(0, 0), image_);
    }
    image_ = resized;
  }
  return image_;
}

const QImage& PictureArea::Image() const { return Canvas(); }

double PictureArea::UnitsPerPixelX() const {
  const int width = contentsRect().width();
  if (!scaleWidth_ || width <= 0) return kTwipsPerPixel;
  return *scaleWidth_ / width;
}

double PictureArea::UnitsPerPixelY() const {
  const int height = contentsRect().height();
  if (!scaleHeight_ || height <= 0) return kTwipsPerPixel;
  return *scaleHeight_ / height;
}

double PictureArea::ScaleWidth() const { return contentsRect().width() * UnitsPerPixelX(); }
double PictureArea::ScaleHeight() const { return contentsRect().height() * UnitsPerPixelY(); }

void PictureArea::SetScale(double width, double height) {
  scaleWidth_ = width;
  scaleHeight_ = height;
}

QPointF PictureArea::ToWidget(double x, double y) const {
  return QPointF(contentsRect().topLeft()) + QPointF(x / UnitsPerPixelX(), y / UnitsPerPixelY());
}

QPointF PictureArea::FromWidget(QPointF position) const {
  const QPointF inner = position - QPointF(contentsRect().topLeft());
  return {inner.x() * UnitsPerPixelX(), inner.y() * UnitsPerPixelY()};
}

QRectF PictureArea::ToPixels(double x1, double y1, double x2, double y2) const {
  const double sx = UnitsPerPixelX(), sy = UnitsPerPixelY();
  return QRectF(QPointF(x1 / sx, y1 / sy), QPointF(x2 / sx, y2 / sy)).normalized();
}

void PictureArea::PaintBox(const QRectF& box, Colour outline, Colour inside) {
  QPainter painter(&Canvas());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ToQColor(outline), WholePenWidth(penWidth_, painter.device()->devicePixelRatioF()), Qt::SolidLine,
                      Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(ToQColor(inside));
  painter.drawRect(box);
  update();
  emit Painted();
}

void PictureArea::Clear() {
  Canvas().fill(ToQColor(back_));
  update();
  emit Painted();
}

void PictureArea::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  PaintBox(ToPixels(x1, y1, x2, y2), colour, colour);
}

void PictureArea::OutlinedBox(double x1, double y1, double x2, double y2, Colour outline) {
  PaintBox(ToPixels(x1, y1, x2, y2), outline, fill_);
}

void PictureArea::Circle(double x, double y, double radius, Colour outline) {
  QPainter painter(&Canvas());
  // Pips are a few pixels across: smoothing keeps them round.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(ToQColor(outline), WholePenWidth(penWidth_, painter.device()->devicePixelRatioF())));
  painter.setBrush(ToQColor(fill_));
  // The radius runs along the horizontal scale, so the circle stays round.
  const double r = radius / UnitsPerPixelX();
  painter.drawEllipse(QPointF(x / UnitsPerPixelX(), y / UnitsPerPixelY()), r, r);
  update();
  emit Painted();
}

std::optional<Colour> PictureArea::ColourAt(double x, double y) const {
  if (!(x >= 0 && y >= 0 && x < ScaleWidth() && y < ScaleHeight())) return std::nullopt;
  const QImage& image = Canvas();
  const qreal ratio = image.devicePixelRatio();
  const int px = std::min(image.width() - 1, static_cast<int>(std::floor(x / UnitsPerPixelX() * ratio)));
  const int py = std::min(image.height() - 1, static_cast<int>(std::floor(y / UnitsPerPixelY() * ratio)));
  return FromQRgb(image.pixel(px, py));
}

void PictureArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPointF(contentsRect().topLeft()), Canvas());
  // The border last, so that it stays whole where the drawing, at a
  // fractional scale, reaches into its pixels.
  DrawBevel(painter, rect(), palette(), SunkenPanel());
}

void PictureArea::DeliverMouse(QPointF position) {
  const QPointF units = FromWidget(position);
  emit MouseMoved(units.x(), units.y());
}

void PictureArea::ActivateAt(double x, double y) {
  DeliverMouse(ToWidget(x, y));
  emit Clicked();
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) { DeliverMouse(event->position()); }

void PictureArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedInside_ = true;
  // A press is where the pointer is: the click that follows uses that place.
  DeliverMouse(event->position());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressedInside_ && rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (click) emit Clicked();
}

}  // namespace zarvane::qt
