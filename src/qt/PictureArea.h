#pragma once

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <optional>

#include "ports/Ports.h"

namespace zarvane::qt {

class AreaReading;

// A picture area of the game: a framed widget whose drawing lives in a backing
// image, so what is painted stays until cleared and can be read back. Units are
// twips (15 to a logical pixel) from the inner top-left, unless SetScale gives
// the area its own scale.
class PictureArea : public QFrame, public zarvane::PictureArea {
  Q_OBJECT

 public:
  PictureArea(QWidget* parent, Colour fore, Colour back, Colour fill);

  void Clear() override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlinedBox(double x1, double y1, double x2, double y2, Colour outline) override;
  void Circle(double x, double y, double radius, Colour outline) override;
  void SetFillColour(Colour colour) override { fill_ = colour; }
  Colour FillColour() const override { return fill_; }
  Colour ForeColour() const override { return fore_; }
  Colour BackColour() const override { return back_; }
  std::optional<Colour> ColourAt(double x, double y) const override;

  // Units then run 0..width across the inner area and 0..height down it.
  void SetScale(double width, double height);
  // Pen width in logical pixels for outlines (2 unless set).
  void SetPenWidth(int pixels) { penWidth_ = pixels; }

  // The inner area's extent in the area's units.
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Conversions between the area's units and widget coordinates (logical pixels,
  // including the border), for the controls that sit inside the area.
  QPointF ToWidget(double x, double y) const;
  QPointF FromWidget(QPointF position) const;
  double UnitsPerPixelX() const;
  double UnitsPerPixelY() const;

  // The backing image as painted, at the device pixel ratio it was made for.
  const QImage& Image() const;

  // A click as the mouse makes it at a point in the area's units: the pointer
  // moves there (MouseMoved), then the click follows (Clicked).
  // Enter and Space on an item of the keyboard come this way.
  void ActivateAt(double x, double y);

  // What a screen reader is told of the area's contents; none until the
  // game is joined to the window.
  void SetReading(AreaReading* reading) { reading_ = reading; }
  AreaReading* Reading() const { return reading_; }

 signals:
  // Something was painted or the area was cleared.
  void Painted();
  // Mouse position in the area's units while the pointer moves over it.
  void MouseMoved(double x, double y);
  // A left-button click released inside the area.
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Keeps the image the size of the inner area; what was painted is kept.
  QImage& Canvas() const;
  QRectF ToPixels(double x1, double y1, double x2, double y2) const;
  void PaintBox(const QRectF& box, Colour outline, Colour inside);
  void DeliverMouse(QPointF position);

  Colour fore_, back_, fill_;
  int penWidth_ = 2;
  std::optional<double> scaleWidth_, scaleHeight_;
  mutable QImage image_;
  bool pressedInside_ = false;
  AreaReading* reading_ = nullptr;
};

}  // namespace zarvane::qt
